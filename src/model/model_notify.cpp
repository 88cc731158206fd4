// Notifying the model's clients, its modification stamps and flags, updates, and the settings that
// it passes to all its sections at once.

#include "svgeom/model/model.h"

#include "svgeom/core/mmc.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

// Structure notices and SetModifiedEx stamp the model with this same level.
constexpr BYTE kStructureLevel = SceneItem::eModsModel;

/// Calls `visit` on every non-null top-level section.
template <typename Visit>
void ForEachTop(const CZPtrArray<Section>& sections, Visit visit)
{
    for (int i = 0; i < sections.GetValidCount(); ++i) {
        if (Section* top = sections.GetAt(i)) {
            visit(top);
        }
    }
}

/// Calls `visit` on every non-null element of a list of items or view points.
template <typename Array, typename Visit>
void ForEachIn(const Array& array, Visit visit)
{
    for (int i = 0; i < array.GetSize(); ++i) {
        if (auto* element = array.GetAt(i)) {
            visit(element);
        }
    }
}

} // namespace

// A mask of 0 detaches the client instead of registering it for nothing, so one call serves both
// ways.
void Model::RegisterClient(INotify* client, DWORD mask)
{
    if (mask != 0) {
        m_notifyServer.AddClient(client, mask);
    } else {
        m_notifyServer.DetachClient(client);
    }
}

void Model::EnableNotifications(bool on)
{
    m_notifyServer.Enable(on);
}

// A caller's record goes out as it is: `code` is not copied into its m_nCode, so the caller fills
// that in, as NotifyRemoved does. The notice built without a record lives on this stack frame, so
// a client must not keep the pointer after its callback returns.
void Model::Notify(DWORD code, MMC* record)
{
    if (record) {
        OnInternalNotify(record, code);
        return;
    }
    MMC notice;
    notice.m_eAttrSet = eAttrSetModelStructure;
    notice.m_eElemKind2 = eElemKindFreeCell;
    notice.m_nCode = static_cast<std::int32_t>(code);
    OnInternalNotify(&notice, code);
}

// Clients are called before the flat list and the extent are reset here. Code that changes the
// structure and wants clients to read fresh data must therefore drop the caches before it
// notifies, as ForgetSection does through ResetStructureCaches. Codes other than
// eMmcNotifyStructure are only passed on.
void Model::OnInternalNotify(void* info, DWORD code)
{
    m_notifyServer.Notify(info, code);
    if (code == eMmcNotifyStructure) {
        // Asked before SetModified puts a new stamp on the model, because afterwards the answer
        // would be about the new stamp. KeepCurrentMarks then acts on the earlier answer.
        const bool marksStayClean = m_bNoticeKeepsMarks && AreCurrentMarksClean();
        ResetDynamicProperty(eDynPropFlatSections);
        // The extent follows the structure: the next reader computes it again.
        m_boxDims.SetModified(true);
        SetModified(kStructureLevel);
        if (marksStayClean) {
            KeepCurrentMarks();
        }
    }
}

void Model::SetModifiedFlag(bool on)
{
    ForEachTop(m_arrSections, [on](Section* top) { top->SetModifiedFlag(on); });
}

void Model::SetModifiedEx()
{
    SetModifiedFlag(true);
    SetModifiedForPresentation(kStructureLevel);
}

// Stamps the model, its items, its view points and its top-level sections with one level. The
// sections take it as the enum, hence the cast, while the others take the plain byte.
void Model::SetModifiedForPresentation(BYTE level)
{
    SetModified(level);
    const auto itemLevel = static_cast<SceneItem::EModsLevel>(level);
    ForEachIn(m_arrItems, [level](SceneItem* item) { item->SetModified(level); });
    ForEachIn(m_arrViewPoints, [level](ViewPoint* viewPoint) { viewPoint->SetModified(level); });
    ForEachTop(m_arrSections, [itemLevel](Section* top) { top->SetModifiedForPresentation(itemLevel, true); });
}

// Items and view points keep their own persistent flags, so IsModified may still answer true after
// a call with false.
void Model::SetPersistModifiedFlag(bool on)
{
    m_bModifiedPersist = on;
    ForEachTop(m_arrSections, [on](Section* top) { top->SetModifiedPersist(on); });
    if (on) {
        m_boxDims.SetModified(true);
    }
}

// The model's own flag decides first. With it clear, one modified section, item or view point is
// enough, and the search ends there.
bool Model::IsModified() const
{
    if (m_bModifiedPersist) {
        return true;
    }
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        const Section* top = m_arrSections.GetAt(i);
        if (top && top->IsModifiedPersist()) {
            return true;
        }
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        const SceneItem* item = m_arrItems.GetAt(i);
        if (item && item->IsModifiedPersist()) {
            return true;
        }
    }
    for (int i = 0; i < m_arrViewPoints.GetSize(); ++i) {
        const ViewPoint* viewPoint = m_arrViewPoints.GetAt(i);
        if (viewPoint && viewPoint->IsModifiedPersist()) {
            return true;
        }
    }
    return false;
}

