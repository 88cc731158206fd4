#pragma once
/// `SceneItemAngleAnnotation`, an oriented item that describes an angle: the frame's origin is the
/// vertex and its first axis one arm, with the angle, the radius of the arc and the arm lengths.

#include "scene_item_oriented.h"

namespace svgeom {

class Segment;

class SceneItemAngleAnnotation : public SceneItemOriented
{
public:
    /// The tolerance of the four-point construction.
    static constexpr double kTolerance = 1e-10;

    SceneItemAngleAnnotation() = default;
    ~SceneItemAngleAnnotation() override = default;

    /// Found by a query of code 27 with sub-kind 28 and type 35; everything else as an item.
    void GetContext(ObjectContext& context) override;

    /// The angle at `vertex` from arm c − vertex to b − vertex, its arc through d. False when a
    /// direction cannot be normalised, the angle, the radius or the arms are within the tolerance
    /// of zero; the fields written so far stay.
    bool DefineFourPoints(const SMat& vertex, const SMat& b, const SMat& c, const SMat& d);
    /// The vertex is the point of the first arm nearest to the second (`arms` points to two
    /// segments); the offset is the distance from the second arm's start to the vertex.
    bool DefineFivePoints(const SMat& d, const Segment* arms);

    double GetAngle() const { return m_dAngle; }
    double GetRadius() const { return m_dRadius; }
    double GetOffset() const { return m_dOffset; }
    double GetArmLength() const { return m_dArmLength; }

protected:
    double m_dAngle = 0.5 * 3.14159265358979;
    double m_dRadius = 1.0;
    double m_dOffset = 0.0;
    double m_dArmLength = 1.5;
    bool m_bAngleFlag = true;
};

} // namespace svgeom
