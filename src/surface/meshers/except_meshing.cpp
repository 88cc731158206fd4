#include "svgeom/surface/meshers/except_meshing.h"

namespace svgeom {

ExceptMeshing::ExceptMeshing() : GeometryException(std::string()) {}

ExceptMeshing::ExceptMeshing(unsigned code) : GeometryException(std::string())
{
    m_nCode = static_cast<int>(code);
}

ExceptMeshing::ExceptMeshing(ECause cause) : GeometryException(std::string()), m_eCause(cause) {}

ExceptMeshing::ExceptMeshing(ECause cause, unsigned code) : ExceptMeshing(cause)
{
    m_nCode = static_cast<int>(code);
}

ExceptMeshing::ExceptMeshing(std::string message, std::string className, std::string function)
    : GeometryException(std::move(message), std::move(className), std::move(function))
{}

ExceptMeshing::ExceptMeshing(std::string message, std::string className, std::string function, ECause cause)
    : GeometryException(std::move(message), std::move(className), std::move(function)), m_eCause(cause)
{}

ExceptMeshing ExceptMeshing::Folded(int corner)
{
    ExceptMeshing failure("Folded surface", "CellBase", "CalcCornerNormals()", eCauseFolded);
    failure.m_nCorner = corner;
    return failure;
}

ExceptMeshing ExceptMeshing::InvalidCrossLoop()
{
    return ExceptMeshing("Invalid cross loop", std::string(), std::string(), eCauseInvalidCrossLoop);
}

bool ExceptMeshing::IsTheSameAs(const GeometryException* other) const
{
    if (!other) {
        return false;
    }
    if (const auto* meshing = dynamic_cast<const ExceptMeshing*>(other)) {
        if (meshing->m_nFreeCell != m_nFreeCell || meshing->m_eCause != m_eCause || meshing->m_nCorner != m_nCorner ||
            meshing->m_pPrPoint != m_pPrPoint) {
            return false;
        }
    }
    return GeometryException::IsTheSameAs(other);
}

} // namespace svgeom
