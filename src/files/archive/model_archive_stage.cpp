// Model: its own part of each stage of the model archive.

#include "svgeom/model/model.h"

#include "current_section_record.h"

#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/sections/persistence/xml_writer.h"
#include "svgeom/sections/section.h"

#include <vector>

namespace svgeom {

namespace {

/// Positions in the model's section array are saved as 16-bit words.
constexpr std::size_t kMaxSavedPosition = 0xFFFF;
// The stages that the view points run through inside the one model stage eSchema2ViewPoints. They
// are run in this order both on storing and on loading, so reordering them changes the file
// layout.
constexpr ESchema2 kViewPointStages[] = {eSchema2Visibility, eSchema2UserData, eSchema2ViewPoints};

bool TakesPart(const PC& pc, bool storing, ESchema2 stage)
{
    // A stage's value doubles as the lowest file version that holds it. Storing writes the stage
    // regardless; loading an older file must not read a block that the file does not have.
    return pc.GetStage() == stage && (storing || uGeomCurSchema2 >= static_cast<UINT>(stage));
}

// The stages in which the base class is called as well. The late sections and the XML, for
// example, run without it.
bool RunsHook(ESchema2 stage)
{
    switch (stage) {
    case eSchema2ClipPlanes:
    case eSchema2Material:
    case eSchema2Textures:
    case eSchema2Visibility:
    case eSchema2Shininess:
    case eSchema2UserData:
    case eSchema2AngularRange:
    case eSchema2ClipPlanesAgain:
        return true;
    default:
        return false;
    }
}

/// A record set's object record where a null one belongs: it is refused, and what it read goes.
void RefuseRecordSet(CArchive& ar)
{
    bool isNew = false;
    CObject* record = ar.ReadObject(nullptr, isNew);
    if (!record) {
        return;
    }
    // Only an object that this very read created is destroyed. One that the archive had met
    // earlier belongs to whoever took it then.
    if (isNew) {
        ar.DestroyObject(record);
    }
    throw CArchiveException(CArchiveException::badClass, "A record set is not supported here");
}

} // namespace

// Runs once per stage, for storing and loading alike. The order of the blocks is the order of the
// data in the archive, so a block moved here makes existing files unreadable.
void Model::Serialize(PC& pc, CArchive& ar)
{
    const bool storing = ar.IsStoring();
    const ESchema2 stage = pc.GetStage();
    // Late sections join the array before the loop below, so on loading they read their own data
    // for this same stage too.
    if (stage == eSchema2LateSections) {
        storing ? StoreLateSections(ar) : LoadLateSections(ar);
    }
    if (stage == eSchema2UserData) {
        // The record set's object record: a model of this library has none, so a null record; a
        // file that holds one is refused rather than read past.
        if (storing) {
            ar.WriteObject(nullptr);
        } else if (uGeomCurSchema2 >= static_cast<UINT>(eSchema2UserData)) {
            RefuseRecordSet(ar);
        }
    }
    // Sections are called in every stage without a version check here, even when the file is older
    // than the stage.
    for (int i = 0; i < m_arrSections.GetSize(); ++i) {
        if (Section* section = m_arrSections.GetAt(i)) {
            section->Serialize(pc, ar);
        }
    }
    if (TakesPart(pc, storing, eSchema2ArchivedItems) || TakesPart(pc, storing, eSchema2AllItems)) {
        for (int i = 0; i < m_arrItems.GetSize(); ++i) {
            m_arrItems.GetAt(i)->Serialize(pc, ar);
        }
    }
    if (TakesPart(pc, storing, eSchema2ViewPoints)) {
        SerializeViewPointArray(pc, ar);
    }
    if (TakesPart(pc, storing, eSchema2ViewPointsLate)) {
        SerializeViewPoints(pc, ar);
    }
    if (stage == eSchema2EarlyBlocksOfLate && (storing || pc.HasVersion(eSchema2EarlyBlocksOfLate))) {
        for (int i = 0; i < m_arrSections.GetSize(); ++i) {
            if (Section* section = m_arrSections.GetAt(i)) {
                section->SerializeSchema2_30_05_2005(ar, &pc);
            }
        }
    }
    if (stage == eSchema2XML && (storing || pc.HasVersion(eSchema2XML))) {
        XMLWriter writer(this);
        writer.SerializeInArchive(pc, ar);
    }
    if (RunsHook(stage)) {
        BaseModel::Serialize(ar, pc);
    }
}

void Model::SerializeViewPoints(PC& pc, CArchive& ar)
{
    for (int i = 0; i < m_arrViewPoints.GetSize(); ++i) {
        m_arrViewPoints.GetAt(i)->SerializeSchema19(pc, ar);
    }
}

// Writes a 32-bit count, the positions as one block of 16-bit words, the section records in the
// same order, and last the current section. With sections 1 and 3 of four being late, that is 2,
// then 1 and 3, then two records.
void Model::StoreLateSections(CArchive& ar)
{
    std::vector<WORD> positions;
    for (int i = 0; i < m_arrSections.GetSize(); ++i) {
        Section* section = m_arrSections.GetAt(i);
        if (section && section->GetPersistRound() == eSchema2LateSections) {
            // Index 65535 still fits a word; 65536 would be cut to 0 and put the section in the
            // wrong place on loading.
            if (static_cast<std::size_t>(i) > kMaxSavedPosition) {
                throw CArchiveException(CArchiveException::badIndex, "Too many sections for the model file");
            }
            positions.push_back(static_cast<WORD>(i));
        }
    }
    ar << static_cast<std::int32_t>(positions.size());
    if (!positions.empty()) {
        ar.Write(positions.data(), positions.size() * sizeof(WORD));
        for (const WORD position : positions) {
            ar.WriteObject(m_arrSections.GetAt(position));
        }
    }
    // Only a top-level section has been written by now. A record of a nested one would come before
    // its holder's and could not be read back; the XML form names it by its tree path instead.
    const bool currentHere =
        m_pCurSect && IsTopLevel(m_pCurSect) && m_pCurSect->IsSerializableBranch(eSchema2LateSections);
    // A null record is written when the current section does not belong here, since the loader
    // reads one in any case.
    ar.WriteObject(currentHere ? m_pCurSect : nullptr);
}

// Positions are indices in the complete array and ascend, so inserting in file order rebuilds it.
// If the object part gave A and C, positions 1 and 3 put B between them and then D at the end.
void Model::LoadLateSections(CArchive& ar)
{
    if (uGeomCurSchema2 < static_cast<UINT>(eSchema2LateSections)) {
        return;
    }
    std::int32_t count = 0;
    ar >> count;
    // Checked before the vector is sized, so a damaged count cannot ask for more memory than the
    // archive has bytes: a count of 3 needs 6 bytes left.
    if (count < 0 || !ar.HasBytesLeft(static_cast<std::uint64_t>(count) * sizeof(WORD))) {
        throw CArchiveException(CArchiveException::badCount);
    }
    std::vector<WORD> positions(static_cast<std::size_t>(count));
    if (count > 0) {
        ar.ReadExact(positions.data(), positions.size() * sizeof(WORD));
    }
    for (const WORD position : positions) {
        Section* section = ar.ReadOwnedObjectOf<Section>();
        if (!section) {
            continue;
        }
        // A position equal to the size appends. Beyond it, the section is released before the
        // throw because the array does not hold it yet.
        if (position > m_arrSections.GetSize()) {
            section->Release();
            throw CArchiveException(CArchiveException::badIndex, "A section position lies beyond the model");
        }
        InsertSectionLoading(section, position);
        section->AttachModel(this);
    }
    // A null record keeps the current section that the object part set.
    if (Section* current = ReadCurrentSectionRecord(ar, *this)) {
        m_pCurSect = m_pCurSectPersistent = current;
    }
}

void Model::SerializeViewPointArray(PC& pc, CArchive& ar)
{
    if (ar.IsStoring()) {
        m_arrViewPoints.Serialize(ar);
        ar << static_cast<std::int32_t>(GetDefaultViewPoint());
    } else {
        // View points are read one by one rather than through the array, so that each is attached
        // to the model before its stages run below.
        const std::size_t count = ar.ReadCountBounded(1);
        for (std::size_t i = 0; i < count; ++i) {
            if (ViewPoint* viewPoint = ar.ReadOwnedObjectOf<ViewPoint>()) {
                viewPoint->AttachModel(this);
                m_arrViewPoints.Add(viewPoint);
            }
        }
        std::int32_t selected = -1;
        ar >> selected;
        // An index outside the array, such as -1, selects nothing and is not an error.
        if (selected >= 0 && selected < m_arrViewPoints.GetSize()) {
            SetSelected(m_arrViewPoints.GetAt(selected), true);
        }
    }
    // A separate context keeps the caller's stage unchanged; the stage given here is replaced
    // before its first use.
    PC viewPointContext(pc.GetFileVersion(), eSchema2ObjectRecord);
    for (const ESchema2 stage : kViewPointStages) {
        viewPointContext.SetStage(stage);
        SerializeViewPoints(viewPointContext, ar);
    }
}

} // namespace svgeom
