/*
 * Holds bounding shapes in slots, one for each kind in a small table, and answers queries from
 * them, building a shape where it is needed. The table translates between slot and kind in both
 * directions. The slot that first served GetBestBoundingObject is remembered and answers its later
 * calls.
 */
#include "svgeom/sections/export/bounding_object_set.h"

#include "svgeom/foundation/shapes/box_oriented.h"
#include "svgeom/foundation/shapes/capsule_oriented.h"
#include "svgeom/foundation/shapes/m_sphere.h"
#include "svgeom/foundation/shapes/ow_oriented.h"

namespace svgeom {

// The set's slots and what it answers from them. Building a shape needs the point-cloud section,
// which stands above the sections: `Build` lives beside it.

SVGEOM_IMPLEMENT_DYNAMIC(BoundingObjectSet, SVObject)

namespace {

struct SlotKind
{
    BoundingObjectSet::ESlot slot;
    OW::EType kind;
};

// Each slot and each kind appears once, which makes the two lookups below inverses of each other.
// What is not listed here maps to eTypeNone or eSlotNone.
constexpr SlotKind kSlotKinds[] = {
    {BoundingObjectSet::eSlotBox, OW::eTypeBoxOriented},
    {BoundingObjectSet::eSlotSphere, OW::eTypeSphere},
    {BoundingObjectSet::eSlotCapsule, OW::eTypeCapsule},
};

} // namespace

OW::EType BoundingObjectSet::SlotToKind(int slot)
{
    for (const SlotKind& pair : kSlotKinds) {
        if (pair.slot == slot) {
            return pair.kind;
        }
    }
    return OW::eTypeNone;
}

BoundingObjectSet::ESlot BoundingObjectSet::KindToSlot(OW::EType kind)
{
    for (const SlotKind& pair : kSlotKinds) {
        if (pair.kind == kind) {
            return pair.slot;
        }
    }
    return eSlotNone;
}

RefObj* BoundingObjectSet::GetBuiltBoundingObject(int slot, bool build)
{
    const OW::EType kind = SlotToKind(slot);
    // An unknown slot is turned away here, before it can serve as an index into m_pObjects.
    if (kind == OW::eTypeNone) {
        return nullptr;
    }
    if (build && !m_pObjects[static_cast<std::size_t>(slot)]) {
        Build(kind);
    }
    return m_pObjects[static_cast<std::size_t>(slot)].Get();
}

bool BoundingObjectSet::GetBestBoundingObject(OWOriented& out)
{
    // The kind must be read before the next line clears it. When the call returns false, `out` is
    // left without a shape.
    const OW::EType asked = out.GetType();
    out.SetShape(nullptr, OW::eTypeNone);
    // A best shape already held wins over the kind asked for: with a sphere as best, a request for
    // a box gets the sphere.
    if (m_nBestSlot != eSlotNone && m_pObjects[static_cast<std::size_t>(m_nBestSlot)]) {
        out.SetShape(m_pObjects[static_cast<std::size_t>(m_nBestSlot)].Get(), SlotToKind(m_nBestSlot));
        return true;
    }
    const ESlot slot = Build(asked);
    if (slot == eSlotNone) {
        return false;
    }
    m_nBestSlot = slot;
    out.SetShape(m_pObjects[static_cast<std::size_t>(slot)].Get(), SlotToKind(slot));
    return true;
}

void BoundingObjectSet::GetEmbeddedSphere(MSphere& sphere)
{
    // A capsule is used only if it is already there, whereas the box below is built on demand.
    // Both casts rely on a slot holding the kind that the table gives it.
    if (const auto* capsule = static_cast<CapsuleOriented*>(m_pObjects[eSlotCapsule].Get())) {
        capsule->GetEmbeddedSphere(sphere);
        return;
    }
    if (const auto* box = static_cast<BoxOriented*>(GetBuiltBoundingObject(eSlotBox, /*build=*/true))) {
        box->GetEmbeddedSphere(sphere, /*bGlobal=*/true);
        return;
    }
    // With neither shape at hand a radius of 0 is the answer; nothing else of the sphere is set
    // here.
    sphere.SetRadius(0.0);
}

} // namespace svgeom
