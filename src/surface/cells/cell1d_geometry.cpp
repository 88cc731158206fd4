/*
 * Measures, samples and checks an edge as a polyline that runs from its first end through the
 * interior points to its second end. GetVertexAll gives that chain one numbering, on which the
 * segment, length and distance methods rest. The length is kept in m_dLength, where a negative
 * value means that it is not known yet. The validity checks go from links to geometry, since the
 * later ones follow pointers that the first one tests.
 */
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;
/// Two ends closer than this in every coordinate close the edge.
constexpr double kClosedTolerance = 1e-8;
/// The answer of `Dist` without a second edge, and the start of its search.
constexpr double kNoDistance = 1e307;

} // namespace

void Cell1D::SetEnd(int i, double x, double y, double z)
{
    m_pEnd[i]->Set(x, y, z);
}

void Cell1D::CloseLoop()
{
    // The first end is preferred, then the second, and a new vertex is made only when there is
    // neither.
    Vertex* v = m_pEnd[0] ? m_pEnd[0] : m_pEnd[1];
    if (!v) {
        v = new Vertex;
    }
    // A stand-alone edge owns the end it lets go of.
    if (m_bStandAlone && m_pEnd[1] && m_pEnd[1] != v) {
        delete m_pEnd[1];
    }
    m_pEnd[0] = m_pEnd[1] = v;
}

// Makes the end of this edge and the start of the next one the same vertex. The start of the next
// edge wins if it has one; otherwise it receives this edge's end.
void Cell1D::Connect(Cell1D* next)
{
    if (next->m_pEnd[0]) {
        m_pEnd[1] = next->m_pEnd[0];
    } else {
        next->m_pEnd[0] = m_pEnd[1];
    }
}

Vertex* Cell1D::GetVertex(int i, bool bReverse) const
{
    return &m_pVtxArr[bReverse ? m_nSize - 1 - i : i];
}

// Index 0 is the first end, 1 to m_nSize are the interior points, and anything above is the second
// end. With three interior points, index 4 is the second end, and reversed index 1 becomes 3 + 1 -
// 1 = 3, the last interior point.
Vertex* Cell1D::GetVertexAll(int i) const
{
    if (i <= 0) {
        return m_pEnd[0];
    }
    if (i > m_nSize) {
        return m_pEnd[1];
    }
    return &m_pVtxArr[i - 1];
}

Vertex* Cell1D::GetVertexAll(int i, bool bReverse) const
{
    return GetVertexAll(bReverse ? m_nSize + 1 - i : i);
}

void Cell1D::GetPoint(int i, bool bReverse, SMat& p) const
{
    GetVertexAll(i, bReverse)->GetPoint(p);
}

// Valid indices run from 0 to m_nSize, since n interior points make n + 1 segments.
void Cell1D::GetSegment(int i, Segment& s) const
{
    s.Set(GetVertexAll(i)->GetPoint(), GetVertexAll(i + 1)->GetPoint());
}

void Cell1D::SetParamAll(int k, double v)
{
    for (int i = 0; m_pVtxArr && i < m_nSize; ++i) {
        m_pVtxArr[i].GetParam()[k] = v;
    }
}

bool Cell1D::GetTangent(bool bAtStart, SMat& t) const
{
    const Vertex* p = bAtStart ? m_pEnd[0] : m_pEnd[1];
    // Both tangents point from the end into the edge. Without interior points, index 1 gives the
    // second end and index 0 the first, so the chord is used.
    const Vertex* q = GetVertexAll(bAtStart ? 1 : m_nSize);
    if (!p || !q) {
        return false;
    }
    t = q->GetPoint() - p->GetPoint();
    return t.Normalize(kTolerance);
}

bool Cell1D::GetTangent(bool bAtStart, bool bReverse, SMat& t) const
{
    return GetTangent(bReverse ? !bAtStart : bAtStart, t);
}

double Cell1D::GetAngleChange(bool bReverse, const SMat& normal) const
{
    SMat start;
    SMat end;
    GetTangent(true, bReverse, start);
    GetTangent(false, bReverse, end);
    // The tangent at the far end points back into the edge, so it is negated to follow the
    // direction of travel. A straight edge thus compares two equal directions.
    return SMat::GetAngleOriented(start, -end, normal);
}

double Cell1D::GetLength()
{
    if (m_dLength < 0.0) {
        m_dLength = CalcLengthEstimation();
    }
    return m_dLength;
}

double Cell1D::CalcLengthEstimation() const
{
    double sum = 0.0;
    for (int i = 0; i <= m_nSize; ++i) {
        sum += GetVertexAll(i)->Dist(GetVertexAll(i + 1));
    }
    return sum;
}

// Adds up the first k + 1 segments, which reach interior point k: k = 1 covers start to point 0
// and point 0 to point 1. With bFromEnd the result is what remains of the stored length.
double Cell1D::GetLength(int k, bool bFromEnd)
{
    double sum = 0.0;
    for (int i = 0; i <= k && i <= m_nSize; ++i) {
        sum += GetVertexAll(i)->Dist(GetVertexAll(i + 1));
    }
    return bFromEnd ? GetLength() - sum : sum;
}

