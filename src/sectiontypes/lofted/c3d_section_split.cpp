// The lofted section's cuts: the profile cut at a profile point into a "_cut" section, and the
// split along the axis at the bundle's current position into a "_split" section.

#include "svgeom/core/mmc.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"

#include <memory>

namespace svgeom {

namespace {

/// The answers of the strip's cut.
constexpr int kCutFailed = 0;
constexpr int kCutOpenedLoop = 1;
/// The frame axis along which a split part lies.
constexpr int kAxisZ = 2;

} // namespace

bool C3DSection::ExecuteCommand(MMC* record)
{
    if (!record || record->m_eCommand != eMmcCommandCut) {
        return true;
    }
    return CutAtPoint(*record);
}

bool C3DSection::CutAtPoint(MMC& record)
{
    // The element at which to cut carries the profile point as its data.
    const Elemt* element = record.GetElement();
    auto* point = element ? reinterpret_cast<CPrPoint*>(element->GetData()) : nullptr;
    if (!point) {
        return false;
    }
    SetModified(eModsContent);
    std::unique_ptr<C3DSection> part;
    int cut = kCutFailed;
    if (m_strip.IsClosed()) {
        cut = m_strip.Cut(point, m_strip, /*separate=*/true);
    } else {
        part = std::make_unique<C3DSection>();
        part->m_bundle.Copy(m_bundle);
        cut = m_strip.Cut(point, part->m_strip, /*separate=*/true);
    }
    if (cut == kCutFailed) {
        return false;
    }
    SetModifiedFlag(false);
    if (cut == kCutOpenedLoop || !part) {
        // A closed profile was only opened at the point: no new section.
        record.m_nArg = 0;
        return true;
    }
    part->m_strip.AttachBundle(&part->m_bundle);
    part->SetModifiedFlag(false);
    part->Copy(this, /*deep=*/true);
    part->SetName(GetNameString() + kCutSuffix);
    record.m_nArg = reinterpret_cast<LONG_PTR>(part.release());
    return true;
}

Section* C3DSection::Split()
{
    const double position = m_bundle.GetCurPosn();
    SetModified(eModsContent);
    // The section's own bundle, whichever base the global state has current.
    int link = m_bundle.FindLink(position);
    if (link < 0) {
        return nullptr;
    }
    if (!m_bundle.IsLinkEnd(position, link)) {
        // Every profile function gains a knot at the position; the bundle gains it in its split.
        m_strip.BreakAtPoint(link + 1, position);
        ++link;
    } else {
        if (m_bundle.IsKnot(position, link + 1)) {
            ++link;
        }
        if (link < 1 || link >= m_bundle.GetValidCount() - 1) {
            theState.ShowMessage(kMsgCannotSplitAtEnd);
            return nullptr;
        }
    }
    // Held until it is handed out, so that a split that throws leaves nothing behind.
    auto part = std::make_unique<C3DSection>();
    m_bundle.Split(position, link, part->m_bundle);
    m_strip.Split(position, link, part->m_strip);
    part->m_strip.AttachBundle(&part->m_bundle);
    part->Copy(this, /*deep=*/true);
    part->SetName(GetNameString() + kSplitSuffix);
    part->GetFrame().Translate(position, kAxisZ);
    return part.release();
}

} // namespace svgeom
