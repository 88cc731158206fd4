#pragma once
/// A constraint on how a section may be moved: a translation rule (locked, along a direction, in
/// the plane normal to it, or free) and a rotation rule (locked, about an axis, or free). Before
/// the section moves its frame, an enabled constraint adjusts the movement or refuses it.

#include "constraint_interface.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/sections/symmetry/axis_interface.h"

#include <cstddef>

namespace svgeom {

class CArchive;
class Movement;
namespace OG {
class Constraint;
} // namespace OG

class Constraint : public CObject
{
    SVGEOM_DECLARE_SERIAL(Constraint)
public:
    /// The motions whose rules `IConstraint` addresses.
    static constexpr LONG kMotionTranslation = 1;
    static constexpr LONG kMotionRotation = 4;
    /// Translation rules.
    static constexpr int kTransLocked = 0;
    static constexpr int kTransAlong = 1;
    static constexpr int kTransInPlane = 2;
    static constexpr int kTransFree = 3;
    /// Rotation rules.
    static constexpr int kRotLocked = 0;
    static constexpr int kRotAbout = 1;
    static constexpr int kRotFree = 2;
    /// What `Filter` answers.
    static constexpr int kRefused = -1;
    static constexpr int kUnchanged = 0;
    static constexpr int kAdjusted = 1;

    /// Both rules free, direction (1, 0, 0), enabled, one reference (its section's).
    Constraint();
    Constraint(const Constraint&) = delete;
    Constraint& operator=(const Constraint&) = delete;
    ~Constraint() override = default;
    /// Both kinds, the direction, the axis and the enabled flag of a legacy constraint; one
    /// reference.
    explicit Constraint(OG::Constraint& legacy);
    void Copy(OG::Constraint& legacy);
    void CopyTo(OG::Constraint& legacy) const;

    /// Adjusts `m` to the rules: `kRefused`, `kUnchanged` or `kAdjusted` (changed in place).
    int Filter(Movement& m) const;
    bool IsEnabled() const { return m_bEnabled; }
    int GetTransKind() const { return m_nTransKind; }
    int GetRotKind() const { return m_nRotKind; }
    const SMat& GetTransDir() const { return m_vTransDir; }
    const Lineal& GetRotAxis() const { return m_rotAxis; }
    static std::size_t GetStorageSize();

    /// Enabled flag, both kinds (read without range test), direction and axis.
    void Serialize(CArchive& ar) override;

    HRESULT QueryInterface(REFIID iid, void** out);
    ULONG AddRef() { return ++m_nRefCount; }
    /// At 0 the constraint destroys itself.
    ULONG Release();

    IConstraint* GetInterface() { return &m_xConstraint; }

private:
    int FilterTranslation(Movement& m) const;
    int FilterRotation(Movement& m) const;

    class XConstraint : public InterfacePart<Constraint, IConstraint>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT SetKind(LONG motion, LONG kind) override;
        HRESULT GetKind(LONG motion, LONG* kind) override;
        HRESULT GetAxis(LONG motion, IAxis** axis) override;
        HRESULT Enable(bool enable) override;
        HRESULT IsEnabled(bool* enabled) override;
    };
    /// Tags that tell the two axis parts apart.
    struct TranslationAxis;
    struct RotationAxis;
    /// The translation direction; its location is always the origin.
    using XAxisTrans = AxisPart<Constraint, TranslationAxis>;
    using XAxisRot = AxisPart<Constraint, RotationAxis>;
    friend class InterfacePart<Constraint, IConstraint>;
    friend class InterfacePart<Constraint, IAxis>;
    friend XAxisTrans;
    friend XAxisRot;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    XConstraint m_xConstraint{this};
    XAxisTrans m_xAxisTrans{this};
    XAxisRot m_xAxisRot{this};

    int m_nTransKind = kTransFree;
    int m_nRotKind = kRotFree;
    SMat m_vTransDir = SMat(1.0, 0.0, 0.0);
    Lineal m_rotAxis;
    bool m_bEnabled = true;
    ULONG m_nRefCount = 1;
};

CArchive& operator>>(CArchive& ar, Constraint*& constraint);

} // namespace svgeom
