// Filling and editing an array of surface points.

#include "svgeom/surface/points/surface_point_array.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <algorithm>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(SurfacePointArray, RefObj)

void SurfacePointArray::Create(int n)
{
    const int old = GetSize();
    SetSize(n);
    // Only the slots past the old end get new points; when n is not larger than the old size the
    // loop does nothing.
    for (int i = old; i < n; ++i) {
        SetAt(i, NewPoint());
    }
}

void SurfacePointArray::GrowTo(int n)
{
    if (GetSize() < n) {
        Create(n);
    }
}

SurfacePoint* SurfacePointArray::AddCopy(const SurfacePoint& p)
{
    SurfacePoint* point = NewPoint();
    point->Copy(p);
    Add(point);
    return point;
}

SurfacePoint* SurfacePointArray::AddCopy(const SMat& v)
{
    SurfacePoint* point = NewPoint();
    point->CopyPoint(v);
    Add(point);
    return point;
}

// Returns null when the point is refused. Only the last entry is compared, so a point may still
// repeat an earlier one, and a tolerance of zero refuses nothing.
SurfacePoint* SurfacePointArray::AddCopyCheckDuplicate(const SurfacePoint& p, double tol)
{
    const SurfacePoint* last = GetLast();
    if (last && last->Dist(&p) < tol) {
        return nullptr;
    }
    return AddCopy(p);
}

SurfacePoint* SurfacePointArray::InsertNewAt(int i, const SMat& v)
{
    SurfacePoint* point = NewPoint();
    point->CopyPoint(v);
    InsertAt(i, point, 1);
    return point;
}

void SurfacePointArray::Copy(const SurfacePointArray& src, int dst, int first, int last)
{
    // The range includes last: first 1 and last 3 give 3 points, and with dst 2 the array must
    // hold at least 5.
    const int count = LastIndex(last, src) - first + 1;
    GrowTo(dst + count);
    for (int k = 0; k < count; ++k) {
        // Writes into the points already here, so pointers to them stay good and see the new
        // values.
        GetAt(dst + k)->Copy(*src.GetAt(first + k));
    }
}

void SurfacePointArray::Copy(const CArray<SMat>& pts)
{
    SetSize(static_cast<int>(pts.size()));
    for (int i = 0; i < GetSize(); ++i) {
        SurfacePoint* point = NewPoint();
        point->pt() = pts[static_cast<std::size_t>(i)];
        SetAt(i, point);
    }
}

// Places src's own point objects here instead of copies, so a change made through one array shows
// in the other. Growing with SetSize alone avoids making points that the loop would replace at
// once.
void SurfacePointArray::CopyRefs(const SurfacePointArray& src, int dst, int first, int last)
{
    const int count = LastIndex(last, src) - first + 1;
    if (GetSize() < dst + count) {
        SetSize(dst + count);
    }
    for (int k = 0; k < count; ++k) {
        SetAt(dst + k, src.GetAt(first + k));
    }
}

void SurfacePointArray::CheckRange(const SurfacePointArray& a, int first, int count)
{
    // Comparing with the size minus count avoids overflow in first + count. With 5 entries, first
    // 3 and count 3 give 3 > 2 and throw; first 2 passes.
    if (first < 0 || count < 0 || first > a.GetSize() - count) {
        throw CInvalidArgException("array index out of range");
    }
}

// Two negative bounds copy the whole of src; otherwise the range lands at the same indexes here.
// With 2 entries here, first 4 and last 5, the array grows to 6, entries 2 and 3 get fresh points
// and 4 and 5 are copies. src must be another array, because entries here are cleared before src
// is read.
void SurfacePointArray::Replicate(const SurfacePointArray& src, int first, int last)
{
    if (first < 0 && last < 0) {
        ClearArr();
        for (int i = 0; i < src.GetSize(); ++i) {
            AddCopy(*src.GetAt(i));
        }
        return;
    }
    first = std::max(first, 0);
    last = LastIndex(last, src);
    if (first > last) {
        return;
    }
    // A range past src's end is refused before any point of this array goes.
    CheckRange(src, first, last - first + 1);
    ClearRange(first, last);
    const int old = GetSize();
    SetSize(std::max(old, last + 1));
    // Entries between the old end and the copied range get points of their own, so that no
    // entry of the array is left empty.
    for (int i = old; i < first; ++i) {
        SetAt(i, NewPoint());
    }
    for (int i = first; i <= last; ++i) {
        SurfacePoint* point = NewPoint();
        point->Copy(*src.GetAt(i));
        SetAt(i, point);
    }
}

