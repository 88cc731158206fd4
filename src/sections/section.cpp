/*
 * Builds and tears down a section, keeps its last failure, makes its dynamic properties on demand
 * and translates between section kinds and object types. Construction fills the plain fields first
 * and only then lets the clip planes and the material point back at the section. The destructor
 * cuts the links that children, items and material hold to the section before releasing them,
 * because they are reference counted and may outlive it.
 */
#include "svgeom/sections/section.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/export/bounding_object_set.h"
#include "svgeom/sections/items/constraint.h"
#include "svgeom/sections/scene_schema.h"

#include <cstring>

namespace svgeom {

namespace {

/// What the error list says of a failure that came without a message.
constexpr const char* kFailureWithoutMessage = "The geometry could not be built";

} // namespace

SVGEOM_IMPLEMENT_SERIAL(Section, SceneItemOriented, kSceneSchema)

Section::Section()
{
    Construct();
}

Section::~Section()
{
    DetachExLayer(/*release=*/true);
    for (int i = m_arrChildren.GetValidCount() - 1; i >= 0; --i) {
        if (Section* child = m_arrChildren.GetAt(i)) {
            ReleaseChild(child);
        }
    }
    m_arrChildren.RemoveAll();
    for (int i = m_arrItems.GetSize() - 1; i >= 0; --i) {
        if (SceneItem* item = m_arrItems.GetAt(i)) {
            ReleaseItem(item);
        }
    }
    m_arrItems.RemoveAll();
    m_pDynamicProps.reset();
    // std::exchange empties the member before the calls, so code they reach finds null and not a
    // material on its way out. The owner link goes first, as another holder may keep the material
    // alive after the section is gone.
    if (MaterialBase* material = std::exchange(m_pMaterial, nullptr)) {
        material->AttachOwner(nullptr);
        material->Release();
    }
    if (Constraint* constraint = std::exchange(m_pConstraint, nullptr)) {
        constraint->Release();
    }
}

void Section::Construct()
{
    ConstructFields();
    // The symmetry list answers for its section; no reference is kept through it.
    if (IUnknown* outer = static_cast<IUnknown*>(GetInterface(IUnknown::kIid))) {
        m_symmetries.AttachOuterUnknown(outer);
        outer->Release();
    }
    AttachClipPlanes();
    // Until StoreDims clears this mark, GetBoundingBox has the geometry updated before it reads
    // the box.
    m_boxStored.SetModified(true);
    AdoptMaterial(RequestMaterial());
}

// Overwrites m_pConstraint without releasing it, so it suits only a section that holds no
// constraint yet.
void Section::ConstructFields()
{
    m_colors.SetColor(kOwnColor[0], kOwnColor[1], kOwnColor[2], GLColorSet::eColorOwn);
    m_colors.SetColor(kCurrentColor[0], kCurrentColor[1], kCurrentColor[2], GLColorSet::eColorCurrent);
    m_bSectAux3 = false;
    m_chRegularity = kRegularityNone;
    m_bTransparent = false;
    m_bInitExDone = false;
    m_bInitDone = false;
    m_nResolution = kDefaultResolution;
    m_dMaxSimplexSize = kDefaultMaxSimplexSize;
    m_dDetailSize = kDefaultDetailSize;
    m_pDynamicProps.reset();
    m_symmetries.AttachSection(this);
    m_pException.reset();
    m_bSectAux1 = true;
    Reset();
    m_bSectAux2 = false;
    m_pConstraint = nullptr;
    m_pArrayOwner = nullptr;
}

void Section::AttachClipPlanes()
{
    for (int i = 0; i < kClipPlaneCount; ++i) {
        m_clipPlanes[i].SetID(static_cast<UINT>(i));
        m_clipPlanes[i].AttachOwner(this);
        m_clipPlanes[i].SetByVal(/*byValue=*/true, /*holdReference=*/false);
    }
}

// Takes over the caller's reference without adding one; the destructor releases it. An earlier
// material is not released here, so m_pMaterial must be empty. Null is accepted and leaves the
// section without a material.
void Section::AdoptMaterial(MaterialBase* material)
{
    m_pMaterial = material;
    if (m_pMaterial) {
        m_pMaterial->AttachOwner(this);
    }
}

MaterialBase* Section::RequestMaterial(OG::MaterialBase* legacy)
{
    QC request(&DMID_GRAPHICS);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = QC::eQcObjMaterial;
    request.m_pArg[0] = legacy;
    return dynaModuleGeom.Execute(request) ? static_cast<MaterialBase*>(request.m_pResult) : nullptr;
}

void Section::ReleaseChild(Section* child)
{
    // The child drops this section's query client first, so that its final release does not
    // call back into a section that is letting it go; a parent link to this section is cleared.
    if (child->GetParent() == this) {
        child->SceneItem::SetParent(nullptr);
    }
    child->SceneItem::Release(static_cast<IQueryClient*>(&m_xQueryClient));
}

// The parent is cleared only if it is this section, so an item with another parent keeps that
// link. The last call may destroy the item, which must not be used afterwards.
void Section::ReleaseItem(SceneItem* item)
{
    item->SceneItem::RemoveQueryClient(&m_xQueryClient);
    if (item->GetParent() == this) {
        item->SetParent(nullptr);
    }
    item->Release();
}

void Section::SetException(std::unique_ptr<GeometryException> exception)
{
    m_pException = std::move(exception);
}

void Section::ClearException()
{
    m_pException.reset();
}

// Stores a private copy of the failure and reports it once: a repeat of the kept failure returns
// before the push, so failing again in the same way does not fill the error list.
void Section::KeepFailure(const std::exception& failure)
{
    const auto* geometry = dynamic_cast<const GeometryException*>(&failure);
    // A copy is needed because the argument belongs to the caller and may end with its handler.
    // Clone copies a GeometryException as such; any other exception hands over only its what()
    // text.
    std::unique_ptr<GeometryException> kept =
        geometry ? std::unique_ptr<GeometryException>(static_cast<GeometryException*>(geometry->Clone().release()))
                 : std::make_unique<GeometryException>(failure.what());
    if (kept->IsTheSameAs(m_pException.get())) {
        return;
    }
    // The host reads what is wrong with its model: the reason where the message is in the words
    // of the part that failed; a failure without a message may still say what happened in its
    // detail.
    std::string text = kept->GetReason();
    // The first non-empty text wins. With reason and message empty, the detail "open edge" and a
    // section named "Lid", the error list shows "Lid: open edge".
    for (const std::string& fallback : {kept->GetMessage(), kept->GetDetail(), std::string(kept->what())}) {
        if (text.empty()) {
            text = fallback;
        }
    }
    if (text.empty()) {
        text = kFailureWithoutMessage;
    }
    if (!GetNameString().empty()) {
        text = GetNameString() + ": " + text;
    }
    theState.PushError(text.c_str(), /*warning=*/false, /*clear=*/false);
    m_pException = std::move(kept);
}

// Creates the table on first use and an entry on its first request. The returned pointer is
// borrowed and ends with ClearDynamicProperty or with the section. Kinds that
// CreateDynamicProperty does not make give null, as does an index out of range.
SVObject* Section::GetDynamicProperty(EDynamicProps p)
{
    if (p < 0 || p >= kDynamicPropCount) {
        return nullptr;
    }
    if (!m_pDynamicProps) {
        m_pDynamicProps = std::make_unique<std::array<std::unique_ptr<SVObject>, kDynamicPropCount>>();
    }
    auto& entry = (*m_pDynamicProps)[p];
    if (!entry) {
        entry = CreateDynamicProperty(p);
    }
    return entry.get();
}

void Section::ClearDynamicProperty(EDynamicProps p)
{
    if (m_pDynamicProps && p >= 0 && p < kDynamicPropCount) {
        (*m_pDynamicProps)[p].reset();
    }
}

std::unique_ptr<SVObject> Section::CreateDynamicProperty(EDynamicProps p)
{
    return p == eDynPropBoundingObjects ? std::make_unique<BoundingObjectSet>(this) : nullptr;
}

ESectType Section::IntToSectType(int value)
{
    // The two ranges leave out whatever lies between eSectTypePointArray and eSectTypeLine;
    // kKindPairs likewise jumps from 7 to 9.
    const bool known = (value >= eSectType3D && value <= eSectTypePointArray) ||
                       (value >= eSectTypeLine && value <= eSectTypeImageOriented);
    return known ? static_cast<ESectType>(value) : eSectTypeNone;
}

namespace {

struct KindPair
{
    EObjectType object;
    int section;
};

/// Object types and section kinds that stand for each other.
constexpr KindPair kKindPairs[] = {
    {eObjType3DSection, 1},         {eObjTypeSORSection, 2},
    {eObjTypeMeshSection, 3},       {eObjTypeSegmentStripSection, 4},
    {eObjTypeGeomExSection, 5},     {eObjTypePipeSection, 6},
    {eObjTypePointArraySection, 7}, {eObjTypeLineSection, 9},
    {eObjTypeBRepObject, 10},       {eObjTypeOverlay, 11},
    {eObjTypeViewObject, 12},       {eObjTypeBRepObject2, 13},
    {eObjTypeBRepObject3, 14},      {eObjTypeImageOrientedSection, 15},
};

} // namespace

// The first matching row wins: eObjTypePipeSection gives 6, and SectTypeToObjectType leads from 6
// back to it, since each number occurs once in the table. A type without a row gives
// eSectTypeNone.
ESectType Section::ObjectTypeToSectType(int type)
{
    for (const KindPair& pair : kKindPairs) {
        if (pair.object == type) {
            return static_cast<ESectType>(pair.section);
        }
    }
    return eSectTypeNone;
}

EObjectType Section::SectTypeToObjectType(ESectType kind)
{
    for (const KindPair& pair : kKindPairs) {
        if (pair.section == kind) {
            return pair.object;
        }
    }
    return eObjTypeNULL;
}

bool Section::Is(EIsQuestion question)
{
    switch (question) {
    case eIsEmpty:
        return IsEmpty();
    case eIsWithSymmetries:
        return m_symmetries.GetSize() > 0;
    default:
        return false;
    }
}

int Section::GetPointLocation(const SMat& /*point*/)
{
    return -1;
}

// The name is copied with its terminating zero, so the buffer must hold at least 12 bytes; null is
// ignored.
void Section::GetSectionType(char* name)
{
    static constexpr char kBaseTypeName[] = "MeshSection";
    if (name) {
        std::memcpy(name, kBaseTypeName, sizeof kBaseTypeName);
    }
}

} // namespace svgeom
