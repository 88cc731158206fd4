#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/foundation/legacy/og_axial.h"
#include "svgeom/foundation/legacy/og_profile_strip.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// Conversions of the profile strip from and into the legacy profile strip.

namespace svgeom {

namespace {

/// A new legacy line or arc for a line of the given element type; null for other kinds.
std::unique_ptr<OG::PrLine> CreateLegacyLine(int elemType)
{
    switch (elemType) {
    case CPrLine::kElemTypeLine:
        return std::make_unique<OG::PrLine>();
    case CPrLine::kElemTypeArc:
        return std::make_unique<OG::PrArc>();
    default:
        return nullptr;
    }
}

/// The legacy indices of the first and second end of every legacy element; throws, before anything
/// is built, when an end is not one of the strip's points.
std::vector<std::pair<int, int>> FindEnds(const OG::PrLineStrip& legacy)
{
    std::vector<std::pair<int, int>> ends;
    for (int i = 0; i < legacy.GetElementCount(); ++i) {
        const OG::PrLine& element = *legacy.GetElement(i);
        const int p = legacy.IndexOf(element.GetP());
        const int q = legacy.IndexOf(element.GetQ());
        if (p < 0 || q < 0) {
            throw CInvalidArgException("profile strip: a legacy line ends off the strip's points");
        }
        ends.emplace_back(p, q);
    }
    return ends;
}

/// A new profile line of the legacy element's kind.
CPrLine* CreateLine(OG::PrLine& legacy, CBundle& bundle)
{
    if (auto* arc = dynamic_cast<OG::PrArc*>(&legacy)) {
        return new CPrArc(*arc, bundle);
    }
    auto* line = new CPrLine(legacy);
    line->AttachBundle(&bundle);
    return line;
}

} // namespace

void PrLineStrip::CopyToOg(OG::PrLineStrip* og, OG::AxiBase* axi)
{
    if (!og) {
        return;
    }
    og->ClearAll();
    std::unordered_map<const CPrPoint*, OG::PrPoint*> legacyPoints;
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        CPrPoint* point = m_listConn.GetNext(pos);
        auto legacy = std::make_unique<OG::PrPoint>();
        legacy->AttachAxiBase(axi);
        point->CopyToOg(legacy.get(), axi);
        legacyPoints[point] = og->AddPoint(std::move(legacy));
    }
    const auto legacyEnd = [&legacyPoints](const CPrPoint* end) -> OG::PrPoint* {
        const auto found = legacyPoints.find(end);
        return found == legacyPoints.end() ? nullptr : found->second;
    };
    for (POSITION pos = GetHeadPosition(); pos;) {
        CPrLine* line = GetNext(pos);
        std::unique_ptr<OG::PrLine> legacy = CreateLegacyLine(line->GetElemType());
        if (!legacy) {
            continue;
        }
        line->CopyToOg(legacy.get(), axi, legacyEnd(line->GetP()), legacyEnd(line->GetQ()));
        og->AddElement(std::move(legacy));
    }
}

void PrLineStrip::Init(OG::Geometry* geometry, CBundle& bundle)
{
    auto* lofted = dynamic_cast<OG::S3DGeometry*>(geometry);
    OG::PrLineStrip* legacy = lofted ? lofted->GetGeometry() : nullptr;
    if (!legacy) {
        return;
    }
    const std::vector<std::pair<int, int>> ends = FindEnds(*legacy);
    std::vector<CPrPoint*> points;
    for (int i = 0; i < legacy->GetPointCount(); ++i) {
        auto* point = new CPrPoint(*legacy->GetPoint(i), bundle);
        m_listConn.AddTail(point);
        points.push_back(point);
    }
    for (int i = 0; i < legacy->GetElementCount(); ++i) {
        const auto [p, q] = ends[static_cast<std::size_t>(i)];
        CPrLine* line = CreateLine(*legacy->GetElement(i), bundle);
        line->SetP(points[static_cast<std::size_t>(p)]);
        line->SetQ(points[static_cast<std::size_t>(q)]);
        AddTail(line);
    }
}

} // namespace svgeom
