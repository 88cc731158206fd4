#pragma once
/// An orthonormal frame with an origin: the placement of sections, items and view points.

#include "smat.h"

#include <vector>

namespace svgeom {

struct I3DObject;
struct IUnknown;

class C2DPoint;
class CArchive;
class Lineal;
class PCExBase;
class Plane;
namespace OG {
struct Frame;
} // namespace OG

class MFrame
{
public:
    /// The identity: zero origin, axes along x, y and z.
    MFrame() = default;
    /// Copies the geometry; the new frame's state stack starts empty.
    MFrame(const MFrame& other) : m_geometry(other.m_geometry) {}
    /// Copies the geometry and leaves this frame's state stack alone.
    MFrame& operator=(const MFrame& other);
    void Copy(const MFrame& other) { m_geometry = other.m_geometry; }
    /// Takes the origin and the first two axes of an interface object's frame; the third axis is
    /// rebuilt right-handed. False, and no change, for a null object.
    bool Copy(I3DObject* object);
    /// From and into a legacy frame: the origin and the three axes.
    void Copy(const OG::Frame& legacy);
    void CopyTo(OG::Frame& legacy) const;
    /// The frame's debug object: its three axes of length `size` from its origin, red, green and
    /// blue, answered as a section interface with one reference for the caller; null when none
    /// could be made. It is built beside the section types, which stand above the frame.
    IUnknown* CreateDump(double size) const;

    const SMat& GetOrigin() const { return m_geometry.origin; }
    void SetOrigin(const SMat& origin) { m_geometry.origin = origin; }
    void SetOrigin(double x, double y, double z) { m_geometry.origin.Set(x, y, z); }
    void SetOrigin(const double* p) { m_geometry.origin.Set(p); }
    const SMat& GetAxis(int i) const { return m_geometry.axis[i]; }
    void GetAxis(int i, SMat& out) const { out = m_geometry.axis[i]; }
    /// Axis i as a line: the origin and the axis direction.
    void GetAxis(int i, Lineal& out) const;
    /// Stores axis i as given; `Init` makes the frame orthonormal again.
    void SetAxis(int i, const SMat& direction) { m_geometry.axis[i] = direction; }
    /// Axis a along da and axis b along db made orthogonal to it, the third completed
    /// (right-handed when asked); false, unchanged, for equal or out-of-range axes or
    /// directions that are zero or collinear.
    bool SetAxes(int a, const SMat& da, int b, const SMat& db, bool bRightHanded = true);
    /// Axis k along direction, the other two completed right-handed: axis keep made orthogonal
    /// to it when keep names another axis and allows it, any suitable pair otherwise. False,
    /// unchanged, for a zero direction.
    bool SetAxisRand(int k, const SMat& direction, int keep = -1);
    /// Back to the identity.
    void Reset() { m_geometry = Geometry(); }

    /// Rebuilds axis k from the other two: axis k = axis k+1 × axis k+2, then axis k+2 = axis
    /// k × axis k+1 so that the frame is orthonormal, keeping the direction of axis k+1 (indices
    /// modulo 3). With bRightHanded false axis k is negated. False when the two are collinear.
    bool Init(int k, bool bRightHanded = true);
    /// Keeps the direction of axis a, makes axis b orthogonal to it and rebuilds the third.
    bool Init(int a, int b, bool bRightHanded);
    /// Orthonormalises about axis k: its direction stays, the others follow (false for a zero
    /// axis k).
    bool MakeValid(int k);

    /// Zero origin and the three coordinate axes, within tol.
    bool IsUnitary(double tol = kGeomTol) const;
    /// True when right-handed: (axis 0 × axis 1)·axis 2 > 0.
    bool GetOrientation() const;
    /// Origin and axes agree with other's within tol.
    bool IsSame(const MFrame& other, double tol = kGeomTol) const;

