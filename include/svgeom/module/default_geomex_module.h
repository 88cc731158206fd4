#pragma once
/// The default geometry-extension module: it recomputes a mesh's normals by a crease angle, and
/// gives a mesh that asks for it a topology layer that answers the connectivity query. Every other
/// request to the module goes unanswered.

#include "svgeom/foundation/base/dyna_module.h"

namespace svgeom {

class Mesh;

class DefaultGeomExModule : public DynaModule
{
public:
    DefaultGeomExModule();

    /// A mesh-modified record (the end of a modification bracket) or the timing benchmark, with
    /// the mesh as its first pointer and the crease angle in radians as its first value: every
    /// normal of the mesh recomputed.
    bool Execute(QC& record) override;
    using DynaModule::Execute;
    /// A mesh without a layer gets a `MeshTopologyLayer` that it owns.
    bool Upgrade(CObject* object, QC& record) override;

    /// Every listed vertex loses its normals; then each triangle in order gives its corners normals
    /// that split where faces meet at more than `angle`.
    static void RecomputeNormals(Mesh& mesh, double angle);
};

/// Registers the default geometry-extension module under `DMID_GEOMEX`, keeping a host's module.
void RegisterDefaultGeomExModule();

} // namespace svgeom
