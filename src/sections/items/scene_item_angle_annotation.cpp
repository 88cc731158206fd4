/*
 * Derives an angle mark's geometry from points: a frame at the vertex with axis 0 along one arm
 * and axis 2 normal to both arms, plus the angle, radius, offset and arm length. The five-point
 * form takes its vertex from the two arm segments and then runs the four-point form. Both return
 * false on degenerate input, and members set before the failing test keep their new values.
 */
#include "svgeom/sections/items/scene_item_angle_annotation.h"

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/math/segment.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

void SceneItemAngleAnnotation::GetContext(ObjectContext& context)
{
    if (context.AnswerFindByType(eObjTypeAngleAnnotation, this)) {
        return;
    }
    SceneItemOriented::GetContext(context);
}

bool SceneItemAngleAnnotation::DefineFourPoints(const SMat& vertex, const SMat& b, const SMat& c, const SMat& d)
{
    m_frame.SetOrigin(vertex);
    SMat axis0 = c - vertex;
    if (!axis0.Normalize(kTolerance)) {
        return false;
    }
    m_frame.SetAxis(0, axis0);
    const SMat toB = b - vertex;
    m_dAngle = axis0.Angle(toB, kTolerance);
    if (std::fabs(m_dAngle) < kTolerance) {
        return false;
    }
    SMat axis2;
    if (!axis2.CrossProdNormalized(axis0, toB, kTolerance)) {
        return false;
    }
    m_frame.SetAxis(2, axis2);
    if (!m_frame.Init(1, true)) {
        return false;
    }
    m_dRadius = (d - vertex).Norm();
    if (m_dRadius < kTolerance) {
        return false;
    }
    m_dOffset = 0.0;
    // The shorter arm wins: arms of 3 and 5 give 3.
    m_dArmLength = std::min(toB.Norm(), (c - vertex).Norm());
    return m_dArmLength > kTolerance;
}

bool SceneItemAngleAnnotation::DefineFivePoints(const SMat& d, const Segment* arms)
{
    SMat vertex;
    arms[0].DistSegm(arms[1], &vertex);
    if (!DefineFourPoints(vertex, arms[0].GetP(), arms[1].GetQ(), d)) {
        return false;
    }
    // Assigned last, because DefineFourPoints resets the offset to 0.
    m_dOffset = arms[1].GetP().Dist(vertex);
    return true;
}

} // namespace svgeom
