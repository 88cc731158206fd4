#pragma once
/// The value of one axial function at one knot of its base. A point stores only the index of its
/// knot; its position is that knot's in the global state's current axial base. Two neighbouring
/// pieces of a function share the point at their common knot.

#include "svgeom/axial/axial_types.h"
#include "svgeom/foundation/geo2d/elemt.h"

#include <memory>

namespace svgeom {

class C2DPoint;

namespace OG {
class AxiPointBase;
} // namespace OG

class CAxiPointBase : public Elemt
{
    SVGEOM_DECLARE_SERIAL(CAxiPointBase)

public:
    static constexpr int kElemType = eElemTypeAxiPointBase;
    static constexpr int kStorageSize = 12;

    CAxiPointBase() = default;
    explicit CAxiPointBase(int knot) : m_nKnot(knot) {}
    /// The element base's defaults, then `Copy(&src, false)`.
    CAxiPointBase(const CAxiPointBase& src);
    CAxiPointBase& operator=(const CAxiPointBase&) = delete;
    ~CAxiPointBase() override = default;

    /// The address of a scalar point's value; null for angles.
    virtual double* GetParam() { return nullptr; }
    virtual void SetKnot(int knot) { m_nKnot = knot; }
    virtual EScalarType GetValueType() const { return eScalarR1; }
    /// The value at ratio r from this point (0) to `other` (1).
    virtual double GetSegmentVal(const CAxiPointBase& other, double r, bool saved) const;
    /// The value; with `saved`, the one before the edits since the last push.
    virtual double GetVal(bool saved) const;
    /// Adds `delta`; false when that changes nothing.
    virtual bool ChangeVal(double delta, bool push);
    /// Sets the value; false when it lies within the tolerance of the present one.
    virtual bool SetVal(double v, bool push);
    /// A new point of the same class.
    virtual std::unique_ptr<CAxiPointBase> Create() const;

    int GetKnot() const { return m_nKnot; }
    /// The knot's position in the current base; 0 without one.
    double GetKnotPosn() const;
    /// The own flag, or the knot moved in the current base.
    bool IsModified() const override;
    /// Takes `src`'s knot and value (its saved value with `saved`); false when equal already.
    bool Copy(const CAxiPointBase* src, bool push, bool saved);
    bool Copy(const CAxiPointBase* src, bool push) { return Copy(src, push, false); }
    /// Takes the point's y as the value.
    bool Copy(const C2DPoint* p, bool push);
    using Elemt::Copy;
    /// `Copy(src, false)` from an axial point.
    void CopyObject(const Elemt* src) override;
    /// A new point of the same class with this one's knot and value.
    std::unique_ptr<CAxiPointBase> CreateCopy() const;
    /// x = the knot's position, y = the value, each written only when it moved by more than the
    /// tolerance; false without a current base, else whether anything changed.
    bool To2DPoint(C2DPoint* p) const;
    /// Gives the legacy point this point's knot, then its value, without pushing.
    void CopyToOg(OG::AxiPointBase* dst) const;
    int GetStorageSizeUpperEstim() const { return kStorageSize; }
    /// Same knot, values within the tolerance.
    bool operator==(const CAxiPointBase& other) const;

    const char* GetName() const override { return "Axial point"; }
    int GetElemType() const override { return kElemType; }
    /// The element base's record, then the knot (32 bits).
    void Serialize(CArchive& ar) override;

private:
    int m_nKnot = 0;
};

} // namespace svgeom
