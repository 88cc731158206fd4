#pragma once
/// `BoundingObjectSet`, the bounding shapes of a section's points for hit tests and visibility: an
/// oriented box, a sphere and a capsule, each built on first request and kept until the section
/// drops the set (it does so whenever its frame changes). It is the section's dynamic property 0.

#include "svgeom/foundation/base/ow.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/base/sv_object.h"
#include "svgeom/foundation/platform/com.h"

#include <array>
#include <cstdint>

namespace svgeom {

class MSphere;
class OWOriented;
class Section;

class BoundingObjectSet : public SVObject
{
    SVGEOM_DECLARE_DYNAMIC(BoundingObjectSet)

public:
    /// The slots of the shapes.
    enum ESlot : std::int32_t
    {
        eSlotBox = 0,     ///< the oriented box, a `BoxOriented`
        eSlotSphere = 1,  ///< a `SphereOriented`
        eSlotCapsule = 2, ///< a `CapsuleOriented`
        eSlotNone = 3,    ///< no slot; as the preferred slot, none chosen yet
    };
    static constexpr int kSlotCount = 3;
    /// The automatic choice takes a capsule when the fitted box's longest side exceeds this many
    /// times the longer of the two others, else a sphere.
    static constexpr double kCapsuleElongation = 2.0;

    /// The set of `section`'s points; the section is not owned and must outlive the set.
    explicit BoundingObjectSet(Section* section) : m_pSection(section) {}
    /// Releases every shape held.
    ~BoundingObjectSet() override = default;

    /// 9, 12 and 14 for the box, sphere and capsule slots; 0 for any other slot.
    static OW::EType SlotToKind(int slot);
    /// The slot of kind 9, 12 or 14; `eSlotNone` for any other kind.
    static ESlot KindToSlot(OW::EType kind);

    /// The shape of `slot`; with `build` a missing one is built first. Null for a slot out of range
    /// or a shape that has not been, or cannot be, built.
    RefObj* GetBuiltBoundingObject(int slot, bool build);
    /// The preferred shape with its kind in `out`. When none is chosen yet, the kind that `out`
    /// asks for (0 for the automatic choice between sphere and capsule) is built and becomes the
    /// preferred one. False, with `out` naming nothing, when no shape could be produced.
    bool GetBestBoundingObject(OWOriented& out);
    /// The sphere inside the capsule when the capsule exists, else inside the oriented box (built
    /// when missing); a radius of 0 when neither can be had.
    void GetEmbeddedSphere(MSphere& sphere);

    Section* GetSection() const { return m_pSection; }
    /// The preferred slot, `eSlotNone` until one is chosen.
    ESlot GetBestSlot() const { return static_cast<ESlot>(m_nBestSlot); }

private:
    /// Builds, or refits, the shape of `kind` (0: the automatic choice) round the section's points
    /// and answers its slot; `eSlotNone`, with nothing changed, when the section has no points to
    /// bound or the kind is none of the three.
    ESlot Build(OW::EType kind);

    Section* m_pSection;
    std::array<ComPtr<RefObj>, kSlotCount> m_pObjects;
    std::int32_t m_nBestSlot = eSlotNone;
};

} // namespace svgeom
