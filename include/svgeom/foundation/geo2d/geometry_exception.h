#pragma once
/// The exception of geometric failures: a type, a numeric code and a value for the catcher, and
/// the message, class and function texts, and the reason a host reads. Thrown by value and caught by reference; an
/// owner that keeps a failure keeps a `Clone()`.

#include "svgeom/foundation/platform/exceptions.h"

#include <string>
#include <utility>

namespace svgeom {

class GeometryException : public Exception
{
public:
    enum EType
    {
        eGeneral = 0,
        eInvalidGeometry = 1,
        /// A request beyond what the geometry offers; `m_dValue` tells what there is.
        eOutOfRange = 2,
        /// An archive whose schema the library does not know.
        eUnknownSchema = 4,
    };

    explicit GeometryException(std::string message);
    GeometryException(std::string message, std::string className, std::string function);
    GeometryException(EType type, std::string message, std::string className, std::string function);
    SVGEOM_EXCEPTION_CLONE(GeometryException)

    /// The same failure: null is not; otherwise type, code, value and the three texts agree.
    virtual bool IsTheSameAs(const GeometryException* other) const;

    EType GetType() const { return m_eType; }
    const std::string& GetMessage() const { return m_strMessage; }
    const std::string& GetClassName() const { return m_strClass; }
    const std::string& GetFunction() const { return m_strFunction; }
    /// A longer account of the failure for a person, such as where it happened; empty by default.
    const std::string& GetDetail() const { return m_strDetail; }
    void SetDetail(std::string detail) { m_strDetail = std::move(detail); }
    /// What is wrong with the model, in a sentence for the host that reads the error list, when
    /// the message is in the words of the part that failed; empty when the message says it.
    const std::string& GetReason() const { return m_strReason; }
    void SetReason(std::string reason) { m_strReason = std::move(reason); }
    /// Relabels the failure as one raised by another class and function.
    void SetOrigin(EType type, std::string className, std::string function);

    EType m_eType = eGeneral;
    /// A code that catchers test to recognise a failure worth a retry; 0 by default.
    int m_nCode = 0;
    /// A value that goes with the code, such as the length available.
    double m_dValue = 0;

private:
    static std::string Describe(const std::string& message, const std::string& className, const std::string& function);

    std::string m_strMessage;
    std::string m_strClass;
    std::string m_strFunction;
    std::string m_strDetail;
    std::string m_strReason;
};

} // namespace svgeom
