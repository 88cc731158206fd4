#pragma once
/// `OWOriented`, a reference to one of the bounding shapes of a section: an oriented box, a
/// sphere or a capsule. Unlike a plain `OW` it holds a counted reference on its shape, so that the
/// shape outlives the set that built it for as long as the reference is kept.

#include "svgeom/foundation/base/ow.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/platform/com.h"

namespace svgeom {

class SMat;

class OWOriented : public OW
{
public:
    /// Names nothing; `SetType` then asks for a kind, 0 for the automatic choice.
    OWOriented() = default;

    /// Names `shape`, a `BoxOriented` (kind 9), `SphereOriented` (12) or `CapsuleOriented` (14),
    /// and takes a reference on it; null names nothing of that kind.
    void SetShape(RefObj* shape, EType type);
    /// The shape named, null for none.
    RefObj* GetShape() const { return m_shape.Get(); }

    /// The centre of the shape in global coordinates: the box's centre, the sphere's, or the middle
    /// of the capsule's piece of axis. False, with `centre` untouched, when nothing is named.
    bool GetCenter(SMat& centre) const;

private:
    ComPtr<RefObj> m_shape;
};

} // namespace svgeom
