/*
 * Moves an item's visibility, name, user data and layer through three formats: staged archive
 * blocks, archive object records and XML elements. The archive carries no field tags, so each read
 * must take the values in exactly the order and width they were written. When reading,
 * uGeomCurSchema2 decides which blocks the file holds, so it must be set before the blocks are
 * read.
 */
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/items/scene_item.h"
#include "svgeom/sections/section.h"

#include <cstdio>

namespace svgeom {

namespace {

/// The file version from which each stored block of the item is read.
constexpr UINT kVersionVisibility = 10;
constexpr UINT kVersionUserData = 13;
constexpr UINT kVersionItemBlock = 14;
/// The object records of files of these versions still carry the item's parent and name.
constexpr UINT kOldRecordFirst = 19;
constexpr UINT kOldRecordLast = 20;

// The stored word is inverted against m_bVisible. Only 0 reads as shown, so a stray 2 gives a
// hidden item.
constexpr std::int16_t kHidden = 1;
constexpr std::int16_t kShown = 0;

/// The stored parent reference. A parent is the section that holds the item, so what was stored
/// is read past and never taken.
void SkipParentReference(CArchive& ar)
{
    bool isNew = false;
    CObject* parent = ar.ReadObject(Section::GetThisClass(), isNew);
    if (isNew) {
        // Only an object that this read created is destroyed; a reference to an object met earlier
        // must stay alive.
        ar.DestroyObject(parent);
    }
}

} // namespace

void SceneItem::Serialize(PC& pc, CArchive& ar)
{
    if (pc.GetStage() != eSchema2ArchivedItems) {
        return;
    }
    if (ar.IsStoring()) {
        ar << (m_bVisible ? kShown : kHidden) << m_strName;
        ar.WriteObject(m_pParent);
        ar << m_nUserData << m_strLayer;
        return;
    }
    // Files before version 14 lack this block, so reading here would eat the bytes that follow.
    if (uGeomCurSchema2 < kVersionItemBlock) {
        return;
    }
    std::int16_t hidden = 0;
    ar >> hidden;
    m_strName = ar.ReadString();
    SkipParentReference(ar);
    ar >> m_nUserData;
    m_strLayer = ar.ReadString();
    m_bVisible = hidden == kShown;
}

void SceneItem::SerializeSchema19(PC& pc, CArchive& ar)
{
    // The file version is only a fallback; a schema number already set is kept.
    if (uGeomCurSchema2 == 0) {
        uGeomCurSchema2 = pc.GetFileVersion();
    }
    if (pc.GetStage() == eSchema2Visibility) {
        SerializeHiddenWord(ar);
    } else if (pc.GetStage() == eSchema2UserData) {
        SerializeUserDataBlock(ar);
    }
}

void SceneItem::SerializeHiddenWord(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << (m_bVisible ? kShown : kHidden);
    } else if (uGeomCurSchema2 >= kVersionVisibility) {
        std::int16_t hidden = kShown;
        ar >> hidden;
        m_bVisible = hidden == kShown;
    } else {
        // Files before version 10 have no word to read, and their items become visible.
        m_bVisible = true;
    }
}

void SceneItem::SerializeUserDataBlock(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Older files than version 13 leave both members unchanged, with no default assigned.
        ar << m_nUserData << m_strLayer;
    } else if (uGeomCurSchema2 >= kVersionUserData) {
        ar >> m_nUserData;
        m_strLayer = ar.ReadString();
    }
}

void SceneItem::SerializeSchema19(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteObject(m_pParent);
        ar << m_strName;
    } else {
        SkipParentReference(ar);
        m_strName = ar.ReadString();
    }
    Elemt::Serialize(ar);
}

void SceneItem::Serialize(CArchive& ar)
{
    // Writing is left to the other overloads. For versions other than 19 and 20 the Elemt part is
    // skipped too.
    if (ar.IsStoring() || (uGeomCurSchema2 != kOldRecordFirst && uGeomCurSchema2 != kOldRecordLast)) {
        return;
    }
    SkipParentReference(ar);
    m_strName = ar.ReadString();
    Elemt::Serialize(ar);
}

void SceneItem::PersistXML(PCEx& pc)
{
    const bool storing = pc.IsStoring();
    // A holder that walks its items makes each item's own "I" current before the item reads it.
    const bool entered = !storing && pc.GetCurElem().HasName("I");
    // When "I" is already current it is used without a push, and so must not be popped below.
    XmlElement item = storing ? pc.PushElement("I") : entered ? pc.GetCurElem() : pc.GetCurElem().GetChild("I");
    if (!item || (!storing && !entered && !pc.Push(item))) {
        return;
    }
    if (pc.IsFullElements()) {
        bool hidden = !m_bVisible;
        // User data passes through an unsigned value: -1 is stored as 4294967295 and cast back to
        // -1 on reading.
        DWORD userData = static_cast<DWORD>(m_nUserData);
        pc.PersistString("N", m_strName, true);
        pc.PersistDWORD("Dt", userData, true);
        pc.PersistString("Lr", m_strLayer, true);
        pc.PersistBool("Hd", hidden);
        m_nUserData = static_cast<std::int32_t>(userData);
        m_bVisible = !hidden;
    }
    Elemt::PersistXML(pc);
    if (storing) {
        pc.PushHex("Hh", m_dwHash);
        pc.PopElement();
        return;
    }
    if (!entered) {
        pc.PopElement();
    }
    // The handle taken earlier is used here, after the pop. The text "0x1f" gives 31; text that
    // doesn't match leaves the hash unchanged.
    if (XmlElement hash = item.GetChild("Hh")) {
        unsigned value = 0;
        if (std::sscanf(hash.GetText().c_str(), "0x%x", &value) == 1) {
            m_dwHash = value;
        }
    }
}

} // namespace svgeom
