#pragma once
/// The framework's exceptions. All derive from std::exception, are thrown by value and caught by
/// reference; an owner that keeps a failure keeps a `Clone()`.

#include <exception>
#include <memory>
#include <string>

namespace svgeom {

/// Root of the library's exceptions.
class Exception : public std::exception
{
public:
    explicit Exception(std::string message = {}) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }
    /// A heap copy of the most derived exception, for owners that keep a failure.
    virtual std::unique_ptr<Exception> Clone() const { return std::make_unique<Exception>(*this); }
    /// Throws a copy of the most derived exception.
    [[noreturn]] virtual void Rethrow() const { throw *this; }

private:
    std::string m_message;
};

/// Declares `Clone` and `Rethrow` for a class derived from `Exception`.
#define SVGEOM_EXCEPTION_CLONE(Class)                                                                                  \
    std::unique_ptr<::svgeom::Exception> Clone() const override                                                        \
    {                                                                                                                  \
        return std::make_unique<Class>(*this);                                                                         \
    }                                                                                                                  \
    [[noreturn]] void Rethrow() const override                                                                         \
    {                                                                                                                  \
        throw *this;                                                                                                   \
    }

/// A damaged, cut or hostile archive, or an archive used the wrong way.
class CArchiveException : public Exception
{
public:
    enum Cause
    {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
        tooDeep,  ///< object records nested beyond the archive's limit
        badCount, ///< a count larger than the bytes left could hold
    };
    explicit CArchiveException(Cause cause, std::string message = {})
        : Exception(message.empty() ? DefaultMessage(cause) : std::move(message)), m_cause(cause)
    {}
    SVGEOM_EXCEPTION_CLONE(CArchiveException)
    Cause m_cause;

private:
    static std::string DefaultMessage(Cause cause);
};

/// A failed operation on a file.
class CFileException : public Exception
{
public:
    enum Cause
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        accessDenied,
        diskFull,
        endOfFile,
        badSeek, ///< a position before the start of the file
    };
    /// Without a message the text names the file and the system's description of `osError`.
    CFileException(Cause cause, int osError, std::string fileName, std::string message = {});
    /// The exception for a failed system call on `fileName`, its cause taken from `osError`.
    static CFileException FromError(int osError, std::string fileName);
    /// The cause that a system error number stands for.
    static Cause CauseOfError(int osError);
    SVGEOM_EXCEPTION_CLONE(CFileException)
    Cause m_cause;
    int m_osError;
    std::string m_strFileName;
};

/// An allocation that was refused.
class CMemoryException : public Exception
{
public:
    CMemoryException() : Exception("out of memory") {}
    SVGEOM_EXCEPTION_CLONE(CMemoryException)
};

/// An argument that the callee cannot accept, such as a null list position.
class CInvalidArgException : public Exception
{
public:
    explicit CInvalidArgException(std::string message = "invalid argument") : Exception(std::move(message)) {}
    SVGEOM_EXCEPTION_CLONE(CInvalidArgException)
};

/// An operation that this object does not support.
class CNotSupportedException : public Exception
{
public:
    explicit CNotSupportedException(std::string message = "not supported") : Exception(std::move(message)) {}
    SVGEOM_EXCEPTION_CLONE(CNotSupportedException)
};

} // namespace svgeom
