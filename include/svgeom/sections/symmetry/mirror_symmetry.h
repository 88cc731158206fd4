#pragma once
/// Reflection in a plane. It reverses orientation: replicated triangles are turned over so that a
/// solid keeps facing outward, and an export toggles its orientation flag for the mirror image.

#include "axis_interface.h"
#include "svgeom/foundation/math/plane.h"
#include "symmetry.h"

namespace svgeom {

class MirrorSymmetry : public Symmetry
{
    SVGEOM_DECLARE_SERIAL(MirrorSymmetry)
public:
    MirrorSymmetry();
    MirrorSymmetry(const MirrorSymmetry& other);
    MirrorSymmetry& operator=(const MirrorSymmetry& other);

    HRESULT QueryInterface(REFIID iid, void** out) override;
    Lineal* GetLineal() override { return &m_plane; }
    void Apply(MFrame& frame) override;
    const char* GetName() const override { return "Mirror symmetry"; }
    /// The identity, with the z axis reversed for instances past 0; the plane does not enter it.
    void GetInstanceFrame(int instance, MFrame& frame) override;
    ESymmType GetType() const override { return eSymmMirror; }
    void GetType(char* name) const override;
    /// Moves the plane; tells nobody.
    void Translate(const SMat& v) override { m_plane.Translate(v); }
    void TransformVect(SMat& v) override;
    Symmetry* Replicate() const override;
    void Move(SMat& point) override;
    using Symmetry::Copy;
    using Symmetry::CopyTo;
    void Copy(OG::SymmetryOg* legacy) override;
    void CopyTo(OG::SymmetryOg* legacy) override;
    OG::SymmetryOg* CloneOG() override;

    /// The plane contains the section's z direction.
    bool IsMain() const;
    const Plane& GetPlane() const { return m_plane; }
    void SetPlane(const Plane& plane) { m_plane = plane; }

    /// The base body, then the plane as a line (point, normal).
    void Serialize(CArchive& ar) override;

private:
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    XLinealLocation m_xLocation{this};
    XLinealAxis m_xAxis{this};

    Plane m_plane;
};

} // namespace svgeom
