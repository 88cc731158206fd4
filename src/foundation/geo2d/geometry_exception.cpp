#include "svgeom/foundation/geo2d/geometry_exception.h"

namespace svgeom {

GeometryException::GeometryException(std::string message) : GeometryException(eGeneral, std::move(message), {}, {}) {}

GeometryException::GeometryException(std::string message, std::string className, std::string function)
    : GeometryException(eGeneral, std::move(message), std::move(className), std::move(function))
{}

GeometryException::GeometryException(EType type, std::string message, std::string className, std::string function)
    : Exception(Describe(message, className, function)), m_eType(type), m_strMessage(std::move(message)),
      m_strClass(std::move(className)), m_strFunction(std::move(function))
{}

bool GeometryException::IsTheSameAs(const GeometryException* other) const
{
    return other && other->m_eType == m_eType && other->m_nCode == m_nCode && other->m_dValue == m_dValue &&
           other->m_strMessage == m_strMessage && other->m_strClass == m_strClass &&
           other->m_strFunction == m_strFunction;
}

void GeometryException::SetOrigin(EType type, std::string className, std::string function)
{
    m_eType = type;
    m_strClass = std::move(className);
    m_strFunction = std::move(function);
    static_cast<Exception&>(*this) = Exception(Describe(m_strMessage, m_strClass, m_strFunction));
}

std::string GeometryException::Describe(const std::string& message, const std::string& className,
                                        const std::string& function)
{
    if (className.empty() && function.empty()) {
        return message;
    }
    return message + " (" + className + "::" + function + ")";
}

} // namespace svgeom
