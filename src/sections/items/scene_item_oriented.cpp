/*
 * Gives a scene item its own coordinate frame and a frame flag, with copying, archive and XML
 * storage, and an interface that converts coordinates. Storage keeps frame and flag together, next
 * to the data of the SceneItem base. The flag's width differs between the two archive formats, so
 * their readers are not interchangeable. The conversion calls use the item's own frame and run
 * under the geometry lock.
 */
#include "svgeom/sections/items/scene_item_oriented.h"

#include "svgeom/core/model_writer.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_lock.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/dictionary_sv.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/scene_schema.h"
#include "svgeom/sections/section.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(SceneItemOriented, SceneItem, kSceneSchema)

SceneItemOriented::SceneItemOriented() = default;

SceneItemOriented::~SceneItemOriented() = default;

void SceneItemOriented::Copy(SceneItemOriented* src)
{
    if (!src) {
        return;
    }
    SceneItem::Copy(src);
    m_frame.Copy(src->m_frame);
}

SceneItem2D* SceneItemOriented::CreateProjection(MFrame& /*frame*/, ContextProjection* /*context*/)
{
    // This base version makes no projection, so callers must be ready for null; the same holds for
    // Replicate.
    return nullptr;
}

SceneItemOriented* SceneItemOriented::Replicate()
{
    return nullptr;
}

void SceneItemOriented::GetLocation(SMat& point)
{
    point = m_frame.GetOrigin();
}

void SceneItemOriented::SetVisible(bool visible)
{
    // The comparison must come before the base call, after which the old visibility may be gone.
    if (visible != m_bVisible) {
        m_bModifiedPersist = true;
    }
    SceneItem::SetVisible(visible);
}

void SceneItemOriented::SetFrameFlag(bool on)
{
    if (on != m_bFrameFlag) {
        // A changed flag is reported as a presentation change; setting the same value reports
        // nothing.
        SetModified(eModsPresentation);
    }
    m_bFrameFlag = on;
}

const MFrame& SceneItemOriented::GetTopFrame() const
{
    const SceneItemOriented* top = this;
    // The walk climbs to the outermost section: an item in a section inside a root section gets
    // the root's frame, and an item without a parent gets its own. The reference is valid only
    // while that owner lives.
    for (Section* parent = m_pParent; parent; parent = parent->GetParent()) {
        top = parent;
    }
    return top->m_frame;
}

void SceneItemOriented::CopyAttributes(SceneItem* src, DictionarySV* /*options*/)
{
    if (!src) {
        return;
    }
    SceneItem::Copy(src);
    // The source may be a plain item. Its basic attributes are still copied, and this item's frame
    // then stays as it was.
    if (auto* oriented = dynamic_cast<SceneItemOriented*>(src)) {
        m_frame.Copy(oriented->m_frame);
    }
}

void SceneItemOriented::Serialize(PC& pc, CArchive& ar)
{
    // Frame and flag belong to the view-points stage alone, with the flag as one byte. The base is
    // called in every stage and decides for itself whether it has a block there.
    if (pc.GetStage() == eSchema2ViewPoints) {
        ModelWriter(ar).SerializeFrame(m_frame);
        if (ar.IsStoring()) {
            ar << static_cast<BYTE>(m_bFrameFlag ? 1 : 0);
        } else {
            BYTE flag = 0;
            ar >> flag;
            m_bFrameFlag = flag != 0;
        }
    }
    SceneItem::Serialize(pc, ar);
}

void SceneItemOriented::SerializeSchema19_Ex(CArchive& ar, bool force)
{
    SceneItem::SerializeSchema19(ar);
    // Writing always includes the frame. Reading expects it from eSchema18 on, or when the caller
    // forces it; otherwise the current frame is kept.
    if (ar.IsStoring() || eGeomCurSchema >= eSchema18 || force) {
        ModelWriter(ar).SerializeFrame(m_frame);
    }
    if (ar.IsStoring()) {
        // The flag takes 16 bits in this format, against one byte in the staged one.
        ar << static_cast<std::int16_t>(m_bFrameFlag ? 1 : 0);
    } else {
        std::int16_t flag = 0;
        ar >> flag;
        m_bFrameFlag = flag != 0;
    }
}

void SceneItemOriented::PersistXML(PCEx& pc)
{
    SceneItem::PersistXML(pc);
    // If "IO" can't be opened, the function leaves before PopElement, so pushes and pops stay
    // paired.
    if (!pc.IsFullElements() || !pc.PersistElement("IO", true)) {
        return;
    }
    m_frame.PersistXML(pc);
    pc.PersistBool("FrD", m_bFrameFlag);
    pc.PopElement();
}

HRESULT SceneItemOriented::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (SceneItem::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    // The base refuses IUnknown, so an oriented item answers it with its frame interface.
    if (iid == IFrameEx::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IFrameEx*>(&m_xFrameEx);
        AddRef();
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT SceneItemOriented::XFrameEx::QueryInterface(REFIID iid, void** out)
{
    if (out && iid == IFrameEx::kIid) {
        *out = static_cast<IFrameEx*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

template <typename Convert>
HRESULT SceneItemOriented::XFrameEx::Converted(double* values, Convert convert)
{
    // The lock is tried before the pointer is checked, so a null array without the lock yields
    // kLockNotTaken. It is held until the function returns and covers the whole conversion.
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    if (!values) {
        return status::kBadArgument;
    }
    // The coordinates are converted in a local copy and written back over the caller's array, so
    // input and output share the same memory.
    SMat v(values);
    convert(m_pOwner->m_frame, v);
    v.GetCoord(values);
    return status::kOk;
}

HRESULT SceneItemOriented::XFrameEx::ToLocal(double* point)
{
    return Converted(point, [](const MFrame& f, SMat& v) { f.ToLocal(v); });
}

HRESULT SceneItemOriented::XFrameEx::ToGlobal(double* point)
{
    return Converted(point, [](const MFrame& f, SMat& v) { f.ToGlobal(v); });
}

HRESULT SceneItemOriented::XFrameEx::ToLocalVector(double* vector)
{
    return Converted(vector, [](const MFrame& f, SMat& v) { f.ToLocalVector(v); });
}

HRESULT SceneItemOriented::XFrameEx::ToGlobalVector(double* vector)
{
    return Converted(vector, [](const MFrame& f, SMat& v) { f.ToGlobalVector(v); });
}

} // namespace svgeom
