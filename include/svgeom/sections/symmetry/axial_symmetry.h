#pragma once
/// Rotation about an axis: instance i is turned by i times the angle. A new axial symmetry repeats
/// once about the z axis by π, which closes the full turn.

#include "axis_interface.h"
#include "svgeom/foundation/math/lineal.h"
#include "symmetry.h"

namespace svgeom {

class AxialSymmetry : public Symmetry
{
    SVGEOM_DECLARE_SERIAL(AxialSymmetry)
public:
    AxialSymmetry();
    AxialSymmetry(const AxialSymmetry& other);
    AxialSymmetry& operator=(const AxialSymmetry& other);

    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// A new count n > 0 divides the full turn into n + 1 steps and tells the owner (level 2);
    /// 0 keeps the angle and tells nobody. Negative counts are refused.
    bool SetRepeat(int repeat) override;
    Lineal* GetLineal() override { return &m_axis; }
    void Apply(MFrame& frame) override;
    const char* GetName() const override { return "Axial symmetry"; }
    void GetInstanceFrame(int instance, MFrame& frame) override;
    void GetType(char* name) const override;
    using Symmetry::GetType;
    void Translate(const SMat& v) override;
    void ToPower(double power) override { m_dAngle *= power; }
    void TransformVect(SMat& v) override;
    Symmetry* Replicate() const override;
    void Move(SMat& point) override;
    using Symmetry::Copy;
    using Symmetry::CopyTo;
    void Copy(OG::SymmetryOg* legacy) override;
    void CopyTo(OG::SymmetryOg* legacy) override;
    OG::SymmetryOg* CloneOG() override;

    double GetAngle() const { return m_dAngle; }
    /// Stores the angle; true, with the owner told (level 2), when it changed by more than 1e-10.
    bool SetAngle(double angle);
    /// The instances close the full turn.
    bool IsFull() const;
    /// The axis is parallel to the section's z axis.
    bool IsMain() const;
    const Lineal& GetAxis() const { return m_axis; }
    void SetAxis(const Lineal& axis) { m_axis = axis; }

    /// The base body, then the axis and the angle.
    void Serialize(CArchive& ar) override;

private:
    class XAxialSymmetry : public InterfacePart<AxialSymmetry, IAxialSymmetry>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetType(char* name) override;
        HRESULT IsEnabled(VARIANT_BOOL* enabled) override;
        HRESULT Enable(VARIANT_BOOL enable) override;
        HRESULT GetRepeat(LONG* repeat) override;
        HRESULT SetRepeat(LONG repeat) override;
        HRESULT IsVisible(VARIANT_BOOL* visible) override;
        HRESULT SetVisible(VARIANT_BOOL visible) override;
        HRESULT SetIncludeChildren(VARIANT_BOOL include) override;
        HRESULT GetIncludeChildren(VARIANT_BOOL* include) override;
        HRESULT GetAngle(double* angle) override;
        HRESULT SetAngle(double angle) override;
    };
    friend class InterfacePart<AxialSymmetry, IAxialSymmetry>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    XAxialSymmetry m_xAxialSymmetry{this};
    XLinealLocation m_xLocation{this};
    XLinealAxis m_xAxis{this};

    double m_dAngle;
    Lineal m_axis;
};

} // namespace svgeom
