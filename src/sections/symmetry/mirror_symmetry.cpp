/*
 * Reflects geometry in a plane. A point moves through its foot on the plane to the other side, and
 * a vector is reflected as the difference of two reflected points. A reflection turns triangles
 * over, so the class marks itself as reversing, for users such as Mesh::Apply that must then
 * reverse them.
 */
#include "svgeom/sections/symmetry/mirror_symmetry.h"

#include "svgeom/foundation/math/mat_writer.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/archive.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(MirrorSymmetry, Symmetry, 19 | CRuntimeClass::kVersionableSchema)

namespace {

/// A normal whose z component is below this lies in the section's xy plane.
constexpr double kMainTol = 1e-10;

} // namespace

MirrorSymmetry::MirrorSymmetry()
{
    m_bReversing = true;
}

MirrorSymmetry::MirrorSymmetry(const MirrorSymmetry& other) : Symmetry(other), m_plane(other.m_plane) {}

MirrorSymmetry& MirrorSymmetry::operator=(const MirrorSymmetry& other)
{
    Symmetry::operator=(other);
    m_plane = other.m_plane;
    return *this;
}

void MirrorSymmetry::Apply(MFrame& frame)
{
    frame.Mirror(m_plane, false);
    Symmetry::Apply(frame);
}

void MirrorSymmetry::GetInstanceFrame(int instance, MFrame& frame)
{
    frame.Reset();
    // Instance 0 is the reset frame, and every higher instance gives one and the same frame with
    // its z axis turned round.
    if (instance > 0) {
        SMat z = frame.GetAxis(2);
        z.SwapDirection();
        frame.SetAxis(2, z);
    }
}

void MirrorSymmetry::GetType(char* name) const
{
    WriteTypeName("Mirror", name);
}

void MirrorSymmetry::Move(SMat& point)
{
    SMat foot = point;
    m_plane.ProjectToPlane(foot);
    // Goes as far beyond the foot as the point was in front of it. With the plane z = 0, the point
    // (1, 2, 3) has the foot (1, 2, 0) and ends at (1, 2, -3).
    point = foot + (foot - point);
}

void MirrorSymmetry::TransformVect(SMat& v)
{
    // Move works on positions, so a vector is laid out from a point of the plane and both ends are
    // reflected. The subtraction then cancels the plane's offset, which reflecting `v` as a point
    // would wrongly add.
    SMat origin = m_plane.GetOrigin();
    SMat tip = origin + v;
    Move(origin);
    Move(tip);
    v = tip - origin;
}

bool MirrorSymmetry::IsMain() const
{
    // A plane with normal (1, 0, 0) passes, as it contains the z direction; one with normal (0, 0,
    // 1) does not.
    return std::abs(m_plane.GetNormal()[2]) < kMainTol;
}

Symmetry* MirrorSymmetry::Replicate() const
{
    auto* replica = new MirrorSymmetry;
    replica->Symmetry::Copy(*this);
    replica->m_plane = m_plane;
    return replica;
}

void MirrorSymmetry::Serialize(CArchive& ar)
{
    Symmetry::Serialize(ar);
    MatWriter::Serialize(ar, m_plane);
}

HRESULT MirrorSymmetry::QueryInterface(REFIID iid, void** out)
{
    const HRESULT base = Symmetry::QueryInterface(iid, out);
    if (base != status::kNoInterface) {
        return base;
    }
    if (iid == ILocation::kIid) {
        *out = static_cast<ILocation*>(&m_xLocation);
    } else if (iid == IAxis::kIid) {
        *out = static_cast<IAxis*>(&m_xAxis);
    } else {
        return status::kNoInterface;
    }
    AddRef();
    return status::kOk;
}

} // namespace svgeom
