#pragma once
/// `CPrElem`: the base of the elements of a lofted section's 2D profile (profile points, lines and
/// arcs). It ties an element to the section's axial bundle and counts the references to it:
/// profile elements are shared by neighbouring strip entries and handed out through interface
/// parts, and the `Release` that brings the count to 0 deletes the element.
///
/// A 2D element cut as a cross-section of a profile element records that element in its data word
/// (`Get3DElem`).

#include "svgeom/axial/axial_types.h"
#include "svgeom/foundation/geo2d/elemt.h"
#include "svgeom/foundation/platform/ptr_array.h"

namespace svgeom {

class CBundle;
class CProfile;
class RangeR1;

namespace OG {
class PrElem;
class AxiBase;
} // namespace OG

/// The profiles that a profile element hands to the strip's editor.
using CProfileArray = CTypedPtrArray<CObArray, CProfile*>;

class CPrElem : public Elemt
{
    SVGEOM_DECLARE_SERIAL(CPrElem)

public:
    /// The reference count beyond which the element is taken for corrupted memory.
    static constexpr int kMaxPlausibleRefCount = 1246;

    CPrElem() = default;
    /// Upgrades a legacy element: the element base comes from the legacy element's base part.
    explicit CPrElem(OG::PrElem& og);
    CPrElem(const CPrElem&) = delete;
    CPrElem& operator=(const CPrElem&) = delete;
    ~CPrElem() override = default;

    CBundle* GetBundle() const { return m_pBundle; }
    int GetRefCount() const { return m_nRefCount; }
    /// Adds a reference; answers the new count.
    int AddRef() { return ++m_nRefCount; }
    /// Drops a reference and deletes the element when none is left; answers the new count.
    int Release();

    /// Stores the bundle; a line attaches its end points as well, a point its two profiles.
    virtual void AttachBundle(CBundle* bundle) { m_pBundle = bundle; }
    /// The admissible values of one of the element's profiles at axial position s; the base
    /// admits everything.
    virtual void GetRangeAt(double s, const CProfile* profile, RangeR1& range) const;
    /// Writes the element's cross-section at s into a 2D element; the base writes nothing.
    virtual bool GetCrossection(double s, Elemt& element) const;
    /// Names the element's profiles after its parameters.
    virtual void SetNames() {}
    /// Fills `profiles` with the element's profiles; the base has none.
    virtual void CompileProfiles(CProfileArray* profiles);
    /// Copies the element into its legacy form.
    virtual void CopyToOg(OG::PrElem* og, OG::AxiBase* axi);

    void Serialize(CArchive& ar) override;
    /// False once the reference count has grown implausibly large.
    bool IsValidMemoryObject() const override;
    /// Copies the bundle when `src` is a profile element; false.
    bool Copy(const Elemt* src) override;

    /// Writes nothing back; derived elements have forms of their own.
    int SetCrossectionAt(double s, const Elemt* element);

    /// The run-time class name of an edge of the given kind: "CPrArc" for an arc, else "CPrLine".
    static const char* GetClassName(ELineElemType type);
    /// The profile element that a cross-section element was cut from.
    static CPrElem* Get3DElem(const Elemt* element);

protected:
    CBundle* m_pBundle = nullptr;

private:
    int m_nRefCount = 1;
};

/// Reads a reference to a profile element, of this class or a derived one.
CArchive& operator>>(CArchive& ar, CPrElem*& element);

} // namespace svgeom
