#include "svgeom/foundation/geo2d/elemt.h"

#include "svgeom/foundation/base/pcex_base.h"

#include <bit>
#include <cstring>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(Elemt, SVObject)

namespace {

/// A reference tag, the schema word and the name length word of a new class record.
constexpr std::size_t kClassRecordOverhead = 6;
/// The tag of a null reference.
constexpr std::size_t kNullReferenceSize = 2;

} // namespace

void Elemt::PersistXML(PCExBase& pc)
{
    pc.PersistDWORD("EF", m_dwFlags);
    pc.PersistBool("Sel", m_bSelected);
}

bool Elemt::IsValidMemoryObject() const
{
    return m_bInit <= 1 && IsValidVar(m_bModified) && IsValidVar(m_bSelected);
}

void Elemt::DiscardModified()
{
    if (IsModified()) {
        Discard();
    }
}

void Elemt::PopModified(bool clear)
{
    if (IsModified()) {
        Pop();
    }
    if (clear) {
        SetModifiedFlag(false);
    }
}

void Elemt::PushPrimary()
{
    if (GetStackCount() == 0) {
        Push();
    }
}

void Elemt::CopyTo(Elemt* dst) const
{
    if (dst && dst != this) {
        dst->Elemt::Copy(this);
    }
}

bool Elemt::Copy(const Elemt* src)
{
    if (!src) {
        return false;
    }
    if (src != this) {
        Elemt::operator=(*src);
    }
    return true;
}

bool Elemt::Init()
{
    m_bInit = 1;
    return true;
}

bool Elemt::SetSelected(bool selected)
{
    if (m_bSelected == selected) {
        return false;
    }
    m_bSelected = selected;
    return true;
}

bool Elemt::GetFlag(int index) const
{
    if (index < 0 || index >= kFlagCount) {
        return false;
    }
    return (m_dwFlags >> index) & 1U;
}

void Elemt::SetFlag(int index, bool value)
{
    if (index < 0 || index >= kFlagCount) {
        return;
    }
    const DWORD bit = DWORD{1} << index;
    m_dwFlags = value ? (m_dwFlags | bit) : (m_dwFlags & ~bit);
}

float Elemt::GetDataFloat() const
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(m_dwData));
}

void Elemt::SetDataFloat(float value)
{
    m_dwData = std::bit_cast<std::uint32_t>(value);
}

std::unique_ptr<Elemt> Elemt::ChangeClass(const Elemt* old, const CRuntimeClass* record)
{
    if (!old || !record || !record->IsDerivedFrom(RUNTIME_CLASS(Elemt))) {
        return nullptr;
    }
    std::unique_ptr<CObject> created(record->CreateObject());
    if (!created) {
        return nullptr;
    }
    std::unique_ptr<Elemt> element(static_cast<Elemt*>(created.release()));
    element->CopyObject(old);
    return element;
}

std::unique_ptr<Elemt> Elemt::Upgrade(const Elemt* old, const Elemt* model)
{
    return model ? ChangeClass(old, model->GetRuntimeClass()) : nullptr;
}

std::size_t Elemt::GetStorageClassSize(const CObject* object)
{
    if (!object) {
        return kNullReferenceSize;
    }
    return kClassRecordOverhead + std::strlen(object->GetRuntimeClass()->m_lpszClassName);
}

bool Elemt::IsValidVar(const bool& value)
{
    unsigned char byte = 0;
    std::memcpy(&byte, &value, 1);
    return byte <= 1;
}

} // namespace svgeom
