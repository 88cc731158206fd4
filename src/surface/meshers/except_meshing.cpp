/*
 * Builds meshing failures that can carry a cause, a numeric code or a corner beside the usual
 * message, class and function. The cause picks a fixed sentence as the reason through CauseText,
 * so a new cause needs its text there. Comparison checks the meshing details first and leaves the
 * rest to the base class.
 */
#include "svgeom/surface/meshers/except_meshing.h"

namespace svgeom {

namespace {

constexpr const char* kCauseNoneText = "The surface could not be meshed";
constexpr const char* kCauseFoldedText = "The surface folds at a profile point";
constexpr const char* kCauseInvalidCrossLoopText = "A cap's outline cannot be meshed";
constexpr const char* kCauseNoProgressText = "The surface mesher made no progress";
constexpr const char* kCauseFrontCrossingText = "The surface mesher's front would cross itself";

} // namespace

ExceptMeshing::ExceptMeshing() : GeometryException(std::string())
{
    SetReason(CauseText(eCauseNone));
}

ExceptMeshing::ExceptMeshing(unsigned code) : ExceptMeshing()
{
    // Only the code is added; the reason stays the general text set by the default constructor.
    m_nCode = static_cast<int>(code);
}

ExceptMeshing::ExceptMeshing(ECause cause) : GeometryException(std::string()), m_eCause(cause)
{
    SetReason(CauseText(cause));
}

ExceptMeshing::ExceptMeshing(ECause cause, unsigned code) : ExceptMeshing(cause)
{
    m_nCode = static_cast<int>(code);
}

ExceptMeshing::ExceptMeshing(std::string message, std::string className, std::string function)
    : GeometryException(std::move(message), std::move(className), std::move(function))
{}

ExceptMeshing::ExceptMeshing(std::string message, std::string className, std::string function, ECause cause)
    : GeometryException(std::move(message), std::move(className), std::move(function)), m_eCause(cause)
{
    // Without a cause the reason stays as the base constructor left it, rather than becoming the
    // general text.
    if (cause != eCauseNone) {
        SetReason(CauseText(cause));
    }
}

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

const char* ExceptMeshing::CauseText(ECause cause)
{
    switch (cause) {
    case eCauseFolded:
        return kCauseFoldedText;
    case eCauseInvalidCrossLoop:
        return kCauseInvalidCrossLoopText;
    case eCauseNoProgress:
        return kCauseNoProgressText;
    case eCauseFrontCrossing:
        return kCauseFrontCrossingText;
    // With no default label, a compiler can warn about an enumerator that is left out. A value
    // outside the list also ends up with the general text.
    case eCauseNone:
        break;
    }
    return kCauseNoneText;
}

bool ExceptMeshing::IsTheSameAs(const GeometryException* other) const
{
    if (!other) {
        return false;
    }
    // For an exception of another type these tests are skipped and the base comparison alone
    // decides. m_nCode takes no part in them.
    if (const auto* meshing = dynamic_cast<const ExceptMeshing*>(other)) {
        if (meshing->m_nFreeCell != m_nFreeCell || meshing->m_eCause != m_eCause || meshing->m_nCorner != m_nCorner ||
            meshing->m_pPrPoint != m_pPrPoint) {
            return false;
        }
    }
    return GeometryException::IsTheSameAs(other);
}

} // namespace svgeom
