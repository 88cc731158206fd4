#pragma once
/// `ModelPoint`: a surface point that remembers the model of the section it was attached to.

#include "surface_point.h"

namespace svgeom {

class Model;

class ModelPoint : public SurfacePoint
{
public:
    ModelPoint() = default;
    ModelPoint(const ModelPoint&) = default;
    ModelPoint& operator=(const ModelPoint&) = default;
    ~ModelPoint() override = default;

    /// The surface point of o and, when o is a model point, its model.
    void Copy(const SurfacePoint& o) override;
    /// Records s's model when it has one, then attaches the point.
    void SetSection(Section* s);
    void Pr() const { Print(false); }

    Model* GetModel() const { return m_pModel; }

    Model* m_pModel = nullptr;
};

} // namespace svgeom
