#include "svgeom/foundation/platform/archive.h"

#include "svgeom/foundation/math/mframe.h"

#include <cmath>

namespace svgeom {

namespace {

void WriteVector(CArchive& ar, const SMat& v)
{
    ar << v[0] << v[1] << v[2];
}

SMat ReadVector(CArchive& ar)
{
    double x = 0;
    double y = 0;
    double z = 0;
    ar >> x >> y >> z;
    return SMat(x, y, z);
}

bool IsFinite(const SMat& v)
{
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

/// Two unit axes at a right angle, within the geometric tolerance.
bool IsOrthonormalPair(const SMat& a, const SMat& b)
{
    return std::abs(a.Norm() - 1.0) <= kGeomTol && std::abs(b.Norm() - 1.0) <= kGeomTol &&
           std::abs(a.Prod(b)) <= kGeomTol;
}

} // namespace

void MFrame::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteVector(ar, GetOrigin());
        WriteVector(ar, GetAxis(0));
        WriteVector(ar, GetAxis(1));
        return;
    }
    const SMat origin = ReadVector(ar);
    const SMat axis0 = ReadVector(ar);
    const SMat axis1 = ReadVector(ar);
    if (!IsFinite(origin) || !IsFinite(axis0) || !IsFinite(axis1)) {
        throw CArchiveException(CArchiveException::genericException,
                                "archive: a frame with values that are no numbers");
    }
    MFrame read;
    read.SetOrigin(origin);
    read.SetAxis(0, axis0);
    read.SetAxis(1, axis1);
    if (IsOrthonormalPair(axis0, axis1)) {
        // Axes that were stored orthonormal are kept as they are, so that saving again gives the
        // same bytes.
        SMat axis2;
        read.SetAxis(2, axis2.CrossProd(axis0, axis1));
    } else if (!read.Init(2, /*bRightHanded=*/true)) {
        throw CArchiveException(CArchiveException::genericException, "archive: a frame whose axes are collinear");
    }
    Copy(read);
}

} // namespace svgeom
