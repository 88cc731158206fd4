/*
 * Represents a straight line by an origin and a unit direction, with a flag that marks it as a
 * ray. Because SetDirection normalizes, the parameter t measures distance from the origin. Loading
 * sends the direction through the same setter to keep that rule.
 */
#include "svgeom/foundation/shapes/line_infinite.h"

#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/shapes/box.h"

namespace svgeom {

namespace {

constexpr const char* kXmlOrigin = "O";
constexpr const char* kXmlDirection = "D";
constexpr const char* kXmlRay = "Ray";

} // namespace

SVGEOM_IMPLEMENT_DYNAMIC(LineInfinite, Line)

LineInfinite::LineInfinite(const SMat& origin, const SMat& direction, bool ray) : m_origin(origin), m_bRay(ray)
{
    SetDirection(direction);
}

void LineInfinite::SetOrigin(const SMat& origin)
{
    m_origin = origin;
    SetModified(true);
}

bool LineInfinite::SetDirection(const SMat& direction)
{
    SMat unit = direction;
    // A vector that cannot be normalized leaves the old direction in place; (0, 0, 5) is stored as
    // (0, 0, 1).
    if (!unit.Normalize()) {
        return false;
    }
    m_direction = unit;
    SetModified(true);
    return true;
}

void LineInfinite::SetRay(bool ray)
{
    m_bRay = ray;
    SetModified(true);
}

bool LineInfinite::Copy(const Line& src)
{
    const auto* other = dynamic_cast<const LineInfinite*>(&src);
    if (!other) {
        return false;
    }
    m_origin = other->m_origin;
    m_direction = other->m_direction;
    m_bRay = other->m_bRay;
    SetModified(true);
    return true;
}

void LineInfinite::GetPoint(double t, SMat& point) const
{
    // The parameter is used as given, so a negative t yields a point behind the origin.
    point = m_origin + t * m_direction;
}

void LineInfinite::GetTangent(double t, Lineal& tangent) const
{
    tangent.Set(m_origin + t * m_direction, m_direction);
}

bool LineInfinite::GetDims(Box& box) const
{
    // An unbounded line has no finite box, so the unit piece from the origin along the direction
    // stands in for it.
    box.SetEmpty();
    box.Include(m_origin);
    box.Include(m_origin + m_direction);
    return true;
}

void LineInfinite::PersistXMLBody(PCExBase& pc)
{
    SMat origin = m_origin;
    SMat direction = m_direction;
    origin.PersistXML(pc, kXmlOrigin);
    direction.PersistXML(pc, kXmlDirection);
    pc.PersistBool(kXmlRay, m_bRay);
    if (pc.IsLoading()) {
        m_origin = origin;
        // Assigning the member directly would let a stored direction of another length change the
        // scale of t.
        SetDirection(direction);
    }
}

} // namespace svgeom
