#pragma once
/// `SurfacePointArray`: an ordered, reference-counted array of surface points — a polyline drawn
/// on the sections of a model (a picked path, a cut, a measured line). The array refers to its
/// points: destroying it deletes none; `ClearArr`, `ClearRange` and `Delete` do. Each point's
/// data word is at the array's disposal.

#include "surface_point.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/containers/ptr_array2.h"
#include "svgeom/foundation/platform/types.h"

#include <vector>

namespace svgeom {

class Model;
class SampledLine;
class Section;
class Segment;

class SurfacePointArray : public TWPtrArray2<SurfacePoint>, public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(SurfacePointArray)
public:
    /// Consecutive points nearer than this make the array invalid.
    static constexpr double kMinSpacing = 1e2 * 1e-10;
    /// The distance answered where no neighbourhood can be built.
    static constexpr double kNoDistance = 1e307;
    /// Proxy distances at or above this are ignored when comparing arrays.
    static constexpr double kIgnoredDistance = 1e306;
    /// The data word of a point that `SetPoint` moved by at most its tolerance.
    static constexpr DWORD kWithinTolerance = 1;

    SurfacePointArray() = default;
    explicit SurfacePointArray(int n) { Create(n); }
    ~SurfacePointArray() override = default;

    /// A new point for the array; a derived array gives richer ones.
    virtual SurfacePoint* NewPoint() const { return new SurfacePoint(); }

    /// Grows or shrinks to n entries; each new entry gets a new point.
    void Create(int n);
    SurfacePoint* AddCopy(const SurfacePoint& p);
    SurfacePoint* AddCopy(const SMat& v);
    /// Null, adding nothing, when p lies closer than tol to the last point.
    SurfacePoint* AddCopyCheckDuplicate(const SurfacePoint& p, double tol);
    SurfacePoint* InsertNewAt(int i, const SMat& v);
    /// Copies src's points first to last (−1: src's last) into entries from dst on.
    void Copy(const SurfacePointArray& src, int dst, int first, int last);
    /// One new point at each position.
    void Copy(const CArray<SMat>& pts);
    /// As `Copy`, but the entries share src's point objects.
    void CopyRefs(const SurfacePointArray& src, int dst, int first, int last);
    /// Copies src's points first to last into the same indices; both negative: all of src. A last
    /// past src's end throws `CInvalidArgException` before anything changes.
    void Replicate(const SurfacePointArray& src, int first, int last);
    SurfacePoint* SetPoint(int i, const SurfacePoint& p, double tol);
    SurfacePoint* SetPoint(int i, const SMat& v);
    SurfacePoint* SetPointWithData(int i, const SurfacePoint& p, DWORD data);
    /// Copies p into points first to first + count − 1; the caller owns the returned backup. A range
    /// past the end throws `CInvalidArgException` before anything changes.
    SurfacePointArray* SetPointPush(int first, const SurfacePoint& p, int count);
    /// Copies of points first to first + count − 1; null for a bad count; a range past the end
    /// throws `CInvalidArgException`.
    SurfacePointArray* Createbackup(int first, int count) const;
    bool ModifyPoint(int i, const SMat& v);
    /// Removes the entries from i on without deleting their points.
    void RemoveAllAt(int i);
    /// Deletes every point, then the array.
    void Delete();
    void SetData(int i, DWORD data);
    /// Tags points first to size − keep − 1.
    void SetDataAll(int first, int keep, DWORD data);
    int FindData(DWORD data) const;

    /// Point i's stored position.
    const SMat& Pt(int i) const { return GetAt(i)->pt(); }
    /// Point i's global position.
    SMat operator()(int i) const { return GetAt(i)->Pt(); }
    void GetGlob(int i, SMat& v) const { GetAt(i)->GetGlob(v); }
    SurfacePoint* GetLast() const { return IsEmpty() ? nullptr : GetAt(GetSize() - 1); }
    /// The blend of points ⌊t⌋ and ⌊t⌋ + 1 at t − ⌊t⌋; the last index gives the last point.
    void GetAtPosn(double t, SMat& v) const;
    double GetChordLength() const;
    double GetLength(int first, int last) const;
    double Dist(int i, int j) const;
    bool GetSegment(int i, Segment& s) const;
    double GetTurnAngle(int i) const;
    /// The model of the first point of an array of model points; null otherwise.
    Model* GetModel() const;
    bool IsInitOK(bool unused) const;
    bool IsOnSurface(int i) const { return GetAt(i)->IsOnSurface(); }
    bool IsOnSurface(int first, bool skipLast) const;
    bool IsAnyOnSurface(int first) const;
    bool IsValid() const;

    /// The global positions of points first to last; false when first > last.
    bool CopyTo(CArray<SMat>& out, int first, int last) const;
    /// The global positions moved by offset along the surface normal, as the line's points.
    void CopyTo(double offset, SampledLine* line) const;
    /// A debug section of the array's global positions; the caller owns it.
    Section* CreateDump() const;

    /// The distance from q to the polyline through points i − 2 to i + 2.
    double DistProxy(int i, const SMat& q) const;
    double DistMinMaxAssymetric(const SurfacePointArray& other) const;
    double Dist(const SurfacePointArray& other) const;

    void Pr() const;

private:
    /// Grows to n entries when smaller.
    void GrowTo(int n);
    /// The last index for a range end of −1.
    int LastIndex(int last, const SurfacePointArray& src) const { return last < 0 ? src.GetSize() - 1 : last; }
    /// Throws `CInvalidArgException` unless entries first to first + count − 1 exist in a.
    static void CheckRange(const SurfacePointArray& a, int first, int count);
};

} // namespace svgeom
