/*
 * Gives a scene item a point, a location type and a depth order, and carries them through the
 * archive, XML and two COM-style interfaces. The setters compare with the current value first and
 * mark the item as modified only on a difference. Integers from files and interface callers pass
 * through the two Normalize functions before they reach the enum members, so an odd number cannot
 * become an undefined enum value.
 */
#include "svgeom/sections/items/scene_item_loc.h"

#include "svgeom/core/model_writer.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/sections/scene_schema.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(SceneItemLoc, SceneItem, kSceneSchema)

namespace {

// Reading starts at these file versions: the point at 14, the location type and depth order at 16.
constexpr UINT kVersionLocation = 14;
constexpr UINT kVersionTypes = 16;

} // namespace

SceneItemLoc::SceneItemLoc() = default;

SceneItemLoc::~SceneItemLoc() = default;

EModelViewFrame SceneItemLoc::NormalizeLocationType(int value)
{
    // Every non-zero number means the view frame, so 7 reads the same as 1.
    return value != 0 ? eViewFrame : eModelFrame;
}

EModelEntity SceneItemLoc::NormalizeZOrder(int value)
{
    // A number that is neither front nor back falls back to normal order.
    return value == eZOrderFront || value == eZOrderBack ? static_cast<EModelEntity>(value) : eZOrderNormal;
}

void SceneItemLoc::GetLocation(double& x, double& y, double& z) const
{
    x = m_ptLocation[0];
    y = m_ptLocation[1];
    z = m_ptLocation[2];
}

void SceneItemLoc::SetLocation(const SMat& point)
{
    // This overload compares exactly, while the one taking three numbers allows
    // kLocationTolerance.
    if (!(point == m_ptLocation)) {
        m_bModifiedPersist = true;
    }
    m_ptLocation = point;
}

void SceneItemLoc::SetLocation(double x, double y, double z)
{
    const SMat point(x, y, z);
    if (!point.Is(m_ptLocation, kLocationTolerance)) {
        m_bModifiedPersist = true;
    }
    // The point is stored even when the shift was within tolerance and left the item unmarked.
    m_ptLocation = point;
}

void SceneItemLoc::SetLocationType(EModelViewFrame type)
{
    if (type != m_eLocType) {
        m_bModifiedPersist = true;
    }
    m_eLocType = type;
}

void SceneItemLoc::SetZOrderType(EModelEntity type)
{
    if (type != m_eZOrder) {
        m_bModifiedPersist = true;
    }
    m_eZOrder = type;
}

bool SceneItemLoc::IncludeDimensions(Box& box)
{
    // Items forced to the front or back don't extend the box, and the result tells the caller so.
    if (m_eZOrder != eZOrderNormal) {
        return false;
    }
    box.Include(m_ptLocation);
    return true;
}

void SceneItemLoc::IncludeInto(Box& box) const
{
    // This variant depends on m_bInDims alone and ignores the depth order.
    if (m_bInDims) {
        box.Include(m_ptLocation);
    }
}

void SceneItemLoc::Serialize(PC& pc, CArchive& ar)
{
    const ESchema2 stage = pc.GetStage();
    // In the all-items stage the base is skipped and only the two type bytes travel. In the
    // archived-items stage the base block comes first and the point follows it, an order that
    // reading and writing share.
    if (stage != eSchema2AllItems) {
        SceneItem::Serialize(pc, ar);
    }
    const bool storing = ar.IsStoring();
    if (stage == eSchema2ArchivedItems && (storing || uGeomCurSchema2 >= kVersionLocation)) {
        ModelWriter(ar).SerializePoint(m_ptLocation);
    } else if (stage == eSchema2AllItems) {
        if (storing) {
            // One byte each. Files before version 16 lack them, and the members then keep their
            // values.
            ar << static_cast<BYTE>(m_eLocType) << static_cast<BYTE>(m_eZOrder);
        } else if (uGeomCurSchema2 >= kVersionTypes) {
            BYTE type = 0;
            BYTE order = 0;
            ar >> type >> order;
            m_eLocType = NormalizeLocationType(type);
            m_eZOrder = NormalizeZOrder(order);
        }
    }
}

void SceneItemLoc::PersistXML(PCEx& pc)
{
    if (!pc.IsFullElements()) {
        SceneItem::PersistXML(pc);
        return;
    }
    // The flag is popped below whether or not "IL" was found, which keeps the flag stack balanced.
    pc.PushFlag(true);
    if (pc.PersistElement("IL", true)) {
        SceneItem::PersistXML(pc);
        // Local integers are used so that a number from the file can be normalized before it is
        // assigned. When storing, the round trip returns valid values unchanged.
        std::int32_t type = m_eLocType;
        std::int32_t order = m_eZOrder;
        pc.PersistInt("FrT", type);
        pc.PersistInt("ZOT", order);
        m_ptLocation.PersistXML(pc, "Lc");
        m_eLocType = NormalizeLocationType(type);
        m_eZOrder = NormalizeZOrder(order);
        pc.PopElement();
    }
    pc.PopFlag();
}

HRESULT SceneItemLoc::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // The base is asked first and has already counted its reference on success, so AddRef below
    // serves only the two location interfaces.
    if (SceneItem::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    if (iid == ILocation::kIid) {
        *out = static_cast<ILocation*>(&m_xLocation);
    } else if (iid == ILocationEx::kIid) {
        *out = static_cast<ILocationEx*>(&m_xLocationEx);
    } else {
        *out = nullptr;
        return status::kNoInterface;
    }
    AddRef();
    return status::kOk;
}

template <>
HRESULT LocationPart<SceneItemLoc>::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == ILocation::kIid) {
        *out = static_cast<ILocation*>(this);
        AddRef();
        return status::kOk;
    }
    // Requests other than ILocation go to the item, which also knows the remaining interfaces.
    return m_pOwner->QueryInterface(iid, out);
}

template <>
HRESULT LocationPart<SceneItemLoc>::GetLocation(double* x, double* y, double* z)
{
    // All three pointers are checked before the first write, so a failed call changes none of
    // them.
    if (!x || !y || !z) {
        return status::kBadArgument;
    }
    m_pOwner->GetLocation(*x, *y, *z);
    return status::kOk;
}

template <>
HRESULT LocationPart<SceneItemLoc>::SetLocation(double x, double y, double z)
{
    m_pOwner->SetLocation(x, y, z);
    return status::kOk;
}

HRESULT SceneItemLoc::XLocationEx::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == ILocationEx::kIid) {
        *out = static_cast<ILocationEx*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT SceneItemLoc::XLocationEx::GetLocType(int* type)
{
    if (!type) {
        return status::kBadArgument;
    }
    *type = m_pOwner->m_eLocType;
    return status::kOk;
}

HRESULT SceneItemLoc::XLocationEx::SetLocType(int type)
{
    m_pOwner->SetLocationType(NormalizeLocationType(type));
    return status::kOk;
}

HRESULT SceneItemLoc::XLocationEx::GetDepthOrder(int* order)
{
    if (!order) {
        return status::kBadArgument;
    }
    *order = m_pOwner->m_eZOrder;
    return status::kOk;
}

HRESULT SceneItemLoc::XLocationEx::SetDepthOrder(int order)
{
    // An unknown order is accepted as normal, so this call does not fail on a bad number.
    m_pOwner->SetZOrderType(NormalizeZOrder(order));
    return status::kOk;
}

} // namespace svgeom