// Stops at the first section that reports a change, so the sections after it are not asked to
// update in this call.
void Model::UpdateModifiedPersist()
{
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        Section* top = m_arrSections.GetAt(i);
        if (top && top->UpdateModifiedPersist()) {
            m_bModifiedPersist = true;
            return;
        }
    }
    // IsModified starts from the flag being assigned, so this can raise the flag but not lower it.
    // Lowering takes SetPersistModifiedFlag(false).
    m_bModifiedPersist = IsModified();
}

// Ends at the first section that fails. With three sections and a failure in the second, the first
// stays updated, the third is not touched, and the closing UpdateTimeModified pass is skipped.
bool Model::Update()
{
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        Section* top = m_arrSections.GetAt(i);
        if (!top) {
            continue;
        }
        if (!top->Update()) {
            return false;
        }
        UpdateModified(top);
    }
    UpdateTimeModified(false);
    return true;
}

// Each section refreshes its own time before the model takes it into account, since the other
// order would read the old one.
void Model::UpdateTimeModified(bool /*unused*/)
{
    ForEachTop(m_arrSections, [this](Section* top) {
        top->UpdateTimeModified();
        UpdateModified(top);
    });
    ForEachIn(m_arrItems, [this](SceneItem* item) { UpdateModified(item); });
    ForEachIn(m_arrViewPoints, [this](ViewPoint* viewPoint) { UpdateModified(viewPoint); });
}

void Model::UpdateGeomResolution()
{
    ForEachTop(m_arrSections, [](Section* top) { top->UpdateGeomResolution(); });
}

void Model::AttachView(SVObject* view)
{
    ForEachTop(m_arrSections, [view](Section* top) { top->AttachView(view); });
}

void Model::ClearExceptions()
{
    ForEachTop(m_arrSections, [](Section* top) { top->ClearException(); });
}

// The first exception in slot order, or null; later sections may hold others.
const GeometryException* Model::GetException() const
{
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        const Section* top = m_arrSections.GetAt(i);
        if (const GeometryException* exception = top ? top->GetExeption() : nullptr) {
            return exception;
        }
    }
    return nullptr;
}

void Model::SetClientID(BYTE id)
{
    ForEachTop(m_arrSections, [id](Section* top) { top->SetClientID(id); });
    ForEachIn(m_arrItems, [id](SceneItem* item) { item->SetClientID(id); });
}

void Model::SetTransparent(bool on)
{
    ForEachTop(m_arrSections, [on](Section* top) { top->SetTransparent(on); });
}

// The current section may lie below a top-level one, so it is handed down as the exception rather
// than skipped in this loop. Items follow `show` whatever `keepCurrent` says.
void Model::ShowAll(bool show, bool keepCurrent)
{
    Section* except = keepCurrent ? m_pCurSect : nullptr;
    ForEachTop(m_arrSections, [=](Section* top) { top->SetVisible(show, true, except, false); });
    ForEachIn(m_arrItems, [show](SceneItem* item) { item->SetVisible(show); });
}

void Model::SetFlagAll(int flag, bool on, bool third)
{
    ForEachTop(m_arrSections, [=](Section* top) { top->SetFlag(flag, on, third); });
    ForEachIn(m_arrItems, [=](SceneItem* item) { item->SetFlag(flag, on); });
}

// Answers 0 without a current section, which a caller cannot tell from a flag whose value is 0.
int Model::GetStateFlag(EFlagState flag) const
{
    return m_pCurSect ? m_pCurSect->GetStateFlag(flag) : 0;
}

void Model::SetStateFlag(EFlagState flag, int value)
{
    if (m_pCurSect) {
        m_pCurSect->SetStateFlag(flag, value);
    }
}

void Model::SetStateFlagAll(EFlagState flag, int value)
{
    ForEachTop(m_arrSections, [=](Section* top) { top->SetStateFlag(flag, value); });
}

void Model::Reset()
{
    ForEachTop(m_arrSections, [](Section* top) { top->SetSectAux3(false); });
}

void Model::Reset(MMC* record)
{
    ForEachTop(m_arrSections, [record](Section* top) { top->Reset(record); });
}

// Turning local frames off reaches every top-level section. Turning them on reaches one at most:
// the current section, or with `keepCurrent` or no current section, the only section of the model.
// With three sections and both arguments true, nothing changes.
void Model::SetLocalFrames(bool local, bool keepCurrent)
{
    if (!local) {
        ForEachTop(m_arrSections,
                   [this, keepCurrent](Section* top) { top->SetFrameFlag(false, keepCurrent && top == m_pCurSect); });
        return;
    }
    if (m_pCurSect && !keepCurrent) {
        m_pCurSect->SetFrameFlag(true, true);
        return;
    }
    // A count of 1 can still go with an empty slot, hence the second test.
    if (m_arrSections.GetValidCount() == 1 && m_arrSections.GetAt(0)) {
        m_arrSections.GetAt(0)->SetFrameFlag(true, true);
    }
}

} // namespace svgeom
