#pragma once
/// A scene item that stands for a camera: an oriented item whose frame is the eye frame, with a
/// view volume and the eye's place inside it. A model owns its view points and picks a default.

#include "svgeom/sections/scene_item_oriented.h"

namespace svgeom {

class ViewPoint : public SceneItemOriented
{
    SVGEOM_DECLARE_SERIAL(ViewPoint)
public:
    ViewPoint();
    ~ViewPoint() override;

    // TODO(ViewPoint): the box constructors and conversions, the legacy constructor, the view
    // volume with its oriented-box form (CopyTo(BoxEx&)), the interface parts and the archive and
    // XML forms.

protected:
    double m_adSize[3] = {1.0, 1.0, 1.0};
    double m_adRatio[3] = {0.5, 0.5, 0.5};
};

} // namespace svgeom
