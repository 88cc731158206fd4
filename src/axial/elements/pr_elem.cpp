/*
 * Gives profile elements their shared base: reference counting, storage and neutral answers that a
 * derived element can replace. The defaults restrict nothing and offer no profiles. An element
 * refers to its bundle by plain pointer, and copying passes on that pointer, so source and copy
 * work on the same bundle.
 */
#include "svgeom/axial/elements/pr_elem.h"

#include "svgeom/axial/axial_schema.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CPrElem, Elemt, kAxialSchema)

namespace {

constexpr const char* kClassNameLine = "CPrLine";
constexpr const char* kClassNameArc = "CPrArc";
/// The limits of a range that admits every value.
constexpr double kFullRangeMin = -1e307;
constexpr double kFullRangeMax = 1e307;

} // namespace

int CPrElem::Release()
{
    // The count is kept in a local because the object, and m_nRefCount with it, may be gone after
    // DeleteObject.
    const int count = --m_nRefCount;
    if (count == 0) {
        DeleteObject();
    }
    return count;
}

void CPrElem::GetRangeAt(double /*s*/, const CProfile* /*profile*/, RangeR1& range) const
{
    range.Set(kFullRangeMin, kFullRangeMax);
}

bool CPrElem::GetCrossection(double /*s*/, Elemt& /*element*/) const
{
    return true;
}

void CPrElem::CompileProfiles(CProfileArray* profiles)
{
    // The base has no profiles to list, so it just empties the array; a null array is accepted.
    if (profiles) {
        profiles->RemoveAll();
    }
}

void CPrElem::Serialize(CArchive& ar)
{
    Elemt::Serialize(ar);
}

bool CPrElem::IsValidMemoryObject() const
{
    // A count above the plausible limit suggests that the memory does not hold a live element.
    return m_nRefCount <= kMaxPlausibleRefCount && Elemt::IsValidMemoryObject();
}

bool CPrElem::Copy(const Elemt* src)
{
    if (src && src->IsKindOf(RUNTIME_CLASS(CPrElem))) {
        m_pBundle = static_cast<const CPrElem*>(src)->m_pBundle;
    }
    return false;
}

int CPrElem::SetCrossectionAt(double /*s*/, const Elemt* /*element*/)
{
    return 0;
}

const char* CPrElem::GetClassName(ELineElemType type)
{
    return type == eLineElemArc ? kClassNameArc : kClassNameLine;
}

CPrElem* CPrElem::Get3DElem(const Elemt* element)
{
    // The cast is unchecked: the element's data must hold a CPrElem pointer. A null element gives
    // null.
    return element ? reinterpret_cast<CPrElem*>(element->GetData()) : nullptr;
}

CArchive& operator>>(CArchive& ar, CPrElem*& element)
{
    element = ar.ReadObjectOf<CPrElem>();
    return ar;
}

} // namespace svgeom