double Cell1D::GetLengthLinear(bool bStore)
{
    const double chord = m_pEnd[0]->Dist(m_pEnd[1]);
    // A length that is already known is not overwritten by the shorter chord.
    if (m_dLength < 0.0 && bStore) {
        m_dLength = chord;
    }
    return chord;
}

double Cell1D::Dist(const Cell1D* other) const
{
    if (!other) {
        return -kNoDistance;
    }
    // Compares each segment of one edge with each of the other, using squared distances so that
    // one square root at the end is enough.
    double least = kNoDistance;
    Segment mine;
    Segment theirs;
    for (int i = 0; i <= m_nSize; ++i) {
        GetSegment(i, mine);
        for (int j = 0; j <= other->m_nSize; ++j) {
            other->GetSegment(j, theirs);
            least = std::min(least, mine.SquareDistSegment(theirs));
        }
    }
    return std::sqrt(least);
}

bool Cell1D::IsClosedGeom() const
{
    return m_pEnd[0] && m_pEnd[1] && m_pEnd[0]->IsSame(m_pEnd[1], kClosedTolerance);
}

// Tests whether the interior points share the third coordinate of the first one. The ends are not
// looked at, and an edge without interior points gives false.
bool Cell1D::IsVertical() const
{
    if (m_nSize <= 0) {
        return false;
    }
    const double z = m_pVtxArr[0][2];
    return std::all_of(m_pVtxArr, m_pVtxArr + m_nSize,
                       [z](const Vertex& v) { return std::abs(v[2] - z) <= kTolerance; });
}

void Cell1D::PlaceOnChord(int k, int n)
{
    // Divides the chord into n + 1 equal parts; with n = 3 the points get t = 0.25, 0.5 and 0.75.
    const double t = (k + 1) / static_cast<double>(n + 1);
    SMat p;
    p.Combine(m_pEnd[0]->GetPoint(), m_pEnd[1]->GetPoint(), t);
    m_pVtxArr[k].SetPoint(p);
}

void Cell1D::Sample(double step)
{
    // The tolerance keeps an exact multiple from gaining a point: a chord of 10 with step 2.5
    // gives just under 4, so 3 points and four intervals of 2.5.
    const int n = static_cast<int>((GetLengthLinear(true) - kTolerance) / step);
    if (n == 0) {
        return;
    }
    if (n > 0) {
        Create(n);
    }
    for (int k = 0; k < n; ++k) {
        PlaceOnChord(k, n);
    }
    m_bModified = true;
}

bool Cell1D::HasValidPoints() const
{
    return m_pEnd[0]->IsValid() && m_pEnd[1]->IsValid() &&
           std::all_of(m_pVtxArr, m_pVtxArr + m_nSize, [](const Vertex& v) { return v.IsValid(); });
}

bool Cell1D::HasUniformRank() const
{
    if (m_nSize == 0) {
        return true;
    }
    const int rank = m_pVtxArr[0].GetRank();
    return rank <= 2 &&
           std::all_of(m_pVtxArr, m_pVtxArr + m_nSize, [rank](const Vertex& v) { return v.GetRank() == rank; });
}

bool Cell1D::HasShortSteps() const
{
    const double limit = kMaxStepRatio * oglMaxSimplexSize;
    for (int i = 0; i <= m_nSize; ++i) {
        if (GetVertexAll(i)->Dist(GetVertexAll(i + 1)) > limit) {
            return false;
        }
    }
    return true;
}

// Compares addresses, not positions, so two vertices at the same place pass, while one vertex used
// as both ends does not.
bool Cell1D::HasDistinctPoints() const
{
    std::unordered_set<const Vertex*> seen;
    for (int i = 0; i <= m_nSize + 1; ++i) {
        if (!seen.insert(GetVertexAll(i)).second) {
            return false;
        }
    }
    return true;
}

bool Cell1D::IsValid(EValidLevel level) const
{
    // The helpers below follow the end and array pointers without testing them, so this check has
    // to come first.
    if (!m_pEnd[0] || !m_pEnd[1] || (m_nSize > 0 && !m_pVtxArr)) {
        return false;
    }
    if (level < eValidLevelMove) {
        return true;
    }
    if (!HasValidPoints() || m_dLength < 0.0 || (m_pCells[0] && m_pCells[0] == m_pCells[1])) {
        return false;
    }
    return HasUniformRank() && HasShortSteps() && HasDistinctPoints();
}

bool Cell1D::IsValidEx(EValidLevel) const
{
    const double s = oglMaxSimplexSize;
    int needed = 0;
    if (m_dLength > kMaxStepRatio * s + kTolerance) {
        // The allowance comes off the length before the division rounds down, so an edge slightly
        // longer than a whole number of simplex sizes needs no extra point.
        needed = static_cast<int>((m_dLength - kSlack * s) / s);
    }
    return m_nSize >= needed;
}

} // namespace svgeom
