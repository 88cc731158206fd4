/*
 * Adds a model pointer to a surface point: it follows another model point's on copying and a
 * section's model on attaching, and otherwise stays as it was.
 */
#include "svgeom/surface/points/model_point.h"

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

namespace svgeom {

void ModelPoint::Copy(const SurfacePoint& o)
{
    SurfacePoint::Copy(o);
    if (const auto* other = dynamic_cast<const ModelPoint*>(&o)) {
        m_pModel = other->m_pModel;
    }
}

void ModelPoint::SetSection(Section* s)
{
    if (Model* model = s ? dynamic_cast<Model*>(s->GetModel()) : nullptr) {
        m_pModel = model;
    }
    SurfacePoint::SetSection(s);
}

} // namespace svgeom
