/*
 * Identifies a section as a section type or an object type, and converts it to another kind. Known
 * classes are recognised by run-time class; for the rest, QC records go to the modules in turn
 * until one answers. SetType uses GetSectType to skip needless work, then copies into a new
 * section or hands the job to the geometry-extension module. ConvertThroughExtension asks the same
 * module, but through the extension object kept on the section.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/model/items/overlay.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/line/line_section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <array>

namespace svgeom {

// The kind of a section: by the section type's class first, else as the module that made it says.

namespace {

/// A kind request of command kind 24 about `section`, addressed to `module`.
QC KindRequest(const GUID& module, Section* section)
{
    // Only the shared fields are set; the caller adds the guard, and where needed a sub code or
    // flag, before passing the record to Answered.
    QC request(&module);
    request.m_eKind = eQcQuery;
    request.m_eObjectType = QC::eQcObjAny;
    request.m_pObject = section;
    return request;
}

// Execute must succeed before m_bFlag[0] counts as the module's yes. The record is taken by
// reference because the callers read the answer from its m_nArg[0] afterwards.
bool Answered(QC& request)
{
    return dynaModuleGeom.Execute(request) && request.m_bFlag[0];
}

/// Keeps a section's clip planes disabled for its lifetime, then gives each its enabled flag back.
class ClipPlanesOff
{
public:
    // Each flag is saved before its plane is switched off, since the destructor has no other
    // source for it.
    explicit ClipPlanesOff(Section& section) : m_section(section)
    {
        ClipPlane* planes = m_section.GetClipArray();
        for (int i = 0; i < Section::kClipPlaneCount; ++i) {
            m_enabled[static_cast<std::size_t>(i)] = planes[i].IsEnabled();
            planes[i].SetEnabledQuietly(false);
        }
    }
    /// Gives `other`'s planes the enabled flags that this section's planes had.
    void GiveFlagsTo(Section& other) const
    {
        // The flags come from the saved array, because this section's own planes have been
        // switched off by the constructor.
        ClipPlane* planes = other.GetClipArray();
        for (int i = 0; i < Section::kClipPlaneCount; ++i) {
            planes[i].SetEnabledQuietly(m_enabled[static_cast<std::size_t>(i)]);
        }
    }
    // A copy would restore the flags a second time, possibly over later changes.
    ClipPlanesOff(const ClipPlanesOff&) = delete;
    ClipPlanesOff& operator=(const ClipPlanesOff&) = delete;
    ~ClipPlanesOff()
    {
        ClipPlane* planes = m_section.GetClipArray();
        for (int i = 0; i < Section::kClipPlaneCount; ++i) {
            planes[i].SetEnabledQuietly(m_enabled[static_cast<std::size_t>(i)]);
        }
    }

private:
    Section& m_section;
    std::array<bool, Section::kClipPlaneCount> m_enabled{};
};

} // namespace

// IsKindOf also accepts derived classes, so the first matching test decides and reordering the
// tests can change the answer. Modules are asked only when no class matches; if none answers, the
// result is eSectTypeNone.
ESectType Section::GetSectType()
{
    // An overlay keeps the section's run-time class, so only its own type tells it.
    if (dynamic_cast<const Overlay*>(this)) {
        return eSectTypeOverlay;
    }
    if (IsKindOf(RUNTIME_CLASS(MeshSection))) {
        return eSectTypeMesh;
    }
    if (IsKindOf(RUNTIME_CLASS(SegmentStripSection))) {
        return eSectTypeSegmentStrip;
    }
    if (IsKindOf(RUNTIME_CLASS(PointArraySection))) {
        return eSectTypePointArray;
    }
    if (IsKindOf(RUNTIME_CLASS(LineSection))) {
        return eSectTypeLine;
    }
    if (IsKindOf(RUNTIME_CLASS(C3DSection))) {
        return eSectType3D;
    }
    if (IsKindOf(RUNTIME_CLASS(PipeSection))) {
        return eSectTypePipe;
    }
    if (IsKindOf(RUNTIME_CLASS(CSectSOR))) {
        return eSectTypeSOR;
    }
    // m_nArg[1] carries the guard in and m_nArg[0] the answer out. This module replies with a
    // section type directly, while the two below reply with object types that ObjectTypeToSectType
    // converts.
    QC geomEx = KindRequest(DMID_GEOMEX, this);
    geomEx.m_nArg[1] = static_cast<std::int32_t>(qc_guard::kGeomExSectType);
    if (Answered(geomEx)) {
        return static_cast<ESectType>(geomEx.m_nArg[0]);
    }
    QC brep = KindRequest(DMID_SV_OCC, this);
    brep.m_nSubCode = eQcQueryTypeID;
    brep.m_nArg[1] = static_cast<std::int32_t>(qc_guard::kBRepSectType);
    if (Answered(brep)) {
        return ObjectTypeToSectType(brep.m_nArg[0]);
    }
    QC view = KindRequest(DMID_VIEWSV, this);
    view.m_nSubCode = eQcQueryTypeID;
    view.m_uGuard = qc_guard::kViewSectType;
    if (Answered(view)) {
        return ObjectTypeToSectType(view.m_nArg[0]);
    }
    return eSectTypeNone;
}

// Follows the class tests of GetSectType, but asks the view module first and takes each reply as
// an object type without conversion. When all requests fail, the base class answers.
EObjectType Section::GetTypeID()
{
    if (dynamic_cast<const Overlay*>(this)) {
        return eObjTypeOverlay;
    }
    if (IsKindOf(RUNTIME_CLASS(MeshSection))) {
        return eObjTypeMeshSection;
    }
    if (IsKindOf(RUNTIME_CLASS(SegmentStripSection))) {
        return eObjTypeSegmentStripSection;
    }
    if (IsKindOf(RUNTIME_CLASS(PointArraySection))) {
        return eObjTypePointArraySection;
    }
    if (IsKindOf(RUNTIME_CLASS(LineSection))) {
        // A line section picks its own object type; the cast holds because IsKindOf has just
        // confirmed the class.
        return static_cast<LineSection*>(this)->GetObjectTypeOfLine();
    }
    if (IsKindOf(RUNTIME_CLASS(C3DSection))) {
        return eObjType3DSection;
    }
    if (IsKindOf(RUNTIME_CLASS(PipeSection))) {
        return eObjTypePipeSection;
    }
    if (IsKindOf(RUNTIME_CLASS(CSectSOR))) {
        return eObjTypeSORSection;
    }
    QC view = KindRequest(DMID_VIEWSV, this);
    view.m_nSubCode = eQcQueryTypeID;
    view.m_uGuard = qc_guard::kViewTypeID;
    if (Answered(view)) {
        return static_cast<EObjectType>(view.m_nArg[0]);
    }
    QC geomEx = KindRequest(DMID_GEOMEX, this);
    geomEx.m_bFlag[1] = true;
    geomEx.m_nArg[1] = static_cast<std::int32_t>(qc_guard::kGeomExTypeID);
    if (Answered(geomEx)) {
        return static_cast<EObjectType>(geomEx.m_nArg[0]);
    }
    QC brep = KindRequest(DMID_SV_OCC, this);
    brep.m_nSubCode = eQcQueryTypeID;
    brep.m_bFlag[1] = true;
    brep.m_nArg[1] = static_cast<std::int32_t>(qc_guard::kBRepTypeID);
    if (Answered(brep)) {
        return static_cast<EObjectType>(brep.m_nArg[0]);
    }
    // A second question to the extension module: after Construct the common fields are filled in
    // again, now with a sub code and another guard, and without setting m_bFlag[1].
    geomEx.Construct();
    geomEx.m_eKind = eQcQuery;
    geomEx.m_eObjectType = QC::eQcObjAny;
    geomEx.m_pObject = this;
    geomEx.m_nSubCode = eQcQueryTypeID;
    geomEx.m_nArg[1] = static_cast<std::int32_t>(qc_guard::kGeomExTypeIDRetry);
    if (Answered(geomEx)) {
        return static_cast<EObjectType>(geomEx.m_nArg[0]);
    }
    return SceneItem::GetTypeID();
}

// Returns this when the kind already matches, a new section for a mesh or point array, whatever
// the extension module delivers for eSectTypeGeomEx, and null otherwise. Callers must compare the
// result with this before disposing of either.
Section* Section::SetType(ESectType kind, bool flag, DictionarySV* /*params*/)
{
    if (GetSectType() == kind) {
        return this;
    }
    if (kind == eSectTypeMesh) {
        auto* section = new MeshSection();
        {
            // The mesh takes the whole geometry; the copy's planes, enabled as this section's are,
            // cut it when it is drawn.
            const ClipPlanesOff unclipped(*this);
            // The block ends before NotifyModelStructure, so this section's planes have their
            // flags back by the time it is called.
            section->CopyMeshSect(this);
            unclipped.GiveFlagsTo(*section);
        }
        NotifyModelStructure();
        return section;
    }
    if (kind == eSectTypePointArray) {
        auto* section = new PointArraySection();
        section->Copy(this, /*deep=*/true);
        NotifyModelStructure();
        return section;
    }
    // Only eSectTypeGeomEx is left, and it needs a mesh to start from.
    if (kind != eSectTypeGeomEx || !GetMesh()) {
        return nullptr;
    }
    QC record(&DMID_GEOMEX);
    record.m_bFlag[0] = true;
    ObjectEx* extension = dynaModuleGeom.UpgradeObject(this, record);
    if (!extension) {
        return nullptr;
    }
    record.Construct();
    record.m_eKind = eQcModuleOperation;
    record.m_eObjectType = QC::eQcObjAny;
    record.m_pObject = this;
    record.m_nSubCode = eQcOpConvertSection;
    record.m_nArg[0] = eSectTypeGeomEx;
    record.m_bFlag[0] = flag;
    record.m_uGuard = qc_guard::kConvertSection;
    return extension->Execute(record) ? static_cast<Section*>(record.m_pResult) : nullptr;
}

// An extension object already on the section is reused. A null copy leaves m_bFlag[0] as the QC
// constructor set it.
Section* Section::ConvertThroughExtension(const bool* copy)
{
    if (!m_pExLayer) {
        // The section adopts the extension object that the module makes for it.
        QC upgrade(&DMID_GEOMEX);
        SetExLayer(dynaModuleGeom.UpgradeObject(this, upgrade));
    }
    // Tested again because the upgrade may have brought nothing.
    if (!m_pExLayer) {
        return nullptr;
    }
    QC record(&DMID_GEOMEX);
    record.m_eKind = eQcModuleOperation;
    record.m_nSubCode = eQcOpConvertSection;
    record.m_eObjectType = QC::eQcObjSweptSection;
    record.m_pObject = this;
    record.m_uGuard = qc_guard::kConvertSection;
    record.m_nArg[0] = eSectTypeGeomEx;
    if (copy) {
        record.m_bFlag[0] = *copy;
    }
    return m_pExLayer->Execute(record) ? static_cast<Section*>(record.m_pResult) : nullptr;
}

bool Section::RefusesMetrics() const
{
    return IsKindOf(RUNTIME_CLASS(PointArraySection));
}

} // namespace svgeom
