/*
 * Wraps an oriented shape together with its type tag and keeps a counted pointer to it beside the
 * plain one given to the base. GetCenter finds the kind of shape by its dynamic type, not by the
 * tag.
 */
#include "svgeom/foundation/shapes/ow_oriented.h"

#include "svgeom/foundation/shapes/box_oriented.h"
#include "svgeom/foundation/shapes/capsule_oriented.h"
#include "svgeom/foundation/shapes/m_sphere.h"
#include "svgeom/foundation/shapes/sphere_oriented.h"

namespace svgeom {

void OWOriented::SetShape(RefObj* shape, EType type)
{
    m_shape = ComPtr<RefObj>::Share(shape);
    Set(shape, type);
}

bool OWOriented::GetCenter(SMat& centre) const
{
    RefObj* shape = m_shape.Get();
    if (const auto* box = dynamic_cast<const BoxOriented*>(shape)) {
        centre = box->GetCenterEx(/*bGlobal=*/true);
        return true;
    }
    if (const auto* sphere = dynamic_cast<const SphereOriented*>(shape)) {
        centre = sphere->GetCenter();
        return true;
    }
    if (const auto* capsule = dynamic_cast<const CapsuleOriented*>(shape)) {
        MSphere inner;
        capsule->GetEmbeddedSphere(inner);
        centre = inner.GetCenter();
        return true;
    }
    // Reached for other shapes and for null; the output is then untouched.
    return false;
}

} // namespace svgeom
