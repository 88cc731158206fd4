/*
 * Keeps a rectangle that is either free, with a flat mesh of two triangles, or projected onto
 * another section by the geometry extension. Project moves it under its target in the section tree
 * and then requests the projection. PeelOff goes the other way: it leaves the tree, empties the
 * mesh, rejoins the model and builds the flat mesh again. The flag m_bProjected tells the two
 * states apart and decides whether MoveFrame follows a movement in full.
 */
#include "svgeom/sectiontypes/meshsect/sticky_rectangle_section.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/mmc.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/math/movement.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/appearance/material_base.h"

#include <cmath>

namespace svgeom {

namespace {

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;
constexpr int kAxisZ = 2;
/// Every part of a mesh, for emptying it completely.
constexpr DWORD kAllMeshParts = 0xFFFFFFFF;

Vertex* AddCorner(Mesh& mesh, double x, double y)
{
    Vertex* v = mesh.CreateTempVertex();
    v->SetPoint(SMat(x, y, 0.0));
    v->SetNormal(0, 0.0, 0.0, 1.0);
    return v;
}

} // namespace

StickyRectangleSection::StickyRectangleSection()
{
    Construct();
}

StickyRectangleSection::~StickyRectangleSection() = default;

void StickyRectangleSection::Construct()
{
    m_bProjected = false;
    m_pSectUnder = nullptr;
}

// Adds to whatever the mesh holds, so PeelOff empties it first.
void StickyRectangleSection::CreateFreeStateMesh()
{
    Mesh* mesh = GetMeshPtr();
    if (!mesh) {
        return;
    }
    const RangeR1& x = m_rectangle.GetRange(kAxisX);
    const RangeR1& y = m_rectangle.GetRange(kAxisY);
    Vertex* a = AddCorner(*mesh, x.GetMin(), y.GetMin());
    Vertex* b = AddCorner(*mesh, x.GetMax(), y.GetMin());
    Vertex* c = AddCorner(*mesh, x.GetMax(), y.GetMax());
    Vertex* d = AddCorner(*mesh, x.GetMin(), y.GetMax());
    // With x from 0 to 2 and y from 0 to 1, the triangles are (0,0), (2,0), (2,1) and (0,0),
    // (2,1), (0,1). Both run counterclockwise seen from +z, in agreement with the corner normals,
    // and share the diagonal from a to c.
    mesh->AddTriangle(a, b, c);
    mesh->AddTriangle(a, c, d);
    mesh->GetTexMesh(/*bCreate=*/true)->CreateBasicRectangle();
    mesh->SetModified();
}

// Fills the frame and the x and y ranges; the z range stays as the caller's rectangle had it.
void StickyRectangleSection::GetRectangle(Rectangle3D& rectangle) const
{
    rectangle.GetFrame().Copy(GetFrame());
    rectangle.GetRange(kAxisX) = m_rectangle.GetRange(kAxisX);
    rectangle.GetRange(kAxisY) = m_rectangle.GetRange(kAxisY);
}

TextureBase* StickyRectangleSection::GetTexture(bool create)
{
    MaterialBase* material = GetMaterial();
    return material ? material->GetTexture(create) : nullptr;
}

void StickyRectangleSection::MoveFrame(Movement& movement)
{
    if (m_bProjected || movement.IsTranslation()) {
        Section::MoveFrame(movement);
        return;
    }
    // A free rectangle stays in its plane: only the angle is used, about its own normal.
    const double angle = movement.GetAngle();
    if (std::abs(angle) < kMinTurn) {
        return;
    }
    // The turn is about the rectangle's own z axis whatever the movement's axis is, and any shift
    // that comes with the rotation is dropped.
    GetFrame().Rotate(angle, kAxisZ);
    // The frame was turned directly, without Section::MoveFrame, so the change has to be reported
    // here.
    MMC record(eAttrSetFrame, eValidLevelEdit, eModelElemSelf);
    OnModified(&record);
}

// Climbs from the given section to its root, so the rectangle itself counts as well as a section
// at any depth below it. Null gives false.
bool StickyRectangleSection::IsSelfOrDescendant(const Section* section) const
{
    for (const Section* s = section; s; s = s->GetParent()) {
        if (s == this) {
            return true;
        }
    }
    return false;
}

void StickyRectangleSection::Project(Section* target)
{
    // Under itself the rectangle would leave every list and be lost.
    if (target && IsSelfOrDescendant(target)) {
        return;
    }
    m_pSectUnder = nullptr;
    Section* parent = GetParent();
    if (target) {
        MoveIntoTarget(target);
    } else {
        // Without a target the rectangle stays where it is and is projected again onto its present
        // parent; with no parent either, no projection is requested.
        target = parent;
    }
    if (IsInitExOK() && target) {
        RequestProjection(target);
    }
}

void StickyRectangleSection::MoveIntoTarget(Section* target)
{
    Section* parent = GetParent();
    // A rectangle already under the target keeps its place among the children instead of moving to
    // the end.
    if (parent == target) {
        return;
    }
    if (!parent) {
        if (auto* model = dynamic_cast<Model*>(GetModel())) {
            // Without a parent the rectangle stands in the model's own list. It is taken out
            // without a release, because the target is about to receive it.
            model->RemoveSection(this, /*release=*/false, /*setNext=*/false);
        }
    } else {
        Detach();
    }
    target->AddChild(this, -1);
}

void StickyRectangleSection::RequestProjection(Section* target)
{
    Rectangle3D rectangle;
    GetRectangle(rectangle);
    QC upgrade(&DMID_GEOMEX);
    upgrade.m_bFlag[0] = true;
    ObjectEx* extension = dynaModuleGeom.UpgradeObject(target, upgrade);
    if (!extension) {
        return;
    }
    QC request(&DMID_GEOMEX);
    request.m_eKind = eQcProject;
    // The record points at a local rectangle, which lives only until this method returns, so the
    // extension must finish with it inside Execute.
    request.m_pObject = &rectangle;
    request.m_pArg[0] = this;
    request.m_nArg[0] = 0;
    if (extension->Execute(request)) {
        m_bProjected = true;
    }
}

void StickyRectangleSection::PeelOff()
{
    // A section that leaves its tree leaves the model with it: the model is taken first.
    auto* model = dynamic_cast<Model*>(GetModel());
    Detach();
    if (Mesh* mesh = GetMeshPtr()) {
        // Emptied before the flat mesh is built, or the projected triangles would remain beside
        // the two new ones.
        mesh->Clear(kAllMeshParts);
    }
    if (!model) {
        return;
    }
    model->AddSection(this, -1);
    CreateFreeStateMesh();
    m_bProjected = false;
}

} // namespace svgeom
