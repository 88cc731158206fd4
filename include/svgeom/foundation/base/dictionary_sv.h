#pragma once
/// A property dictionary: named items, each with a type, a description and a value, kept in the
/// order they were added. Hosts reach it through its interface and read it through the object
/// behind that interface.

#include "ref_obj.h"

#include <cstdint>
#include <vector>

namespace svgeom {

/// The interface by which a property dictionary is handed to a host.
struct IDictionarySV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("4DC98E26-A609-4861-85C5-31E7EA4823C5");

protected:
    ~IDictionarySV() = default;
};

class DictionarySV : public RefObj
{
    SVGEOM_DECLARE_DYNCREATE(DictionarySV)
public:
    /// The type of an item's value.
    enum EItemType : std::int32_t
    {
        eItemInt = 1,
        eItemBool = 3,
    };
    /// The tri-state reading of a boolean.
    enum EBool3 : std::int32_t
    {
        eBool3Missing = -1,
        eBool3False = 0,
        eBool3True = 1,
    };

    DictionarySV();
    ~DictionarySV() override = default;

    /// Adds an item with value 0; false when the name is taken (the item stays as it was).
    bool AddItem(const CString& name, EItemType type, const CString& description);
    bool HasItem(const CString& name) const;
    int GetCount() const { return static_cast<int>(m_items.size()); }
    /// The name, type and description of the i-th item; false outside the dictionary.
    bool GetItemInfo(int index, CString& name, EItemType& type, CString& description) const;

    /// Stores a value; an item not there yet is added with an empty description.
    void SetInt(const CString& name, std::int32_t value);
    void SetBool(const CString& name, bool value);
    /// False, leaving `value` untouched, when there is no such item. An integer reads as a
    /// boolean (non-zero is true) and a boolean as 0 or 1.
    bool GetInt(const CString& name, std::int32_t& value) const;
    bool GetBool(const CString& name, bool& value) const;
    EBool3 GetBool3(const CString& name) const;

    /// Answers `IDictionarySV` and `IUnknown` with its part, adding a reference.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    struct Item
    {
        CString name;
        EItemType type;
        CString description;
        std::int32_t value;
    };
    const Item* Find(const CString& name) const;
    Item& FindOrAdd(const CString& name, EItemType type);

    class XDictionary : public InterfacePart<DictionarySV, IDictionarySV>
    {
    public:
        using InterfacePart::InterfacePart;
    };
    friend class InterfacePart<DictionarySV, IDictionarySV>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    std::vector<Item> m_items;
    XDictionary m_xDictionary;
};

} // namespace svgeom
