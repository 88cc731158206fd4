// The default geometry of a lofted section and its geometry from creation parameters: a regular
// polygon of profile elements round the axis.

#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/core/sect_info_ex.h"
#include "svgeom/foundation/base/ranges/ranges_s1.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/symmetry/axial_symmetry.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"

#include <cmath>
#include <numbers>

namespace svgeom {

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
/// With fewer elements the polygon is left open.
constexpr int kMinClosedLines = 3;
/// A single arc element bends to a half circle: a radial arc of twice the size, or this over the size.
constexpr double kSingleArcRadiusFactor = 2.0;
constexpr double kSingleArcCurvatureFactor = 0.5;

/// The value that an arc element's profile starts with: its radius, or its curvature 1/r.
double DefaultArcValue(bool radial, double radius)
{
    if (radial) {
        return radius;
    }
    // A radius at or below the zero limit takes a fixed curvature instead of a division by zero; a
    // radius of 4 gives 0.25.
    return radius > C3DSection::kZeroRadius ? 1.0 / radius : C3DSection::kZeroRadiusCurvature;
}

/// Turns every piece of the profile into an axial arc.
void MakePiecesArcs(CProfile& profile)
{
    for (int i = 0; i < profile.GetSize(); ++i) {
        profile.ChangeClass(RUNTIME_CLASS(CAxiArc), i);
    }
}

/// A corner of the polygon at angle a, in the point's own coordinates.
void SetPolygonCorner(CPrPoint& point, ECoordType coords, double radius, double a)
{
    if (coords == eCoordPolar) {
        point.Set(radius, a);
    } else {
        point.Set(radius * std::cos(a), radius * std::sin(a));
    }
}

char JointRegularity(const SectInfoEx& info, int joint)
{
    return info.IsSmoothJoint(joint) ? CPrPoint::kSmooth : CPrPoint::kNotSmooth;
}

} // namespace

// Places the default corners evenly round the axis, starting at angle 0. A count of zero or less
// returns 0 after resetting the bundle but before the strip is touched.
int C3DSection::InitDefaultGeometry()
{
    m_bundle.InitDefaultGeometry();
    const int n = m_nDefLineCount;
    const double r = m_dDefRadius;
    if (n <= 0) {
        return 0;
    }
    m_strip.ClearLists();
    CPrLine* first = CreateDefaulElement(eLineCreateBothEnds, /*curved=*/true);
    first->SetP(r, 0.0);
    // From 3 elements on, the last one only closes the polygon and brings no corner. For n = 4, m
    // is 3 and the step is a quarter turn, with corners at 0, 90, 180 and 270 degrees. For n = 2
    // the step is a third of a turn and the corners at 0, 120 and 240 degrees stay open.
    const int m = n >= kMinClosedLines ? n - 1 : n;
    const double step = kFullTurn / (m + 1);
    for (int i = 0; i < m; ++i) {
        const double a = (i + 1) * step;
        CPrLine* line = i == 0 ? first : CreateDefaulElement(eLineCreateEnd, /*curved=*/true);
        line->SetQ(r * std::cos(a), r * std::sin(a));
        m_strip.AddLine(line);
    }
    if (n >= kMinClosedLines) {
        m_strip.AddLine(CreateDefaulElement(eLineCreateNoEnds, /*curved=*/true));
    }
    ApplyRegularity();
    UncoverOpenProfile();
    m_strip.SetModifiedFlag(false);
    return 1;
}

// The common end of the overloads: the record decides the class, the coordinates and whether the
// element is curved. No record gives no element.
CPrLine* C3DSection::CreateDefaulElement(ELineCreate create, SectInfoEx* info)
{
    if (!info) {
        return nullptr;
    }
    const bool curved = info->m_nEdgeKind == SectInfoEx::kEdgeCurved;
    CPrLine* line = info->m_eLineType == eLineElemArc ? new CPrArc : new CPrLine;
    line->AttachBundle(&m_bundle);
    line->Construct(info->GetCoordType(0), create, curved);
    if (auto* arc = dynamic_cast<CPrArc*>(line)) {
        // The radial mode is set before the start value is chosen, because that value is a radius
        // in one mode and a curvature in the other.
        arc->SetIsRadial(info->m_bSingleArc);
        arc->GetCurvature().SetVal(DefaultArcValue(arc->IsRadial(), m_dDefRadius));
        if (curved) {
            MakePiecesArcs(arc->GetCurvature());
        }
    }
    return line;
}

CPrLine* C3DSection::CreateDefaulElement(ELineCreate create, ECoordType coords, bool curved)
{
    SectInfoEx info(/*byValue=*/true);
    info.SetCartesian(coords == eCoordCartesian);
    info.m_nEdgeKind = curved ? SectInfoEx::kEdgeCurved : 0;
    return CreateDefaulElement(create, &info);
}

CPrLine* C3DSection::CreateDefaulElement(ELineCreate create, bool curved)
{
    return CreateDefaulElement(create, eCoordCartesian, curved);
}

bool C3DSection::CreateGeometry(int lineCount, bool closed, bool* cartesian)
{
    SectInfoEx info(/*byValue=*/true);
    info.m_nLines = lineCount;
    info.m_bClosedProfile = closed;
    info.m_pCartesianPerLine = cartesian;
    info.m_nEdgeKind = SectInfoEx::kEdgeCurved;
    return CreateGeometry(&info);
}

