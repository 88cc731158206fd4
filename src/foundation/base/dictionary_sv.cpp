/*
 * Keeps an ordered list of named items, each with a type, a description and a value, and offers it
 * through an embedded interface object. Integers and flags share one integer field, and the getter
 * called decides how it is read, not the item's type. Both ways of adding look the name up first,
 * so names stay unique.
 */
#include "svgeom/foundation/base/dictionary_sv.h"

#include <algorithm>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNCREATE(DictionarySV, RefObj)

DictionarySV::DictionarySV() : m_xDictionary(this) {}

// Refuses a name already present and leaves that item alone; a new item starts at 0, which reads
// as false.
bool DictionarySV::AddItem(const CString& name, EItemType type, const CString& description)
{
    if (HasItem(name)) {
        return false;
    }
    m_items.push_back({name, type, description, 0});
    return true;
}

bool DictionarySV::HasItem(const CString& name) const
{
    return Find(name) != nullptr;
}

bool DictionarySV::GetItemInfo(int index, CString& name, EItemType& type, CString& description) const
{
    if (index < 0 || index >= GetCount()) {
        return false;
    }
    const Item& item = m_items[static_cast<std::size_t>(index)];
    name = item.name;
    type = item.type;
    description = item.description;
    return true;
}

// A new name is added; an existing item keeps its type and description, so this changes just the
// value even on an item made as a flag.
void DictionarySV::SetInt(const CString& name, std::int32_t value)
{
    FindOrAdd(name, eItemInt).value = value;
}

void DictionarySV::SetBool(const CString& name, bool value)
{
    FindOrAdd(name, eItemBool).value = value ? 1 : 0;
}

bool DictionarySV::GetInt(const CString& name, std::int32_t& value) const
{
    const Item* item = Find(name);
    if (!item) {
        return false;
    }
    value = item->value;
    return true;
}

bool DictionarySV::GetBool(const CString& name, bool& value) const
{
    const Item* item = Find(name);
    if (!item) {
        return false;
    }
    value = item->value != 0;
    return true;
}

// Tells a missing item from one that is false.
DictionarySV::EBool3 DictionarySV::GetBool3(const CString& name) const
{
    bool value = false;
    if (!GetBool(name, value)) {
        return eBool3Missing;
    }
    return value ? eBool3True : eBool3False;
}

HRESULT DictionarySV::QueryInterface(REFIID iid, void** out)
{
    if (out && (iid == IDictionarySV::kIid || iid == IUnknown::kIid)) {
        *out = static_cast<IDictionarySV*>(&m_xDictionary);
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

const DictionarySV::Item* DictionarySV::Find(const CString& name) const
{
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Item& item) { return item.name == name; });
    return it == m_items.end() ? nullptr : &*it;
}

// The reference holds only until the next item is added, which may move the whole list in memory.
DictionarySV::Item& DictionarySV::FindOrAdd(const CString& name, EItemType type)
{
    if (const Item* item = Find(name)) {
        // `Find` gives a const pointer; its distance from the start of the list leads to the
        // mutable item.
        return m_items[static_cast<std::size_t>(item - m_items.data())];
    }
    return m_items.emplace_back(Item{name, type, CString(), 0});
}

} // namespace svgeom