    /// Points and directions from this frame's coordinates to global ones, and back.
    void ToGlobal(SMat& p) const;
    void ToLocal(SMat& p) const;
    void ToGlobalVector(SMat& v) const;
    void ToLocalVector(SMat& v) const;
    void ToGlobal(const SMat& p, SMat& out) const { ToGlobal(out = p); }
    void ToLocal(const SMat& p, SMat& out) const { ToLocal(out = p); }
    /// A line (and so a plane) moves as its point and its direction; handedness is kept.
    void ToGlobal(Lineal& line) const;
    void ToLocal(Lineal& line) const;
    /// A frame given in this frame's coordinates becomes global, and back; handedness is kept.
    void ToGlobal(MFrame& frame) const;
    void ToLocal(MFrame& frame) const;
    /// The local x and y of p, and its local z in height when given.
    void Project(const SMat& p, double& x, double& y, double* height = nullptr) const;
    /// The same into a 2D point (defined in geo2d, beside the point).
    void Project(const SMat& p, C2DPoint& out, double* height = nullptr) const;
    /// The local x and y of the direction v.
    void ProjectVector(const SMat& v, C2DPoint& out) const;

    /// Moves the origin along the frame's own axes.
    void Translate(const SMat& v);
    void Translate(double x, double y, double z) { Translate(SMat(x, y, z)); }
    /// Moves the origin by d along the frame's own axis (0, 1 or 2).
    void Translate(double d, int axis);
    /// Moves the origin along the global axes.
    void TranslateGlob(const SMat& v) { m_geometry.origin += v; }
    /// Turns the axes right-handedly about the frame's own axis (0, 1 or 2) through the origin.
    void Rotate(double angle, int axis);
    /// Turns the axes right-handedly about a direction given in the frame's own coordinates,
    /// through the origin; nothing for a zero direction.
    void RotateLoc(double angle, const SMat& localAxis);
    /// Turns origin and axes right-handedly about a global line.
    void Rotate(const Lineal& line, double angle);
    /// Reflects origin and all three axes in the plane, which leaves a right-handed frame
    /// left-handed; with bKeepRightHanded axis 2 is negated afterwards.
    void Mirror(const Plane& plane, bool bKeepRightHanded = false);
    /// Keeps the origin and turns −z towards target, y towards up; false when target is at the
    /// origin or up is along the view direction. bLocal takes target and up in frame coordinates.
    bool LookAt(const SMat& target, const SMat& up, bool bLocal = false);

    /// A ∘ B: the frame B placed in this frame. Axis 2 is rebuilt as axis 0 × axis 1.
    MFrame& operator*=(const MFrame& b);
    /// B⁻¹ ∘ A: this frame expressed in B. Axis 2 is rebuilt as axis 0 × axis 1.
    MFrame& operator/=(const MFrame& b);

    /// Saves the geometry on the frame's own stack; `Pop` restores the last one saved (false
    /// when none is) and `Discard` drops it.
    void Push() { m_stack.push_back(m_geometry); }
    bool Pop();
    bool Discard();
    int GetStackDepth() const { return static_cast<int>(m_stack.size()); }

    /// The archive form: origin, axis 0 and axis 1 as nine doubles; axis 2 is rebuilt on reading,
    /// and axes that cannot rebuild it throw `CArchiveException`.
    void Serialize(CArchive& ar);
    /// The XML form: origin "O", axis 0 "X" and axis 1 "Y" in the current element; axis 2 is
    /// rebuilt on reading. Missing or degenerate values leave the frame as it was and answer false.
    bool PersistXML(PCExBase& pc);

private:
    struct Geometry
    {
        SMat origin;
        SMat axis[3] = {SMat(1.0, 0.0, 0.0), SMat(0.0, 1.0, 0.0), SMat(0.0, 0.0, 1.0)};
    };

    Geometry m_geometry;
    std::vector<Geometry> m_stack;
};

} // namespace svgeom
