#pragma once
/// An axial point with a plain scalar value, and a state stack of its own for undo.

#include "axi_point_base.h"
#include "svgeom/core/state/state_stack.h"

namespace svgeom {

namespace OG {
class AxiPoint;
} // namespace OG

class CAxiPoint : public CAxiPointBase
{
    SVGEOM_DECLARE_SERIAL(CAxiPoint)

public:
    static constexpr int kElemType = eElemTypeAxiPoint;

    CAxiPoint() = default;
    explicit CAxiPoint(int knot) : CAxiPointBase(knot) {}
    /// Knot and value of `src`; the copy starts without saved states.
    CAxiPoint(const CAxiPoint& src);
    /// Knot and value, through `SetVal(value, false)`.
    CAxiPoint& operator=(const CAxiPoint& src);
    ~CAxiPoint() override = default;

    double* GetParam() override { return &m_dValue; }
    double GetSegmentVal(const CAxiPointBase& other, double r, bool saved) const override;
    double GetVal(bool saved) const override;
    /// The present value, `GetVal(false)`.
    double GetPresentVal() const { return m_dValue; }
    /// The value at ratio r from a (0) to b (1) of a segment between scalar points.
    static double Blend(double a, double b, double r) { return (1.0 - r) * a + r * b; }
    bool ChangeVal(double delta, bool push) override;
    bool SetVal(double v, bool push) override;
    std::unique_ptr<CAxiPointBase> Create() const override;
    /// Scales the value, without flag or push.
    CAxiPoint& operator*=(double f);
    /// Same knot, value fields within the tolerance.
    bool operator==(const CAxiPoint& other) const;
    /// The base's copy, then the legacy point's value field.
    void CopyToOg(OG::AxiPoint* dst) const;
    using CAxiPointBase::CopyToOg;

    bool PopDifferent() override { return m_stack.PopDifferent(); }
    int GetStackCount() const override { return m_stack.GetStackCount(); }
    void Push() override { m_stack.Push(*this); }
    void Pop() override { m_stack.Pop(); }
    bool Discard() override { return m_stack.Discard(); }
    void ResetStack() override { m_stack.ResetStack(); }
    virtual int GetStackSize() const { return m_stack.GetStackSize(); }
    virtual void AttachStack(int size) { m_stack.AttachStack(this, size); }
    virtual void SetInitialStackSize(std::int16_t size) { m_stack.SetInitialStackSize(size); }
    /// The state `index` places below the most recent one, or null.
    CAxiPoint* GetState(int index) const { return m_stack.GetState(index); }

    int GetElemType() const override { return kElemType; }
    /// The base's record, then the value (8 bytes).
    void Serialize(CArchive& ar) override;

private:
    double m_dValue = 0.0;
    StateStack<CAxiPoint> m_stack;
};

} // namespace svgeom
