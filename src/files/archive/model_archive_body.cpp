// Model: the whole model archive, its object part, marker and staged body.

#include "svgeom/model/model.h"

#include "current_section_record.h"

#include "svgeom/core/geom_schema.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/archive/persist_manager.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

constexpr ESchema2 kStagesBeforeItems[] = {eSchema2ClipPlanes, eSchema2Material,  eSchema2Textures,
                                           eSchema2Visibility, eSchema2Shininess, eSchema2LateSections,
                                           eSchema2UserData};
constexpr ESchema2 kStagesAfterItems[] = {eSchema2ArchivedItems,     eSchema2AllItems,   eSchema2AngularRange,
                                          eSchema2ClipPlanesAgain,   eSchema2ViewPoints, eSchema2ViewPointsLate,
                                          eSchema2EarlyBlocksOfLate, eSchema2XML};
/// The presentation level that a completed load marks.
constexpr BYTE kLoadedPresentationLevel = 3;
/// The oldest file version with a staged body.
constexpr UINT kFirstStagedVersion = 1;
constexpr const char* kLegacyNotAtEnd = "The model file is damaged: its reading ends before the file does";
constexpr const char* kLegacyEmpty = "The file holds no model";
/// The code by which the model's clients hear of a completed load.
constexpr DWORD kLoadedNotifyCode = 2;

PC MakeStageContext(UINT fileVersion, const PC* outer)
{
    PC stage(fileVersion, eSchema2ClipPlanes);
    if (outer) {
        stage.CopyExInfo(*outer);
    }
    return stage;
}

} // namespace

void Model::Serialize(CArchive& ar, PC* pc)
{
    if (ar.IsStoring()) {
        StoreArchive(ar, pc);
    } else {
        LoadArchive(ar, pc);
    }
}

void Model::StoreArchive(CArchive& ar, PC* pc)
{
    ar.WriteCount(static_cast<std::size_t>(GetSerializableCount(eSchema2ObjectRecord)));
    for (int i = 0; i < m_arrSections.GetSize(); ++i) {
        Section* section = m_arrSections.GetAt(i);
        if (section && section->GetPersistRound() == eSchema2ObjectRecord) {
            ar.WriteObject(section);
        }
    }
    const bool currentInObjectPart = m_pCurSect && m_pCurSect->IsSerializableBranch(eSchema2ObjectRecord);
    ar.WriteObject(currentInObjectPart ? m_pCurSect : nullptr);
    ar << static_cast<WORD>(m_bDrawAxis ? 1 : 0);
    BaseModel::Serialize(ar, eGeomCurSchema);

    PersistManager marker(this);
    marker.Serialize(ar);

    PC stage = MakeStageContext(uGeomCurSchema2, pc);
    SerializeStages(stage, ar, kStagesBeforeItems);
    m_arrItems.Serialize(ar);
    SerializeStages(stage, ar, kStagesAfterItems);
    // The modified flags are cleared by the file layer once the whole save has succeeded.
    UpdateStateMin();
}

void Model::LoadArchive(CArchive& ar, PC* pc)
{
    RemoveAll();
    eGeomCurSchema = static_cast<ESchema>(0);
    geomUpdateCurSchema(ar);
    theState.Activate();

    LoadObjectPart(ar);
    if (eGeomCurSchema != 0) {
        BaseModel::Serialize(ar, eGeomCurSchema);
    }
    PersistManager marker(this);
    marker.Serialize(ar);
    uGeomCurSchema2 = marker.GetSchema();
    for (int i = 0; i < m_arrSections.GetSize(); ++i) {
        if (Section* section = m_arrSections.GetAt(i)) {
            section->UpdatePostLoad();
        }
    }
    m_listSharedClipPlanes.RemoveAll();

    PC stage = MakeStageContext(uGeomCurSchema2, pc);
    if (uGeomCurSchema2 < kFirstStagedVersion) {
        BaseModel::Serialize(ar, stage);
        RefuseUnlessWholeLegacyModel(ar);
        SetPersistModifiedFlag(false);
        return;
    }
    SerializeStages(stage, ar, kStagesBeforeItems);
    if (stage.HasVersion(eSchema2ArchivedItems)) {
        LoadItems(ar);
    }
    SerializeStages(stage, ar, kStagesAfterItems);
    UpdateStateMin();
    SetPersistModifiedFlag(false);
    SetModifiedForPresentation(kLoadedPresentationLevel);
    m_boxDims.SetModified(true);
    Notify(kLoadedNotifyCode);
}

void Model::RefuseUnlessWholeLegacyModel(const CArchive& ar) const
{
    // A file without the marker is read as a legacy file. A damaged file of this library lands here
    // too, once its marker is gone, and its reading stops somewhere inside: a legacy model is whole
    // only when it is read to the file's end and holds something.
    if (ar.HasBytesLeft(1)) {
        throw CArchiveException(CArchiveException::badSchema, kLegacyNotAtEnd);
    }
    if (m_arrSections.GetSize() == 0 && m_arrItems.GetSize() == 0 && m_arrViewPoints.GetSize() == 0) {
        throw CArchiveException(CArchiveException::badSchema, kLegacyEmpty);
    }
}

void Model::LoadObjectPart(CArchive& ar)
{
    const std::size_t count = ar.ReadCountBounded(1);
    for (std::size_t i = 0; i < count; ++i) {
        if (Section* section = ar.ReadOwnedObjectOf<Section>()) {
            InsertSectionLoading(section, m_arrSections.GetSize());
            section->AttachModel(this);
        }
    }
    Section* current = ReadCurrentSectionRecord(ar, *this);
    m_pCurSect = m_pCurSectPersistent = current;
    WORD drawAxis = 0;
    ar >> drawAxis;
    if (drawAxis != 0) {
        SetDrawAxis(true);
    }
}

void Model::LoadItems(CArchive& ar)
{
    const std::size_t count = ar.ReadCountBounded(1);
    for (std::size_t i = 0; i < count; ++i) {
        if (SceneItem* item = ar.ReadOwnedObjectOf<SceneItem>()) {
            AddItem(item, false);
        }
    }
}

void Model::SerializeStages(PC& stage, CArchive& ar, std::span<const ESchema2> stages)
{
    for (const ESchema2 each : stages) {
        stage.SetStage(each);
        Serialize(stage, ar);
    }
}

} // namespace svgeom
