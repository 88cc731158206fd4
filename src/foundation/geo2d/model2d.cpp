/*
 * Owns a list of line strips and answers questions about them as a whole: whether anything is
 * drawn, how far it extends and whether loops can be closed. Changes are tracked at two levels, in
 * a flag of the model for strips added, cleared or closed and in a flag of each strip.
 * IsModifiedEx combines the two.
 */
#include "svgeom/foundation/geo2d/model2d.h"

#include "svgeom/foundation/platform/status.h"

#include <algorithm>

namespace svgeom {

namespace {

/// A strip needs this many lines before a closing line makes a loop of it.
constexpr int kLinesToClose = 2;

} // namespace

// The model keeps ownership. The pointer stays good while further strips are added, but not after
// Clear.
MLineStrip* Model2D::AddStrip()
{
    m_bModified = true;
    m_strips.push_back(std::make_unique<MLineStrip>());
    return m_strips.back().get();
}

MLineStrip* Model2D::GetStrip(int index) const
{
    return index >= 0 && index < GetStripCount() ? m_strips[static_cast<std::size_t>(index)].get() : nullptr;
}

void Model2D::Clear()
{
    // Clearing a model that has no strips does not count as a change.
    m_bModified = m_bModified || !m_strips.empty();
    m_strips.clear();
}

bool Model2D::IsEmptyGeometry() const
{
    return std::none_of(m_strips.begin(), m_strips.end(),
                        [](const auto& strip) { return strip->GetConnectorCount() > 0 || strip->GetCount() > 0; });
}

bool Model2D::Is(int question) const
{
    return question == eIsDrawn && !IsEmptyGeometry();
}

RangeR12D Model2D::GetBoundingRectangle() const
{
    RangeR12D rectangle;
    for (const auto& strip : m_strips) {
        double x0 = 0.0;
        double x1 = 0.0;
        double y0 = 0.0;
        double y1 = 0.0;
        if (strip->GetDimensions(x0, x1, y0, y1)) {
            rectangle.Include(x0, y0);
            rectangle.Include(x1, y1);
        }
        // Connectors are included separately, so a strip that has only connectors still adds to
        // the rectangle.
        if (strip->GetConnectorCount() > 0) {
            rectangle.Include(strip->GetExtrPointCoord(0, /*max=*/false), strip->GetExtrPointCoord(1, /*max=*/false));
            rectangle.Include(strip->GetExtrPointCoord(0, /*max=*/true), strip->GetExtrPointCoord(1, /*max=*/true));
        }
    }
    return rectangle;
}

bool Model2D::CanClose(const MLineStrip& strip)
{
    return !strip.IsClosed() && strip.GetCount() >= kLinesToClose;
}

bool Model2D::CanCloseLoops() const
{
    return std::any_of(m_strips.begin(), m_strips.end(), [](const auto& strip) { return CanClose(*strip); });
}

bool Model2D::CloseLoops()
{
    bool closed = false;
    for (const auto& strip : m_strips) {
        // A strip counts only if its own CloseLoop succeeds, so this can return false even when
        // CanCloseLoops returned true.
        if (CanClose(*strip) && strip->CloseLoop()) {
            closed = true;
        }
    }
    m_bModified = m_bModified || closed;
    return closed;
}

bool Model2D::IsModifiedEx(bool clear)
{
    // The answer is taken before the flags are reset, so a clearing call still reports the changes
    // made up to then.
    const bool modified = m_bModified || std::any_of(m_strips.begin(), m_strips.end(),
                                                     [](const auto& strip) { return strip->IsModified(); });
    if (clear) {
        m_bModified = false;
        for (const auto& strip : m_strips) {
            strip->SetModifiedFlag(false);
        }
    }
    return modified;
}

HRESULT Model2D::QueryInterface(REFIID /*iid*/, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    return status::kNoInterface;
}

} // namespace svgeom
