#include "svgeom/sections/symmetry/symmetry.h"

#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/math/mframe.h"

#include <cstring>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(Symmetry, Elemt, 19 | CRuntimeClass::kVersionableSchema)

Symmetry::Symmetry() = default;

Symmetry::Symmetry(const Symmetry& other)
    : Elemt(other), m_bVisible(other.m_bVisible), m_bReversing(other.m_bReversing), m_bEnabled(other.m_bEnabled),
      m_bIncludeChildren(other.m_bIncludeChildren), m_nRepeat(other.m_nRepeat), m_bIgnoreRepeat(other.m_bIgnoreRepeat),
      m_pOwner(other.m_pOwner), m_nRefCount(other.m_nRefCount)
{}

Symmetry& Symmetry::operator=(const Symmetry& other)
{
    Elemt::operator=(other);
    m_bVisible = other.m_bVisible;
    m_bReversing = other.m_bReversing;
    m_bEnabled = other.m_bEnabled;
    m_bIncludeChildren = other.m_bIncludeChildren;
    m_nRepeat = other.m_nRepeat;
    m_bIgnoreRepeat = other.m_bIgnoreRepeat;
    m_pOwner = other.m_pOwner;
    m_nRefCount = other.m_nRefCount;
    return *this;
}

ULONG Symmetry::Release()
{
    const ULONG left = --m_nRefCount;
    if (left == 0) {
        delete this;
    }
    return left;
}

void* Symmetry::GetSymmetryInterface()
{
    return StateBaseLib::IsNet() ? static_cast<void*>(static_cast<ISymmetryNet*>(&m_xSymmetryNet))
                                 : static_cast<void*>(static_cast<ISymmetryStd*>(&m_xSymmetry));
}

HRESULT Symmetry::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == ISymmetryStd::kIid || iid == IUnknown::kIid || iid == kIidSymmetryAlias) {
        *out = GetSymmetryInterface();
    } else if (iid == kIidObjectPointer) {
        // Unlike sections and items, a symmetry adds a reference for its object pointer.
        *out = static_cast<CObject*>(this);
    } else {
        *out = nullptr;
        return status::kNoInterface;
    }
    AddRef();
    return status::kOk;
}

bool Symmetry::SetRepeat(int repeat)
{
    if (repeat < 0) {
        return false;
    }
    const bool changed = repeat != m_nRepeat;
    if (changed) {
        SetModifiedFlag(true);
        NotifyEdit(kLevelStructure);
    }
    m_nRepeat = repeat;
    return changed;
}

void Symmetry::Apply(MFrame&)
{
    NotifyOwner(kLevelContent);
}

void Symmetry::GetInstanceFrame(int, MFrame&) {}

void Symmetry::GetType(char*) const {}

void Symmetry::Translate(const SMat&) {}

void Symmetry::ToPower(double) {}

void Symmetry::TransformVect(SMat&) {}

void Symmetry::Move(SMat&) {}

void Symmetry::WriteTypeName(const char* kind, char* name)
{
    std::strncpy(name, kind, kTypeNameSize - 1);
    name[kTypeNameSize - 1] = '\0';
}

bool Symmetry::SetIncludeChildren(int include)
{
    const bool value = include != 0;
    const bool changed = value != m_bIncludeChildren;
    m_bIncludeChildren = value;
    return changed;
}

bool Symmetry::SetIgnoreRepeat(bool ignore)
{
    const bool previous = m_bIgnoreRepeat;
    m_bIgnoreRepeat = ignore;
    return previous;
}

void Symmetry::Copy(const Symmetry& src)
{
    m_nRepeat = src.m_nRepeat;
    m_bReversing = src.m_bReversing;
    m_bVisible = src.m_bVisible;
    m_bEnabled = src.m_bEnabled;
    m_bIgnoreRepeat = src.m_bIgnoreRepeat;
    m_bIncludeChildren = src.m_bIncludeChildren;
    m_pOwner = src.m_pOwner;
}

} // namespace svgeom
