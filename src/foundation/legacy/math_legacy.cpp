/*
 * Moves vectors, lines, planes, frames and scales between the math classes and the plain legacy
 * structs. The larger values are built from the smaller ones: each CopyTo ends in SMat::CopyTo for
 * its vectors, and SVScale hands its orientation on to that member's own Copy and CopyTo. Data
 * read in goes through the setters, so their checks and normalization apply.
 */
#include "svgeom/foundation/legacy/og_values.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/math/sv_scale.h"

// Conversions of the math values from and into the plain values of the legacy object model.

namespace svgeom {

void SMat::Copy(const OG::Vector& legacy)
{
    Set(legacy.v);
}

void SMat::CopyTo(OG::Vector& legacy) const
{
    GetDataCopy(legacy.v);
}

// The round trip keeps the direction but not its length: Set normalizes, so (0, 0, 2) comes back
// from CopyTo as (0, 0, 1). A zero direction leaves the line invalid.
void Lineal::Copy(const OG::Ray& legacy)
{
    Set(SMat(legacy.origin.v), SMat(legacy.direction.v));
}

void Lineal::CopyTo(OG::Ray& legacy) const
{
    GetOrigin().CopyTo(legacy.origin);
    GetDirection().CopyTo(legacy.direction);
}

void Plane::Copy(const OG::Plane& legacy)
{
    Set(SMat(legacy.origin.v), SMat(legacy.normal.v));
}

void Plane::CopyTo(OG::Plane& legacy) const
{
    GetOrigin().CopyTo(legacy.origin);
    GetNormal().CopyTo(legacy.normal);
}

void MFrame::Copy(const OG::Frame& legacy)
{
    SetOrigin(legacy.origin.v);
    for (int i = 0; i < 3; ++i) {
        SetAxis(i, SMat(legacy.axis[i].v));
    }
}

void MFrame::CopyTo(OG::Frame& legacy) const
{
    GetOrigin().CopyTo(legacy.origin);
    for (int i = 0; i < 3; ++i) {
        GetAxis(i).CopyTo(legacy.axis[i]);
    }
}

void SVScale::Copy(const OG::SVScale& legacy)
{
    SetFactors(legacy.factor[0], legacy.factor[1], legacy.factor[2]);
    m_orientation.Copy(legacy.orientation);
}

void SVScale::CopyTo(OG::SVScale& legacy) const
{
    for (int i = 0; i < 3; ++i) {
        legacy.factor[i] = m_factor[i];
    }
    m_orientation.CopyTo(legacy.orientation);
}

SVScale& SVScale::operator=(const OG::SVScale& legacy)
{
    Copy(legacy);
    return *this;
}

} // namespace svgeom
