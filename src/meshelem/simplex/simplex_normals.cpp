#include "svgeom/meshelem/simplex/simplex.h"

#include "svgeom/foundation/math/triangle3d.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <algorithm>

namespace svgeom {

namespace {

/// More than any angle between two normals: the start of the nearest-normal search.
constexpr double kNoAngleYet = 600.0;
/// The largest normal number that a corner's index byte holds.
constexpr int kMaxNormalIndex = 255;

} // namespace

void Simplex::GetNormal(int i, SMat& out) const
{
    const Vertex* v = GetVtx(i);
    if (!v) {
        return;
    }
    // A corner whose vertex lacks the normal it names is seen with the face normal.
    if (m_btNormalInd[i] < v->GetRank()) {
        v->GetNormal(m_btNormalInd[i], out);
    } else {
        GetFaceNormal(out);
    }
}

void Simplex::SetNormal(int i, const SMat& n)
{
    if (Vertex* v = GetVtx(i)) {
        v->SetNormal(m_btNormalInd[i], n);
    }
}

Normal* Simplex::GetNormalRef(int i) const
{
    Vertex* v = GetVtx(i);
    return v ? v->GetNormalRef(m_btNormalInd[i]) : nullptr;
}

bool Simplex::SetNormalIndex(int i, int n)
{
    if (!InRange(i)) {
        return false;
    }
    const auto index = static_cast<BYTE>(n);
    const bool bChanged = m_btNormalInd[i] != index;
    m_btNormalInd[i] = index;
    return bChanged;
}

bool Simplex::SetNormalIndex(const Vertex* v, int n)
{
    const int corner = FindIdentical(v);
    return corner >= 0 && SetNormalIndex(corner, n);
}

void Simplex::SetNormalIndecies(int i0, int i1, int i2)
{
    m_btNormalInd[0] = static_cast<BYTE>(i0);
    m_btNormalInd[1] = static_cast<BYTE>(i1);
    m_btNormalInd[2] = static_cast<BYTE>(i2);
}

void Simplex::SetNormalIndecies(const BYTE* indices)
{
    SetNormalIndecies(indices[0], indices[1], indices[2]);
}

bool Simplex::GetFaceNormal(SMat& out) const
{
    if (!m_pVtx[0] || !m_pVtx[1] || !m_pVtx[2]) {
        return false;
    }
    const SMat& origin = m_pVtx[0]->GetPoint();
    SMat e1 = m_pVtx[1]->GetPoint() - origin;
    SMat e2 = m_pVtx[2]->GetPoint() - origin;
    if (out.CrossProdNormalized(e1, e2, kGeomTol)) {
        return true;
    }
    e1.Normalize(kGeomTol);
    e2.Normalize(kGeomTol);
    return out.CrossProdNormalized(e1, e2, kGeomTol);
}

double* Simplex::GetStoredNormal() const
{
    // A zero stored normal is stale: it counts as none.
    return m_pEx && m_pEx->HasStoredNormal() ? m_pEx->GetStoredNormal() : nullptr;
}

bool Simplex::GetFaceNormalEx(SMat& out) const
{
    return m_pEx ? m_pEx->GetFaceNormal(out) : GetFaceNormal(out);
}

void Simplex::GetNormalAvg(SMat& out) const
{
    out.Initze();
    for (int i = 0; i < 3; ++i) {
        SMat n;
        GetNormal(i, n);
        out += n;
    }
    out.Normalize(kGeomTol);
}

bool Simplex::GetInterpolatedNormalAt(const SMat& p, SMat& out) const
{
    Triangle3D tri;
    BuildTriangle(tri, false);
    double w[3] = {0.0, 0.0, 0.0};
    tri.GetBaricentrCoords(p, w);
    out.Initze();
    for (int i = 0; i < 3; ++i) {
        SMat n;
        GetNormal(i, n);
        out += w[i] * n;
    }
    return out.Normalize(kGeomTol);
}

void Simplex::UpdateNormals(double angle)
{
    SMat n;
    if (!GetFaceNormal(n)) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        Vertex* v = m_pVtx[i];
        const int rank = v->GetRank();
        if (rank == 0) {
            v->SetRank(1, false);
            v->SetNormal(0, n);
            continue;
        }
        int best = 0;
        double bestAngle = kNoAngleYet;
        // Only the normals that an index byte can name are candidates.
        const int candidates = std::min(rank, kMaxNormalIndex + 1);
        for (int j = 0; j < candidates; ++j) {
            SMat nj;
            v->GetNormal(j, nj);
            const double a = n.Angle(nj, kGeomTol);
            if (a < bestAngle) {
                bestAngle = a;
                best = j;
            }
        }
        if (bestAngle < angle + kGeomTol) {
            // A running blend: each joining face pulls the normal halfway towards its own.
            SMat blended;
            v->GetNormal(best, blended);
            blended += n;
            blended.Normalize(kGeomTol);
            v->SetNormal(best, blended);
            m_btNormalInd[i] = static_cast<BYTE>(best);
        } else if (rank > kMaxNormalIndex) {
            // A new normal could not be named by the corner's byte: share the nearest one.
            m_btNormalInd[i] = static_cast<BYTE>(best);
        } else {
            v->SetRank(rank + 1, false);
            v->SetNormal(rank, n);
            m_btNormalInd[i] = static_cast<BYTE>(rank);
        }
    }
}

void Simplex::UpdateNormalsFastApproximation()
{
    SMat n;
    bool bComputed = false;
    for (Vertex* v : m_pVtx) {
        if (!v || v->GetRank() >= 1) {
            continue;
        }
        if (!bComputed) {
            GetFaceNormal(n);
            bComputed = true;
        }
        v->SetRank(1, false);
        v->SetNormal(0, n);
    }
}

} // namespace svgeom
