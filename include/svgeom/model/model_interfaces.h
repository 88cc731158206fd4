#pragma once
/// `IModel` and `IModel2`: the general interfaces through which a host counts, reaches, adds,
/// joins, detaches and removes the sections and items of a model, names, saves and updates it.
/// Sections are handed out through the shared section id, items as `IItem`.

#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

struct IModel : IUnknown
{
    static constexpr GUID kIid = MakeGuid("6B0C8DF3-2B3E-47BC-B0C3-A882A7C033E7");
    /// The top-level sections.
    virtual HRESULT GetSectionCount(LONG* count) = 0;
    virtual HRESULT Save(char* path) = 0;
    virtual HRESULT GetSection(LONG index, IUnknown** out) = 0;
    virtual HRESULT Update() = 0;
    virtual HRESULT Reserved(LONG unused) = 0;
    /// The model's own items; sections and view points are not counted.
    virtual HRESULT GetItemCount(LONG* count) = 0;
    virtual HRESULT GetItem(LONG index, IUnknown** out) = 0;

protected:
    ~IModel() = default;
};

/// The search key of `IModel2::FindItem`: four words, of which only the third and fourth are read.
struct ModelFindKey
{
    std::int32_t m_nWord[4] = {};
};

struct IModel2 : IUnknown
{
    static constexpr GUID kIid = MakeGuid("DF1A18A9-BCB4-4789-AD84-9D4BB415FA04");
    virtual HRESULT GetCurSection(IUnknown** out) = 0;
    /// Null makes no section current.
    virtual HRESULT SetCurSection(IUnknown* section) = 0;
    virtual HRESULT RemoveAll() = 0;
    virtual HRESULT Add(IUnknown* section) = 0;
    /// The first section, in tree order, that is not empty.
    virtual HRESULT FindItem(const ModelFindKey* key, IUnknown** out) = 0;
    virtual HRESULT AddNewItem(LONG type, IUnknown** out) = 0;
    virtual HRESULT Display(IUnknown* object, VARIANT_BOOL flag, IUnknown** out) = 0;
    virtual HRESULT Remove(IUnknown* item) = 0;
    /// An entry of the model's own items.
    virtual HRESULT GetSect(LONG index, IUnknown** out) = 0;
    virtual HRESULT FindSection(IUnknown* section, VARIANT_BOOL deep, LONG* index) = 0;
    virtual HRESULT Detach(IUnknown* item) = 0;
    virtual HRESULT JoinCurSection(IUnknown* section, VARIANT_BOOL flag) = 0;
    virtual HRESULT JoinToCur(IUnknown* item, VARIANT_BOOL flag) = 0;
    /// A copy of the section, or of the current section when the argument names none.
    virtual HRESULT AddCopy(IUnknown* section, IUnknown** out) = 0;
    /// Deletes every section or item of `type`, nested ones with `flag`; the number deleted.
    virtual HRESULT DeleteAll(LONG type, VARIANT_BOOL flag, LONG* count) = 0;
    virtual HRESULT GetName(BSTR* name) = 0;
    virtual HRESULT SetName(char* name) = 0;
    /// A section joins the top level and becomes current; any other item joins the items.
    virtual HRESULT AddItem(IUnknown* item) = 0;

protected:
    ~IModel2() = default;
};

} // namespace svgeom
