#pragma once
/// The record of an open `IMeshMods` bracket: the smallest crease angle met while it was open, and
/// where the triangles that it added begin.

#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/platform/types.h"
#include "svgeom/mesh/interfaces/mesh_mods_interface.h"

#include <array>

namespace svgeom {

class Mesh;

class MeshModsRecord
{
public:
    /// The crease angle of a new bracket, in radians: no crease.
    static constexpr double kNoCrease = 3.14159265358979;
    /// Angles at or below the negative of this are no crease angles.
    static constexpr double kAngleTolerance = 1e-10;

    /// The method of an automatic `End` for a mesh of `vertices` vertices, where the reference mesh
    /// of `count` vertices took `ticks` milliseconds: the module method below limits[0] estimated
    /// ticks, the crease method below limits[1], else the fast one. The estimate is taken in 32-bit
    /// arithmetic. Without a reference (count 0), the crease method.
    static LONG ChooseAutoMode(DWORD ticks, DWORD count, DWORD vertices, const std::array<DWORD, 2>& limits);

    /// A bracket on mesh, opened when posLast was the list's last triangle (null: none).
    MeshModsRecord(Mesh* mesh, POSITION posLast) : m_pMesh(mesh), m_posLast(posLast) {}

    /// The first triangle added in the bracket: the one after `m_posLast`, or the head when the
    /// mesh was empty; null when none was added.
    POSITION GetFirstNew() const;
    /// Lowers the crease angle to a (radians) when a is a valid angle below it.
    void LowerAngle(double a);
    /// The triangle at pos is about to leave the list: when it is the last one before the bracket,
    /// the bracket then counts from the triangle before it.
    void OnRemoving(POSITION pos);
    /// The triangle list was emptied: every triangle that comes is new.
    void OnListEmptied() { m_posLast = nullptr; }

    Mesh* m_pMesh;
    double m_dAngle = kNoCrease;
    POSITION m_posLast;
};

} // namespace svgeom
