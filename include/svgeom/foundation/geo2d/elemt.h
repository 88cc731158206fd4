#pragma once
/// The base of every geometric element: points, lines, arcs and the elements of the engine above.
///
/// An `Elemt` is small, since every vertex embeds one: an initialised byte, a modified flag, a
/// selection flag, a word of element flags and a pointer-sized data word. It keeps no saved states;
/// its `Push`, `Pop` and `Discard` do nothing, and classes with an undo history (`C2DPoint`, `CMArc`)
/// keep state stacks of their own, allocated on first use.

#include "svgeom/foundation/base/sv_object.h"
#include "svgeom/foundation/platform/types.h"

#include <memory>

namespace svgeom {

class PCExBase;

class Elemt : public SVObject
{
    SVGEOM_DECLARE_DYNAMIC(Elemt)

public:
    /// The element type codes that `GetElemType` answers, one for each class of element; 4 is
    /// not used.
    enum EElemType : int
    {
        eElemTypeNone = 0,
        eElemType2DPoint = 1,      ///< `C2DPoint`
        eElemType2DLine = 2,       ///< `CMLine`
        eElemType2DArc = 3,        ///< `CMArc`
        eElemTypeAxiPointBase = 5, ///< `CAxiPointBase`
        eElemTypeAxiPoint = 6,     ///< `CAxiPoint`
        eElemTypeAxiPointS1 = 7,   ///< `CAxiPointS1`
        eElemTypeAxiLine = 8,      ///< `CAxiLine`
        eElemTypeAxiArc = 9,       ///< `CAxiArc`
        eElemTypePrLine = 10,      ///< `CPrLine`
        eElemTypePrArc = 11,       ///< `CPrArc`
    };
    static constexpr int kElemTypeNone = eElemTypeNone;
    /// The number of element flags that `GetFlag` and `SetFlag` address.
    static constexpr int kFlagCount = 32;

    Elemt() = default;
    /// Copies flags, selection and data word; the initialised byte starts clear.
    Elemt(const Elemt& other)
        : SVObject(other), m_dwData(other.m_dwData), m_dwFlags(other.m_dwFlags), m_bModified(other.m_bModified),
          m_bSelected(other.m_bSelected)
    {}
    Elemt& operator=(const Elemt& other)
    {
        if (this != &other) {
            m_dwData = other.m_dwData;
            m_dwFlags = other.m_dwFlags;
            m_bModified = other.m_bModified;
            m_bSelected = other.m_bSelected;
        }
        return *this;
    }
    ~Elemt() override = default;

    /// Writes or reads the element's own record: the flag word and the selection. The data word is
    /// never stored; loading leaves the element uninitialised and unmodified.
    void Serialize(CArchive& ar) override;
    /// Writes or reads the same record as attributes of the context's current element.
    virtual void PersistXML(PCExBase& pc);

    /// True when each boolean of the element holds a proper value (0 or 1).
    virtual bool IsValidMemoryObject() const;
    virtual bool IsValid() const { return true; }
    /// Restores the last saved state when it differs from the present one; true when it did.
    virtual bool PopDifferent() { return false; }
    virtual const char* GetName() const { return "Element"; }
    /// The number of saved states.
    virtual int GetStackCount() const { return 0; }
    /// Drops the saved state of a modified element, keeping its present state.
    virtual void DiscardModified();
    /// When modified, restores the last saved state (`Pop`); then clears the flag if asked.
    virtual void PopModified(bool clear);
    virtual void PopModified() { PopModified(true); }
    virtual void Push() {}
    virtual void Pop() {}
    /// Drops the last saved state, keeping the present one; answers whether the two differed (false
    /// without a saved state).
    virtual bool Discard() { return false; }
    /// Saves the state unless one is saved already.
    virtual void PushPrimary();
    virtual void ResetStack() {}
    /// Takes over what `src` holds; `ChangeClass` calls it on the new object. Defaults to `Copy`.
    virtual void CopyObject(const Elemt* src) { Copy(src); }
    /// Copies this element's part into `dst`.
    virtual void CopyTo(Elemt* dst) const;
    /// Copies flags, selection, modified flag and data word of `src`; false for null. Neither the
    /// initialised byte nor any saved state is copied.
    virtual bool Copy(const Elemt* src);
    virtual bool IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(bool modified) { m_bModified = modified; }
    /// Marks the element initialised; true when it is usable.
    virtual bool Init();
    virtual int GetElemType() const { return kElemTypeNone; }
    /// Brings derived state up to date after its inputs changed; the base has none.
    virtual void UpdateState() {}
    /// Destroys an element that was created on the heap.
    virtual void DeleteObject() { delete this; }

    bool IsInit() const { return m_bInit != 0; }
    void SetInit(bool init) { m_bInit = init ? 1 : 0; }
    bool IsSelected() const { return m_bSelected; }
    /// Sets the selection; true when it changed.
    bool SetSelected(bool selected);
    void ClearSelected() { m_bSelected = false; }
    bool GetFlag(int index) const;
    void SetFlag(int index, bool value);

    /// The data word: pointer-sized, caller-owned, never stored.
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR data) { m_dwData = data; }
    /// The data word read and written as a float.
    float GetDataFloat() const;
    void SetDataFloat(float value);

    /// A new element of class `record` that has taken over `old` through `CopyObject`; null when the
    /// class is not an element class that can be created. `old` stays with the caller.
    static std::unique_ptr<Elemt> ChangeClass(const Elemt* old, const CRuntimeClass* record);
    /// `old` turned into an element of `model`'s class (a line into an arc, say).
    static std::unique_ptr<Elemt> Upgrade(const Elemt* old, const Elemt* model);
    /// An upper bound of the archive bytes that a reference to `object` writes before its body:
    /// a null tag for none, else a new class record with its name.
    static std::size_t GetStorageClassSize(const CObject* object);
    /// True when the byte behind `value` is 0 or 1.
    static bool IsValidVar(const bool& value);

private:
    DWORD_PTR m_dwData = 0;
    DWORD m_dwFlags = 0;
    BYTE m_bInit = 0;
    bool m_bModified = false;
    bool m_bSelected = false;
};

} // namespace svgeom
