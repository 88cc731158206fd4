#pragma once
/// A section's list of symmetries, in the order in which they are expanded. The list holds one
/// reference on each entry; its own lifetime is its section's, so reference counting never
/// destroys it.

#include "svgeom/core/interface_array.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/platform/ptr_array.h"
#include "symmetry.h"
#include "symmetry_interfaces.h"

#include <cstddef>

namespace svgeom {

class CArchive;
class PC;
class Section;
class SMat;
namespace OG {
class Symmetries;
} // namespace OG

/// As a filter of `Symmetries::GetCount`, an `ETri` asks for either state (`eTriAny`), a set
/// flag, or (any other value) a clear one.
constexpr ETri eTriAny = eTriUndef;

class Symmetries : public CTypedPtrArray<CObArray, Symmetry*>
{
public:
    Symmetries() = default;
    Symmetries(const Symmetries&) = delete;
    Symmetries& operator=(const Symmetries&) = delete;
    /// Releases every entry.
    ~Symmetries() override;

    /// A new symmetry of `kind` (1 axial, 2 mirror, 3 translation) attached to the owner, inserted
    /// before `index` (a negative index appends); the list holds its reference. Null for another
    /// kind, with nothing changed.
    Symmetry* AddNew(int kind, int index);
    /// A new symmetry of `kind` (1 axial, 2 mirror, 3 translation) with one reference; null for
    /// another kind.
    static Symmetry* CreateSymmetry(int kind);
    /// Empties the list and fills it with replicas of `src`'s entries, attached to this list's owner.
    void Copy(const Symmetries& src);
    /// Empties the list and appends `Symmetry::Create` of each legacy entry, attached to the
    /// owner; an entry of an unknown kind ends the conversion.
    void Copy(OG::Symmetries& legacy);
    /// Appends each symmetry's legacy clone to the legacy list; a symmetry without a legacy form
    /// ends the conversion.
    void CopyTo(OG::Symmetries& legacy) const;
    /// Takes entry `index` out of the list and releases it. Every symmetry that the list lets go
    /// forgets the list's section as its owner, so that one a host still holds tells it nothing.
    void RemoveEntry(int index);
    /// Releases every entry and empties the list.
    void RemoveAllEntries();
    /// Replaces entry `index` with `symmetry`, adopting the caller's reference and releasing the
    /// former entry.
    void ReplaceEntry(int index, Symmetry* symmetry);

    /// The entries that pass both filters.
    int GetCount(ETri enabled, ETri visible) const;
    using CTypedPtrArray::GetCount;
    /// The product of (repeat + 1) over the enabled entries; 1 for none.
    long long GetTotalCopies() const;
    /// Some enabled entry repeats at least once.
    bool IsEnabledNonTrivial() const;
    bool InRange(int index) const { return index >= 0 && index < GetSize(); }
    /// Moves every entry's element.
    void Translate(const SMat& v);
    std::size_t GetStorageSizeUpperEstim() const;

    /// The entry count, every symmetry as an object record, then the owner reference. Reading
    /// refuses an object of another class, an entry held twice, a section that is no owner and a
    /// number of copies beyond `kMaxTotalCopies`; null entries are skipped.
    void Serialize(CArchive& ar) override;
    /// Each entry's include-children flag, below stage 6.
    void Serialize(PC& pc, CArchive& ar);

    void AttachSection(Section* owner);
    Section* GetSection() const { return m_pOwner; }
    void AttachOuterUnknown(IUnknown* outer) { m_pOuter = outer; }

    HRESULT QueryInterface(REFIID iid, void** out);
    /// Forwarded to the outer object when there is one; otherwise a counter that destroys nothing.
    ULONG AddRef();
    ULONG Release();

    ISymmetries* GetInterface() { return &m_xSymmetries; }
    IArray2* GetArrayInterface() { return &m_xArray2; }

    /// The most instances a loaded list may produce.
    static constexpr long long kMaxTotalCopies = 0x7FFFFFFF;

private:
    /// Releases a symmetry that leaves the list, after it forgets the list's section as owner.
    void LetGo(Symmetry* symmetry) const;
    void NotifyStructure() const;
    void ReadEntries(CArchive& ar);

    class XSymmetries : public InterfacePart<Symmetries, ISymmetries>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetSymmetry(LONG index, IUnknown** symmetry) override;
    };
    /// Kinds travel as VT_INT, symmetries as VT_UNKNOWN.
    class XArray2 : public InterfacePart<Symmetries, IArray2>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetAt(LONG index, VARIANT* value) override;
        HRESULT InsertAt(LONG index, VARIANT* value) override;
        HRESULT RemoveAt(LONG index) override;
        HRESULT Add(VARIANT* value) override;
        HRESULT Find(VARIANT* value, LONG* index) override;
        HRESULT InsertNew(LONG type, LONG index) override;
        HRESULT SetCount(LONG count) override;
        HRESULT SetAt(LONG index, VARIANT* value) override;
        HRESULT RemoveAll() override;
    };
    friend class InterfacePart<Symmetries, ISymmetries>;
    friend class InterfacePart<Symmetries, IArray2>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    XSymmetries m_xSymmetries{this};
    XArray2 m_xArray2{this};

    Section* m_pOwner = nullptr;
    ULONG m_nRefCount = 1;
    IUnknown* m_pOuter = nullptr;
};

} // namespace svgeom
