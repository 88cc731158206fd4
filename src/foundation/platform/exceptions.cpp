/*
 * Turns archive causes and system error numbers into the causes and texts that exceptions carry.
 * Archive causes map straight to fixed sentences. File errors start from an `errno` value, which
 * is sorted into a cause and, unless a message is supplied, worded by the system; `FromError`
 * serves callers that hold just a number and a path.
 */
#include "svgeom/foundation/platform/exceptions.h"

#include <cerrno>
#include <system_error>

namespace svgeom {

std::string CArchiveException::DefaultMessage(Cause cause)
{
    switch (cause) {
    case none:
        return "no archive error";
    case genericException:
        return "the archive could not be read or written";
    case readOnly:
        return "the archive was written while loading";
    case endOfFile:
        return "the archive ends early";
    case writeOnly:
        return "the archive was read while storing";
    case badIndex:
        return "the archive refers to an object that it does not hold";
    case badClass:
        return "the archive holds an object of an unknown or unexpected class";
    case badSchema:
        return "the archive holds an object of an unknown version";
    case tooDeep:
        return "the archive nests objects too deeply";
    case badCount:
        return "the archive holds a count larger than its data";
    }
    // Reached by a value that no case lists, so the function still returns a text.
    return "the archive could not be read or written";
}

namespace {

// ENOENT with `a.svg` gives `a.svg: ` and the system's text; error 0 leaves the bare name.
std::string FileMessage(int osError, const std::string& fileName)
{
    std::string text = fileName.empty() ? std::string("file") : fileName;
    if (osError != 0) {
        text += ": ";
        text += std::system_category().message(osError);
    }
    return text;
}

} // namespace

// The base is initialised before the members, so `FileMessage` reads `fileName` while it is still
// intact, before the move into `m_strFileName`.
CFileException::CFileException(Cause cause, int osError, std::string fileName, std::string message)
    : Exception(message.empty() ? FileMessage(osError, fileName) : std::move(message)), m_cause(cause),
      m_osError(osError), m_strFileName(std::move(fileName))
{}

CFileException CFileException::FromError(int osError, std::string fileName)
{
    return CFileException(CauseOfError(osError), osError, std::move(fileName));
}

CFileException::Cause CFileException::CauseOfError(int osError)
{
    switch (osError) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENAMETOOLONG:
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
        return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return accessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

} // namespace svgeom
