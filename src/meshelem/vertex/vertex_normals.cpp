// Reading, writing and combining the normals of a vertex.
#include "svgeom/meshelem/vertex/vertex.h"

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/math_constants.h"

#include <numbers>

namespace svgeom {

// A null pointer or a rank that IsStorableIndex refuses leaves the vertex as it was and returns
// the current count. The stored normal is normalised, so the caller may pass a vector of another
// length.
std::uint16_t Vertex::AddNormal(const float* n)
{
    if (!n || !IsStorableIndex(m_wRank)) {
        return m_wRank;
    }
    Normal& added = AppendSlot(kFirstGrownRoom);
    added.Set(n[0], n[1], n[2]);
    added.Normalize();
    return m_wRank;
}

// The current count serves as the index of the new normal, one past the last. Unlike the float
// overload, this one makes no Normalize call after Set.
int Vertex::AddNormal(const SMat& n)
{
    if (IsStorableIndex(m_wRank)) {
        NormalSlot(m_wRank).Set(n);
    }
    return m_wRank;
}

// The other index-taking readers rely on this range check and treat nullptr as "no such normal".
// With two normals, i = 1 gives the second one and i = 2 gives nullptr.
const Normal* Vertex::GetNormalRef(int i) const
{
    return (i >= 0 && i < m_wRank && m_pNormals) ? &m_pNormals[i] : nullptr;
}

Normal* Vertex::GetNormalRef(int i)
{
    return (i >= 0 && i < m_wRank && m_pNormals) ? &m_pNormals[i] : nullptr;
}

double* Vertex::GetNormalData(int i)
{
    Normal* normal = GetNormalRef(i);
    return normal ? normal->GetData() : nullptr;
}

// An index out of range leaves out as the caller passed it, so the caller must give it a starting
// value.
void Vertex::GetNormal(int i, Normal& out) const
{
    if (const Normal* normal = GetNormalRef(i)) {
        out = *normal;
    }
}

void Vertex::GetNormal(int i, SMat& out) const
{
    if (const Normal* normal = GetNormalRef(i)) {
        normal->ToSMat(out);
    }
}

void Vertex::GetNormal(int i, float* out) const
{
    const Normal* normal = GetNormalRef(i);
    if (normal && out) {
        for (int k = 0; k < 3; ++k) {
            out[k] = static_cast<float>((*normal)[k]);
        }
    }
}

// The array at out needs room for m_wRank normals. A null out ends the loop before the first
// write.
void Vertex::GetNormals(Normal* out) const
{
    for (int i = 0; out && i < m_wRank; ++i) {
        out[i] = m_pNormals[i];
    }
}

// The index is checked with IsStorableIndex, not against the current count, so it may lie past the
// last normal. For an accepted index the result is that of Normalize, and by then the old normal
// is already overwritten.
bool Vertex::SetNormal(int i, double x, double y, double z)
{
    if (!IsStorableIndex(i)) {
        return false;
    }
    Normal& normal = NormalSlot(i);
    normal.Set(x, y, z);
    return normal.Normalize();
}

void Vertex::SetNormal(int i, const SMat& n)
{
    if (IsStorableIndex(i)) {
        NormalSlot(i).Set(n);
    }
}

void Vertex::SetNormal(int i, const Normal& n)
{
    if (IsStorableIndex(i)) {
        NormalSlot(i) = n;
    }
}

// Maps two side flags to a slot. A vertex singular both ways uses four slots: (a, b) = (false,
// true) gives 0, (true, true) 1, (true, false) 2 and (false, false) 3. With one singularity only
// one flag counts: b picks 0 when axial, a picks 1 when cross. A regular vertex has slot 0 alone.
int Vertex::GetNormalIndex(bool a, bool b) const
{
    const bool axial = IsAxiSingular();
    const bool cross = IsCrossSingular();
    if (axial && cross) {
        if (a) {
            return b ? 1 : 2;
        }
        return b ? 0 : 3;
    }
    if (axial) {
        return b ? 0 : 1;
    }
    if (cross) {
        return a ? 1 : 0;
    }
    return 0;
}

void Vertex::SetNormal(const Normal& n, bool a, bool b)
{
    SetNormal(GetNormalIndex(a, b), n);
}

// On a vertex that is not axi-singular, second has no effect and slot 0 is overwritten.
void Vertex::SetAxiNormal(const Normal& n, bool second)
{
    SetNormal((IsAxiSingular() && second) ? 1 : 0, n);
}

void Vertex::SetCrossNormal(const Normal& n, bool second)
{
    SetNormal((IsCrossSingular() && second) ? 1 : 0, n);
}

void Vertex::ResetNormal(int i)
{
    if (Normal* normal = GetNormalRef(i)) {
        normal->Reset();
    }
}

bool Vertex::IsNormalAveraged(int i) const
{
    const Normal* normal = GetNormalRef(i);
    return normal && normal->IsAveraged();
}

void Vertex::SetNormalAveraged(int i, bool averaged)
{
    if (Normal* normal = GetNormalRef(i)) {
        normal->SetAveraged(averaged);
    }
}

// Blends n into slot 0 and leaves the other slots alone. Slot 0 is normalised after each call, so
// the order matters: x, then y, then z gives about (0.5, 0.5, 0.71), not three equal parts.
void Vertex::AverageNormal(const Normal& n)
{
    if (m_wRank == 0) {
        SetNormal(0, n);
        return;
    }
    m_pNormals[0] += n;
    m_pNormals[0].Normalize();
}

void Vertex::AverageNormal(const SMat& n)
{
    Normal normal;
    normal.Set(n);
    AverageNormal(normal);
}

void Vertex::GetAverageNormal(SMat& out) const
{
    // A single normal is handed out exactly as stored, without the normalising that the sum below
    // goes through.
    if (m_wRank == 1) {
        m_pNormals[0].ToSMat(out);
        return;
    }
    Normal average;
    GetAverageNormal(average);
    average.ToSMat(out);
}

// Each normal has the same weight in the sum. Without normals, or with normals that cancel out,
// the sum is zero when Normalize is called.
void Vertex::GetAverageNormal(Normal& out) const
{
    out.Set(0.0, 0.0, 0.0);
    for (int i = 0; i < m_wRank; ++i) {
        out += m_pNormals[i];
    }
    out.Normalize();
}

void Vertex::FlipNormal()
{
    for (int i = 0; i < m_wRank; ++i) {
        m_pNormals[i].Swap();
    }
}

void Vertex::Normalize()
{
    for (int i = 0; i < m_wRank; ++i) {
        m_pNormals[i].Normalize();
    }
}

// A zero n yields 0 even when the vertex has no normals, so 0 does not prove that a slot exists.
// The result is -1 when no stored normal is usable.
int Vertex::FindNearestNormal(const SMat& n) const
{
    if (n.IsZero(kTolerance)) {
        return 0;
    }
    int nearest = -1;
    // The angle between two vectors is at most pi, so the first usable normal beats this start
    // value. The strict comparison below keeps the lower index on a tie.
    double smallest = 2.0 * std::numbers::pi;
    for (int i = 0; i < m_wRank; ++i) {
        const SMat& normal = m_pNormals[i].GetVector();
        if (normal.IsZero(kTolerance)) {
            continue;
        }
        const double angle = normal.Angle(n, kTolerance);
        if (angle < smallest) {
            smallest = angle;
            nearest = i;
        }
    }
    return nearest;
}

// Returns the first normal within maxAngle, not the closest. For normals 20 and 5 degrees away
// from n and a limit of 30 degrees this gives 0, where FindNearestNormal gives 1.
int Vertex::FindNormalGroupGeometric(const SMat& n, double maxAngle) const
{
    if (n.IsZero(kTolerance)) {
        return 0;
    }
    for (int i = 0; i < m_wRank; ++i) {
        const SMat& normal = m_pNormals[i].GetVector();
        if (!normal.IsZero(kTolerance) && normal.Angle(n, kTolerance) < maxAngle) {
            return i;
        }
    }
    return -1;
}

// Collects the span of the normals' components along d, dropping what r held before. For d = z and
// the normals z and x the span is 0 to 1. The result is true when there is at most one normal, so
// the span cannot have any width.
bool Vertex::GetNormalsRange(const SMat& d, RangeR1& r) const
{
    r = RangeR1();
    for (int i = 0; i < m_wRank; ++i) {
        r.Include(m_pNormals[i].GetVector().Prod(d));
    }
    return m_wRank <= 1;
}

bool Vertex::IsProxyFacing(const SMat& d) const
{
    for (int i = 0; i < m_wRank; ++i) {
        // One normal against d is enough. The tolerance keeps a normal perpendicular to d from
        // counting through rounding.
        if (m_pNormals[i].GetVector().Prod(d) < -kTolerance) {
            return true;
        }
    }
    return false;
}

// Tests p against the plane through the vertex for each normal, and being in front of one
// outweighs being behind others. With normals z and x and p at (2, 0, -1) from the vertex, z
// reports behind, then x returns locnFront. Without normals the answer is locnOn.
Plane::ELocn Vertex::GetPointLocation(const SMat& p) const
{
    const SMat w = p - m_coord;
    bool behind = false;
    for (int i = 0; i < m_wRank; ++i) {
        const double height = w.Prod(m_pNormals[i].GetVector());
        if (height > kTolerance) {
            return Plane::locnFront;
        }
        behind = behind || height < -kTolerance;
    }
    return behind ? Plane::locnBehind : Plane::locnOn;
}

// Moves the position only. With a single normal the step is d times the length of that normal as
// stored.
void Vertex::Offset(double d)
{
    SMat direction;
    GetAverageNormal(direction);
    m_coord += d * direction;
}

} // namespace svgeom
