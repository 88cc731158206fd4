/*
 * Adds a frame to the box, so that the ranges are measured along the frame's axes and the box can
 * stand at an angle in space. Points and lines given in global coordinates go through
 * m_frame.ToLocal before the plain Box methods see them, and results go back through ToGlobal. The
 * object is also counted and offers the IBox_SV interface through its member m_xBox.
 */
#include "svgeom/foundation/shapes/box_ex.h"

#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/platform/status.h"

#include <cstdio>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(BoxEx, RefObj)

namespace {

constexpr int kCornerCount = 8;

} // namespace

BoxEx::BoxEx() : m_xBox(this) {}

// m_xBox is bound to the new object rather than copied, so that the interface does not lead to the
// other box.
BoxEx::BoxEx(const BoxEx& other) : RefObj(other), Box(other), m_frame(other.m_frame), m_xBox(this) {}

BoxEx& BoxEx::operator=(const BoxEx& other)
{
    Copy(other);
    return *this;
}

void BoxEx::Copy(const BoxEx& other)
{
    Box::operator=(other);
    m_frame = other.m_frame;
}

void BoxEx::Include(const SMat& globalPoint)
{
    SMat local = globalPoint;
    m_frame.ToLocal(local);
    Box::Include(local);
}

// Encloses the other box's eight corners in this frame. If the frames are turned against each
// other, the result can be larger than both boxes need.
void BoxEx::Include(const BoxEx& other)
{
    if (other.IsEmpty()) {
        return;
    }
    for (int i = 0; i < kCornerCount; ++i) {
        SMat corner;
        other.GetCornerGlobal(i, corner);
        Include(corner);
    }
}

bool BoxEx::IsInBox(const SMat& p, bool bLocal, double tol) const
{
    SMat local = p;
    if (!bLocal) {
        m_frame.ToLocal(local);
    }
    return IsIn(local, tol);
}

void BoxEx::GetCornerGlobal(int i, SMat& out) const
{
    GetCorner(i, out);
    m_frame.ToGlobal(out);
}

SMat BoxEx::GetCenterEx(bool bGlobal) const
{
    SMat centre = GetCenter();
    if (bGlobal) {
        m_frame.ToGlobal(centre);
    }
    return centre;
}

RangeR1 BoxEx::GetProjectionRange(const Lineal& line) const
{
    RangeR1 range;
    if (IsEmpty()) {
        return range;
    }
    // A box is convex, so the extremes of its projection on a line lie at corners and eight points
    // are enough.
    for (int i = 0; i < kCornerCount; ++i) {
        SMat corner;
        GetCornerGlobal(i, corner);
        range.Include(line.FindPtToLineProjection(corner));
    }
    return range;
}

bool BoxEx::GetLineIntersectionEx(const Lineal& line, RangeR1* pParams) const
{
    if (IsEmpty() || !line.IsValid()) {
        return false;
    }
    Lineal local = line;
    m_frame.ToLocal(local);
    // A line is a segment long enough to cross the whole box from its foot near the centre.
    const double reach = GetSize() + local.GetOrigin().Dist(GetCenter());
    // The foot is no farther from the centre than the line's origin is, so reach covers that
    // distance and the box's diagonal as well. With a diagonal of 2 and an origin 5 from the
    // centre, reach is 7.
    const double foot = local.FindPtToLineProjection(GetCenter());
    SMat start;
    SMat end;
    local.GetPoint(foot - reach, start);
    local.GetPoint(foot + reach, end);
    SMat p0;
    SMat p1;
    if (IntersectSegment(Segment(start, end), p0, p1) == clipNone) {
        return false;
    }
    // Set only on a hit. A line that touches at one point has p0 equal to p1 and gives a range of
    // no length.
    if (pParams) {
        pParams->Set(local.FindPtToLineProjection(p0), local.FindPtToLineProjection(p1));
    }
    return true;
}

void BoxEx::Dump(bool bNewLine, bool bCompact, const char* name) const
{
    char text[256];
    // snprintf cuts the text at the buffer's size, so a long name can lose the limits but cannot
    // overrun it.
    std::snprintf(text, sizeof text, "%s [%.10g, %.10g] x [%.10g, %.10g] x [%.10g, %.10g]%s", name ? name : "",
                  GetLimit(0, true), GetLimit(0, false), GetLimit(1, true), GetLimit(1, false), GetLimit(2, true),
                  GetLimit(2, false), bNewLine ? "\n" : "");
    OutputDebugStringA(text);
    const bool fullPrecision = false;
    m_frame.GetOrigin().Dump(bNewLine, bCompact, "origin", fullPrecision);
    for (int axis = 0; axis < 3; ++axis) {
        m_frame.GetAxis(axis).Dump(bNewLine, bCompact, "axis", fullPrecision);
    }
}

HRESULT BoxEx::QueryInterface(REFIID iid, void** out)
{
    if (out && (iid == IBox_SV::kIid || iid == IUnknown::kIid)) {
        *out = static_cast<IBox_SV*>(&m_xBox);
        // The caller receives a reference of its own, counted on this object, and must release it.
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

} // namespace svgeom

namespace svgeom {

Volume BoxEx::GetVolume() const
{
    Volume volume;
    volume.m_frame = m_frame;
    // The volume's origin lies at the upper limit of the third axis. The point is in box
    // coordinates and must become global before SetOrigin.
    SMat top(GetRange(0).GetPoint(0.5), GetRange(1).GetPoint(0.5), GetRange(2).GetMax());
    m_frame.ToGlobal(top);
    volume.m_frame.SetOrigin(top);
    for (int i = 0; i < 3; ++i) {
        volume.m_adSize[i] = GetRange(i).GetLength();
    }
    return volume;
}

void BoxEx::TranslateFrame(const SMat& v)
{
    m_frame.Translate(v);
    for (int i = 0; i < 3; ++i) {
        const RangeR1& range = GetRange(i);
        // Lowers the limits as the frame moves: with v[0] = 1, a range [0, 4] becomes [-1, 3].
        SetRange(i, range.GetMin() - v[i], range.GetMax() - v[i]);
    }
}

} // namespace svgeom
