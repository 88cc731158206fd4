#pragma once
/// An axial point whose value is an angle on the circle (radians), with a state stack of its own.

#include "axi_point_base.h"
#include "svgeom/core/state/state_stack.h"
#include "svgeom/foundation/base/angle_s1.h"

namespace svgeom {

namespace OG {
class AxiPointS1;
} // namespace OG

class CAxiPointS1 : public CAxiPointBase
{
    SVGEOM_DECLARE_SERIAL(CAxiPointS1)

public:
    static constexpr int kElemType = eElemTypeAxiPointS1;

    CAxiPointS1() = default;
    explicit CAxiPointS1(int knot) : CAxiPointBase(knot) {}
    /// Knot and angle of `src`; the copy starts without saved states.
    CAxiPointS1(const CAxiPointS1& src);
    CAxiPointS1& operator=(const CAxiPointS1& src);
    /// The angle becomes a, without flag or push.
    CAxiPointS1& operator=(S1 a);
    ~CAxiPointS1() override = default;

    EScalarType GetValueType() const override { return eScalarS1; }
    /// Along the circle from this angle to the other's, the shorter way.
    double GetSegmentVal(const CAxiPointBase& other, double r, bool saved) const override;
    double GetVal(bool saved) const override;
    /// False for a whole number of turns.
    bool ChangeVal(double delta, bool push) override;
    /// False for the same angle.
    bool SetVal(double v, bool push) override;
    std::unique_ptr<CAxiPointBase> Create() const override;
    bool operator==(const CAxiPointS1& other) const { return CAxiPointBase::operator==(other); }
    bool IsValid() const override;
    /// The base's copy, then the legacy angle.
    void CopyToOg(OG::AxiPointS1* dst) const;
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
    CAxiPointS1* GetState(int index) const { return m_stack.GetState(index); }

    int GetElemType() const override { return kElemType; }
    /// The base's record, then the angle as a double.
    void Serialize(CArchive& ar) override;

private:
    S1 m_angle;
    StateStack<CAxiPointS1> m_stack;
};

} // namespace svgeom
