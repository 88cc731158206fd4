// Making, copying and attaching surface points.

#include "svgeom/surface/points/surface_point.h"

#include "svgeom/foundation/math/mframe.h"
#include "svgeom/sections/section.h"

namespace svgeom {

SurfacePoint::SurfacePoint(const MeshPointProxy& proxy)
{
    Construct();
    Copy(proxy);
}

SurfacePoint::SurfacePoint(const SMat& v)
{
    Construct();
    CopyPoint(v);
}

SurfacePoint::SurfacePoint(void* object, OW::EType type)
{
    Construct();
    Set(object, type);
}

// Starts with no owner and picks the payload record that fits the kind; the constructors call it
// before they copy or attach anything.
void SurfacePoint::Construct(EType kind)
{
    m_ow.Set(nullptr, OW::eTypeSceneItem);
    m_eType = kind;
    m_dwData = 0;
    m_bInitOK = false;
    switch (kind) {
    case eTypeMeshPoint:
        m_payload.emplace<MeshPoint>();
        break;
    case eTypeBRepPoint:
        m_payload.emplace<SurfacePointBRepBase>();
        break;
    default:
        m_payload.emplace<SurfacePointBare>();
        break;
    }
}

void SurfacePoint::Copy(const SurfacePoint& o)
{
    if (&o == this) {
        return;
    }
    m_ow.Copy(o.m_ow);
    m_eType = o.m_eType;
    m_payload = o.m_payload;
    m_dwData = o.m_dwData;
    m_bInitOK = o.m_bInitOK;
}

void SurfacePoint::Copy(const MeshPointProxy& proxy)
{
    // An existing mesh record is reused; any other payload is replaced first, since CopyTo needs a
    // MeshPoint to write into.
    if (!mp()) {
        m_payload.emplace<MeshPoint>();
    }
    proxy.CopyTo(*mp());
    m_bInitOK = false;
}

void SurfacePoint::CopyData(const SurfacePoint* o)
{
    if (o) {
        m_dwData = o->m_dwData;
    }
}

void SurfacePoint::CopyGeomPoint(const SurfacePoint& o)
{
    // Only the coordinates move across: the owner, the triangle and the data word of this point
    // stay, so the cached state is marked stale.
    pt() = o.pt();
    m_bInitOK = false;
}

void SurfacePoint::CopyPoint(const SMat& v)
{
    // A fresh record: the triangle of whatever the point held before does not carry over.
    Detach();
    m_eType = eTypeMeshPoint;
    m_payload.emplace<MeshPoint>().m_pt = v;
}

void SurfacePoint::ResetMin()
{
    // Drops the owner but keeps its type; the coordinates and payload are left alone.
    m_ow.Set(nullptr, m_ow.GetType());
    m_bInitOK = false;
}

// Returns a reference into the current payload, so it must not be held across an emplace or a copy
// that replaces the record.
SMat& SurfacePoint::pt()
{
    return std::visit(
        [](auto& record) -> SMat& {
            // The B-rep record is itself an SMat, while the other records hold theirs in m_pt.
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, SurfacePointBRepBase>) {
                return record;
            } else {
                return record.m_pt;
            }
        },
        m_payload);
}

const SMat& SurfacePoint::pt() const
{
    return const_cast<SurfacePoint*>(this)->pt();
}

Simplex* SurfacePoint::GetSimplex() const
{
    const MeshPoint* point = mp();
    return point ? point->m_pSimplex : nullptr;
}

SceneItem* SurfacePoint::GetItem() const
{
    return m_ow.IsSceneItem() ? static_cast<SceneItem*>(GetObject()) : nullptr;
}

Section* SurfacePoint::GetSection() const
{
    return dynamic_cast<Section*>(GetItem());
}

MFrame* SurfacePoint::GetFrame() const
{
    Section* section = GetSection();
    return section ? &section->GetFrame() : nullptr;
}

Mesh* SurfacePoint::GetMesh() const
{
    Section* section = GetSection();
    return section ? section->GetMesh() : nullptr;
}

// A point without a section has no frame and its coordinates count as global already, so they come
// back unchanged.
SMat SurfacePoint::ToGlobal(const SMat& local) const
{
    SMat v = local;
    if (const MFrame* frame = GetFrame()) {
        frame->ToGlobal(v);
    }
    return v;
}

SMat SurfacePoint::ToLocal(const SMat& global) const
{
    SMat v = global;
    if (const MFrame* frame = GetFrame()) {
        frame->ToLocal(v);
    }
    return v;
}

// Stored coordinates are local to the section while there is one and global otherwise. They are
// converted only on attaching a free point or detaching an attached one; replacing one section by
// another leaves the numbers as they are.
void SurfacePoint::SetSection(Section* s)
{
    Section* former = GetSection();
    if (!former && s) {
        s->GetFrame().ToLocal(pt());
        m_bInitOK = false;
    } else if (former && !s) {
        former->GetFrame().ToGlobal(pt());
        m_bInitOK = false;
    }
    // Stored as a SceneItem pointer because GetItem casts the untyped object back to exactly that
    // type.
    m_ow.Set(static_cast<SceneItem*>(s), OW::eTypeSceneItem);
}

} // namespace svgeom
