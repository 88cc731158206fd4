/*
 * Moves vectors, lines and plane equations through an archive as bare doubles, with one routine
 * for both directions chosen by the archive's mode. These routines add no tag or count, so data
 * must be read back as the same types in the same order.
 */
#include "svgeom/foundation/math/mat_writer.h"

#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

namespace {

constexpr std::size_t kVectorSize = 3 * sizeof(double);

} // namespace

void MatWriter::Serialize(CArchive& ar, SMat& v)
{
    for (int i = 0; i < 3; ++i) {
        if (ar.IsStoring()) {
            ar << v[i];
        } else {
            ar >> v[i];
        }
    }
}

void MatWriter::Serialize(CArchive& ar, Lineal& line)
{
    // When storing, these copies are what gets written; when loading, they are only places to read
    // into, and the line changes after both have been read.
    SMat point = line.GetOrigin();
    SMat direction = line.GetDirection();
    Serialize(ar, point);
    Serialize(ar, direction);
    if (ar.IsLoading()) {
        line.SetOrigin(point);
        line.SetDirection(direction);
    }
}

void MatWriter::Serialize(CArchive& ar, PlaneEqn& plane)
{
    for (double& coefficient : plane.m_abcd) {
        if (ar.IsStoring()) {
            ar << coefficient;
        } else {
            ar >> coefficient;
        }
    }
}

std::size_t MatWriter::GetStorageSize(int type)
{
    switch (type) {
    case eVector:
        return kVectorSize;
    case eLine:
        return 2 * kVectorSize;
    // Three vectors match what MFrame::Serialize writes: the origin and axes 0 and 1, with axis 2
    // derived on reading.
    case eFrame:
        return 3 * kVectorSize;
    case ePlaneEquation:
        return 4 * sizeof(double);
    default:
        return 0;
    }
}

} // namespace svgeom
