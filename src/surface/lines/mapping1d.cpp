/*
 * Fills an array with n evenly spaced points of a line, either an axial one or a cross-section
 * line held at height m_dZ. The cross mapping also tracks, end by end, whether it must delete the
 * end points of its line, so ends are detached through DropEnd before they are replaced or the
 * line goes away. Both samplers return 0 without a line, and otherwise need room for n points.
 */
#include "svgeom/surface/lines/mapping1d.h"

#include "surface/current_morphism.h"
#include "svgeom/axial/profile/bundle_morphism.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/surface/lines/ln_point.h"

namespace svgeom {

namespace {

/// The parameter of point i of n evenly spaced from 0 to 1.
double SampleParam(int i, int n)
{
    // n = 5 gives 0, 0.25, 0.5, 0.75 and 1. A single point sits at 0, which avoids dividing by
    // zero.
    return n > 1 ? i / static_cast<double>(n - 1) : 0.0;
}

} // namespace

int CMapping1DAxi::SamplePoints(int n, SMat* points)
{
    if (!m_pLine) {
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        m_pLine->GetPointAt(SampleParam(i, n), points[i]);
    }
    return n;
}

CMapping1DCross::CMapping1DCross() = default;

CMapping1DCross::~CMapping1DCross()
{
    if (!m_pCrossLine) {
        return;
    }
    DropEnd(true);
    DropEnd(false);
}

void CMapping1DCross::SetCrossLine(std::unique_ptr<CMLine> line, bool bOwnsP, bool bOwnsQ)
{
    if (m_pCrossLine) {
        DropEnd(true);
        DropEnd(false);
    }
    m_pCrossLine = std::move(line);
    m_bOwnsP = bOwnsP;
    m_bOwnsQ = bOwnsQ;
}

void CMapping1DCross::ShareEnd(bool bFirst, C2DPoint* end)
{
    // This also clears the ownership flag, so the shared end is left for its owner to delete. A
    // cross line must already be set.
    DropEnd(bFirst);
    if (bFirst) {
        m_pCrossLine->SetP(end);
    } else {
        m_pCrossLine->SetQ(end);
    }
}

void CMapping1DCross::DropEnd(bool bFirst)
{
    C2DPoint* end = bFirst ? m_pCrossLine->GetP() : m_pCrossLine->GetQ();
    bool& owned = bFirst ? m_bOwnsP : m_bOwnsQ;
    if (bFirst) {
        m_pCrossLine->SetP(nullptr);
    } else {
        m_pCrossLine->SetQ(nullptr);
    }
    // An end is deleted here only if this object owns it and the line does not claim its ends
    // itself; otherwise it could be deleted twice.
    if (owned && !m_pCrossLine->OwnsEnds()) {
        delete end;
    }
    owned = false;
}

int CMapping1DCross::SamplePoints(int n, SMat* points)
{
    if (!m_pCrossLine) {
        return 0;
    }
    CBundleMorphism* morphism = surface::EnabledMorphism();
    for (int i = 0; i < n; ++i) {
        double p[3] = {0.0, 0.0, m_dZ};
        m_pCrossLine->GetPoint(SampleParam(i, n), p);
        // GetPoint is handed the whole array, so the height is set again before the transform
        // reads it.
        p[2] = m_dZ;
        if (morphism) {
            morphism->Transform(m_dZ, p);
        }
        points[i].Set(p);
    }
    return n;
}

} // namespace svgeom