SurfacePoint* SurfacePointArray::SetPoint(int i, const SurfacePoint& p, double tol)
{
    // An index at or past the end appends one point at the end, whatever its value, with its data
    // set to 0.
    if (i >= GetSize()) {
        SurfacePoint* point = AddCopy(p);
        point->SetData(0);
        return point;
    }
    SurfacePoint* point = GetAt(i);
    // Measured before the copy overwrites the old position; the data word then tells whether the
    // point stayed within tol.
    const bool within = point->pt().DistMax(p.pt()) <= tol;
    point->Copy(p);
    point->SetData(within ? kWithinTolerance : 0);
    return point;
}

SurfacePoint* SurfacePointArray::SetPoint(int i, const SMat& v)
{
    SurfacePoint* point = GetAt(i);
    point->SetGlob(v);
    return point;
}

SurfacePoint* SurfacePointArray::SetPointWithData(int i, const SurfacePoint& p, DWORD data)
{
    SurfacePoint* point = i >= GetSize() ? AddCopy(p) : GetAt(i);
    point->Copy(p);
    point->SetData(data);
    return point;
}

// Overwrites count points with p and returns copies of their former values in a new array that the
// caller owns. Null means that nothing was changed.
SurfacePointArray* SurfacePointArray::SetPointPush(int first, const SurfacePoint& p, int count)
{
    if (IsEmpty() || count <= 0) {
        return nullptr;
    }
    CheckRange(*this, first, count);
    auto* backup = new SurfacePointArray;
    for (int k = 0; k < count; ++k) {
        SurfacePoint* point = GetAt(first + k);
        backup->AddCopy(*point);
        point->Copy(p);
    }
    return backup;
}

SurfacePointArray* SurfacePointArray::Createbackup(int first, int count) const
{
    // An empty array or an unusable count gives null, but a count that fits with a first that does
    // not makes CheckRange throw.
    if (IsEmpty() || count < 1 || count > GetSize()) {
        return nullptr;
    }
    CheckRange(*this, first, count);
    auto* backup = new SurfacePointArray;
    for (int k = 0; k < count; ++k) {
        backup->AddCopy(*GetAt(first + k));
    }
    return backup;
}

// False means either that i is out of range or that the point was already at v.
bool SurfacePointArray::ModifyPoint(int i, const SMat& v)
{
    SurfacePoint* point = i >= 0 && i < GetSize() ? GetAt(i) : nullptr;
    return point && point->Modify(v);
}

// Removes entry i and everything after it, leaving i entries.
void SurfacePointArray::RemoveAllAt(int i)
{
    if (i >= 0 && i < GetSize()) {
        RemoveAt(i, GetSize() - i);
    }
}

// Destroys the array object itself, so it must have been made with new and must not be touched
// afterwards.
void SurfacePointArray::Delete()
{
    ClearArr();
    delete this;
}

void SurfacePointArray::SetData(int i, DWORD data)
{
    if (i >= 0 && i < GetSize()) {
        GetAt(i)->SetData(data);
    }
}

// The last keep entries are spared: with 10 entries, first 2 and keep 3, indexes 2 to 6 are set.
// SetData skips a negative index.
void SurfacePointArray::SetDataAll(int first, int keep, DWORD data)
{
    if (keep < 0) {
        return;
    }
    for (int i = first; i < GetSize() - keep; ++i) {
        SetData(i, data);
    }
}

// Returns the first match, or -1 when there is none.
int SurfacePointArray::FindData(DWORD data) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetAt(i)->GetData() == data) {
            return i;
        }
    }
    return -1;
}

} // namespace svgeom
