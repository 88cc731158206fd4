// The profiles that a surface of revolution builds from creation parameters: points on a circle
// joined by straight lines or arcs, open (spanning N/(N + 1) of the circle) or closed (the regular
// N-gon, or N arcs of the circle).

#include "svgeom/core/sect_info_ex.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace svgeom {

namespace {

/// The circle on which a built profile's points lie, and the kind of its elements.
struct ProfileCircle
{
    double cz;
    double cr;
    double radius;
    int segmentType;
    bool closed;
};

/// The number of angular steps round the circle: one more than the elements, unless they close.
int StepCount(int count, bool closed)
{
    return closed && count >= 3 ? count : count + 1;
}

/// Appends `count` elements whose points lie on the circle, the first starting at angle 0.
void BuildOnCircle(MLineStrip& profile, const ProfileCircle& circle, int count)
{
    const double step = 2.0 * kRulePi / StepCount(count, circle.closed);
    double angle = step;
    for (int k = 0; k < count; ++k) {
        const bool closing = circle.closed && count > 2 && k == count - 1;
        const ELineCreate create = k == 0 ? eLineCreateBothEnds : (closing ? eLineCreateNoEnds : eLineCreateEnd);
        std::unique_ptr<CMLine> line = CMLine::Create(create, circle.segmentType);
        if (k == 0) {
            line->GetP()->Set(circle.cz + circle.radius, circle.cr);
        }
        if (!closing) {
            line->GetQ()->Set(circle.cz + circle.radius * std::cos(angle), circle.cr + circle.radius * std::sin(angle));
        }
        if (auto* arc = dynamic_cast<CMArc*>(line.get())) {
            arc->SetCurv(1.0 / circle.radius, /*check=*/false);
        }
        if (profile.AddLine(line.get())) {
            line.release();
        }
        angle += step;
    }
}

} // namespace

void CSectSOR::ClearProfile()
{
    // The elements name the profile's lines: they go first, and the next `Init` builds new ones.
    Reset();
    GetMLineStrip().ClearLists();
}

bool CSectSOR::CreateGeometry(SectInfoEx* info)
{
    if (!info || info->m_nLines < 0) {
        return false;
    }
    MLineStrip& profile = GetMLineStrip();
    ClearProfile();
    if (info->m_nLines > 0) {
        CreateCircleProfile(*info);
    } else {
        profile.AddPoint(0.0, info->m_dSize, MLineStrip::eKindLine, /*atHead=*/false);
    }
    profile.SetModifiedFlag(false);
    ApplyCapFlags(*info);
    const bool built = Init(/*force=*/true);
    if (profile.GetConnectorCount() > 0) {
        ApplySmoothJoints(info->m_bSmoothJoints);
    }
    return built;
}

void CSectSOR::CreateCircleProfile(const SectInfoEx& info)
{
    const double radius = info.m_dRevolutionParam < kMinSecondSize ? info.m_dSize : info.m_dRevolutionParam;
    const bool arcs = info.m_eLineType == eLineElemArc;
    const ProfileCircle circle{arcs ? 0.0 : info.m_dSize, info.m_dSize, radius,
                               arcs ? CMLine::eSegmentArc : CMLine::eSegmentLine, info.m_bClosedProfile};
    BuildOnCircle(GetMLineStrip(), circle, info.m_nLines);
}

void CSectSOR::ApplyCapFlags(const SectInfoEx& info)
{
    const bool caps[kCapCount] = {info.m_bStartCap, info.m_bEndCap};
    for (int end = kStartCap; end < kCapCount; ++end) {
        const bool on = !info.m_bClosedProfile && caps[end];
        CoverEdge(end, on);
        SetVisibleEdge(end, on);
    }
}

void CSectSOR::ApplySmoothJoints(bool smooth)
{
    // The inner joints, and every joint of a closed strip, are creases unless they are smooth.
    const std::vector<CApex2D*> connectors = ConnectorsInOrder(m_strip);
    const bool closed = m_strip.IsClosed();
    const std::size_t first = closed ? 0 : 1;
    const std::size_t end = closed || connectors.empty() ? connectors.size() : connectors.size() - 1;
    for (std::size_t i = first; i < end; ++i) {
        connectors[i]->SetCrease(!smooth);
    }
}

bool CSectSOR::CreateGeometry(int count, bool closed, bool* /*unused*/)
{
    if (count < 0) {
        return false;
    }
    MLineStrip& profile = GetMLineStrip();
    ClearProfile();
    if (count == 0) {
        return true;
    }
    CreateArcProfile(count, closed);
    profile.SetModifiedFlag(false);
    for (int end = kStartCap; end < kCapCount; ++end) {
        CoverEdge(end, !closed);
        SetVisibleEdge(end, !closed);
    }
    return Init(/*force=*/true);
}

void CSectSOR::CreateArcProfile(int count, bool closed)
{
    const ProfileCircle circle{kArcProfileRadius, kArcProfileRadius, kArcProfileRadius, CMLine::eSegmentArc, closed};
    BuildOnCircle(GetMLineStrip(), circle, count);
    // Every arc of the fixed profile has the circle's curvature.
    MLineStrip& profile = GetMLineStrip();
    for (POSITION pos = profile.GetHeadPosition(); pos;) {
        if (auto* arc = dynamic_cast<CMArc*>(profile.GetNext(pos))) {
            arc->SetCurv(kArcProfileCurvature, /*check=*/false);
        }
    }
}

} // namespace svgeom
