/*
 * Samples n evenly spaced points along an axial line, or along a cross-section line at height m_dZ
 * that is then moved by the bundle morphism if one is enabled. The line must be set before
 * sampling, since it is used without a check, and the caller supplies room for n points.
 */
#include "svgeom/surface/mapping1d.h"

#include "current_morphism.h"
#include "svgeom/axial/bundle_morphism.h"
#include "svgeom/foundation/geo2d/cm_line.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/surface/ln_point.h"

namespace svgeom {

namespace {

/// The parameter of point i of n evenly spaced from 0 to 1.
double SampleParam(int i, int n)
{
    // n = 3 gives 0, 0.5 and 1, while n = 1 gives 0 instead of dividing by zero.
    return n > 1 ? i / static_cast<double>(n - 1) : 0.0;
}

} // namespace

int CMapping1DAxi::SamplePoints(int n, SMat* points)
{
    for (int i = 0; i < n; ++i) {
        m_pLine->GetPointAt(SampleParam(i, n), points[i]);
    }
    return n;
}

CMapping1DCross::CMapping1DCross() = default;

CMapping1DCross::~CMapping1DCross() = default;

void CMapping1DCross::SetCrossLine(std::unique_ptr<CMLine> line)
{
    m_pCrossLine = std::move(line);
}

int CMapping1DCross::SamplePoints(int n, SMat* points)
{
    CBundleMorphism* morphism = surface::EnabledMorphism();
    for (int i = 0; i < n; ++i) {
        double p[3] = {0.0, 0.0, m_dZ};
        m_pCrossLine->GetPoint(SampleParam(i, n), p);
        p[2] = m_dZ;
        if (morphism) {
            morphism->Transform(m_dZ, p);
        }
        points[i].Set(p);
    }
    return n;
}

} // namespace svgeom
