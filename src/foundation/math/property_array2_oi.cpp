/*
 * Wraps a property array in a counted object that forwards each array call unchanged. Callers hold
 * the member m_xPropertyArray, whose methods reach the wrapped array through m_pOwner. The wrapper
 * keeps one reference on that array from its constructor to its destructor.
 */
#include "svgeom/foundation/math/property_array2_oi.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(PropertyArray2OI, RefObj)

PropertyArray2OI::PropertyArray2OI(IPropertyArrayStd* inner) : m_pInner(inner)
{
    // The pointer is used unchecked, so it must not be null; Create turns null away beforehand.
    m_pInner->AddRef();
}

PropertyArray2OI::~PropertyArray2OI()
{
    m_pInner->Release();
}

HRESULT PropertyArray2OI::Create(IPropertyArrayStd* inner, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (!inner) {
        *out = nullptr;
        return status::kBadArgument;
    }
    return HandOutNew(new PropertyArray2OI(inner), kIidPropertyArrayWrapper, out);
}

HRESULT PropertyArray2OI::QueryInterface(REFIID iid, void** out)
{
    // All three ids, IUnknown among them, yield the same pointer, as COM requires for comparing
    // identities. Other ids and a null out go to the base class.
    if (out && (iid == kIidPropertyArrayWrapper || iid == kIidPropertyArray || iid == IUnknown::kIid)) {
        *out = static_cast<IPropertyArrayStd*>(&m_xPropertyArray);
        // This reference belongs to the caller, who has to release it.
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

HRESULT PropertyArray2OI::XPropertyArray::GetCount(LONG* count)
{
    return m_pOwner->m_pInner->GetCount(count);
}

HRESULT PropertyArray2OI::XPropertyArray::GetProperty(const char* name, IUnknown** value)
{
    return m_pOwner->m_pInner->GetProperty(name, value);
}

HRESULT PropertyArray2OI::XPropertyArray::GetName(LONG index, char* name)
{
    return m_pOwner->m_pInner->GetName(index, name);
}

HRESULT PropertyArray2OI::XPropertyArray::SetProperty(const char* name, IUnknown* value)
{
    return m_pOwner->m_pInner->SetProperty(name, value);
}

} // namespace svgeom