// Rebuilds the profile from the record, then settles the caps and initialises the section. A null
// record or a negative line count is refused before anything changes, and a negative size counts
// as zero.
bool C3DSection::CreateGeometry(SectInfoEx* info)
{
    if (!info || info->m_nLines < 0) {
        return false;
    }
    m_nDefLineCount = info->m_nLines;
    m_dDefRadius = std::max(info->m_dSize, 0.0);
    const double r = m_dDefRadius;
    m_strip.ClearLists();
    CreateFirstPoint(*info, r);
    if (info->m_nLines >= 1) {
        CreateProfileElements(*info, r);
    }
    ApplyRegularity();
    // The test follows the building of the profile, since a sector closes only through the
    // symmetry added there. Asking one end is enough, as both share the same loop; if it does not
    // close, the requested caps are ignored.
    if (IsFreeEdge(kStartEnd)) {
        m_bCoverEdge[kStartEnd] = info->m_bStartCap;
        m_bCoverEdge[kEndEnd] = info->m_bEndCap;
        CreateFreeCells();
    } else {
        m_bCoverEdge[kStartEnd] = false;
        m_bCoverEdge[kEndEnd] = false;
    }
    if (info->m_nLines == 0) {
        MarkAsLine();
    }
    m_strip.SetModifiedFlag(false);
    return InitMin(/*force=*/true);
}

CPrPoint* C3DSection::CreateFirstPoint(SectInfoEx& info, double radius)
{
    CPrPoint* point = m_strip.AddPoint(C2DPoint(radius, 0.0), info.GetCoordType(0), ePrLineLine, /*atHead=*/false);
    if (point && info.IsJoint(0)) {
        point->SetRegularity(JointRegularity(info, 0));
    }
    return point;
}

void C3DSection::CreateProfileElements(SectInfoEx& info, double radius)
{
    const int n = info.m_nLines;
    const bool closing = n >= kMinClosedLines && info.m_bClosedProfile;
    // A closing element ends at the first point, so n elements share the full turn. An open
    // profile leaves one more step as its gap: 3 closed elements step by 120 degrees, 3 open ones
    // by 90.
    const double step = kFullTurn / (closing ? n : n + 1);
    SectInfoEx work(/*byValue=*/true);
    work.m_eLineType = info.m_eLineType;
    work.m_nEdgeKind = info.m_nEdgeKind;
    work.m_bSingleArc = info.m_bSingleArc;
    double a = step;
    for (int i = 1; i <= n; ++i, a += step) {
        // The closing element is created without end points of its own, so it has no corner to
        // place and the block below passes it by.
        const bool last = i == n;
        const ELineCreate create = last && closing ? eLineCreateNoEnds : eLineCreateEnd;
        work.SetCartesian(info.GetCoordType(i) == eCoordCartesian);
        CPrLine* line = CreateDefaulElement(create, &work);
        if (create == eLineCreateEnd) {
            SetPolygonCorner(*line->GetQ(), work.GetCoordType(0), radius, a);
            // The last joint of a closed record is its first: joint n reads flag 0.
            const int joint = info.m_bClosedProfile ? i % n : i;
            if (info.IsJoint(joint)) {
                line->GetQ()->SetRegularity(JointRegularity(info, joint));
            }
        }
        m_strip.AddLine(line);
        // A rotational copy needs only this first element; the symmetry added after the loop
        // supplies the others.
        if (info.m_bRotationalCopy) {
            break;
        }
    }
    if (n == 1) {
        if (auto* arc = dynamic_cast<CPrArc*>(m_strip.GetElement(0))) {
            if (arc->IsRadial()) {
                arc->GetCurvature().SetVal(kSingleArcRadiusFactor * radius);
            } else if (radius > kZeroRadius) {
                arc->GetCurvature().SetVal(kSingleArcCurvatureFactor / radius);
            }
        }
    }
    if (info.m_bRotationalCopy) {
        AddSectorSymmetry();
    }
}

// Derives the symmetry from the angle that the strip really spans at the start of the axis. A span
// of 60 degrees gives k = 6, hence a repeat of 5 and an angle of 60 degrees. GetEdgeSideCount adds
// the one back and counts 6 instances.
void C3DSection::AddSectorSymmetry()
{
    auto* symmetry = dynamic_cast<AxialSymmetry*>(GetSymmetries().AddNew(eSymmAxial, -1));
    if (!symmetry) {
        return;
    }
    RangeS1 range;
    m_strip.GetPolarAngleRangeAt(m_bundle.GetMin(), range);
    const double extent = range.GetLength();
    // Written as a negation so that a NaN extent also leaves here, before the division.
    if (!(extent > 0.0)) {
        return;
    }
    // Rounding absorbs small errors in the measured span: 59.9 degrees gives 6.01 and still counts
    // as 6, and the angle is then taken from the whole number.
    const int k = static_cast<int>(std::lround(kFullTurn / extent));
    symmetry->SetRepeat(k - 1);
    symmetry->SetAngle(kFullTurn / k);
}

void C3DSection::MarkAsLine()
{
    m_bIsLine = true;
    if (MaterialBase* material = GetMaterial()) {
        // With ambient and diffuse both black, neither kind of light adds to the line's colour,
        // which is set separately below.
        material->Set(MaterialBase::eAmbient, 0.0f, 0.0f, 0.0f);
        material->Set(MaterialBase::eDiffuse, 0.0f, 0.0f, 0.0f);
    }
    GetColorSet().SetColor(kLineSectionColor[0], kLineSectionColor[1], kLineSectionColor[2], GLColorSet::eColorCurrent);
}

} // namespace svgeom
