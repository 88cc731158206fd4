/*
 * Saves and loads a strip in a binary archive and in XML. Both forms put the connectors first and
 * then the lines, which name their ends by index in the connector list, so lines that shared a
 * point share it again after loading. Loading empties the strip first. The binary reader throws on
 * a bad index, a null line or an impossible closed state, while the XML reader stops at the first
 * absent element and drops lines whose data it rejects.
 */
#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"

#include <memory>
#include <vector>

namespace svgeom {

namespace {

/// The index that a line's record names for a missing end.
constexpr std::int32_t kNoPoint = -1;
/// The smallest stored point and line, in bytes: a point's flags, selection, two doubles and
/// its form; a line's reference tag.
constexpr std::size_t kMinPointSize = 22;
constexpr std::size_t kMinLineSize = 2;

// The positions in this copy are the indices that line records use, so its order must be the order
// in which the points are written.
std::vector<C2DPoint*> ListConnectors(const TWPtrList<C2DPoint>& list)
{
    std::vector<C2DPoint*> points;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        points.push_back(list.GetNext(pos));
    }
    return points;
}

// Compares addresses, not coordinates, so two points at the same place keep separate indices. A
// point outside the list gives kNoPoint.
std::int32_t IndexOf(const std::vector<C2DPoint*>& points, const C2DPoint* point)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] == point) {
            return static_cast<std::int32_t>(i);
        }
    }
    return kNoPoint;
}

// With three points, 0 to 2 name a point, -1 gives null, and anything else throws.
C2DPoint* PointAt(const std::vector<C2DPoint*>& points, std::int32_t index)
{
    if (index == kNoPoint) {
        return nullptr;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= points.size()) {
        throw CArchiveException(CArchiveException::badIndex, "a 2D line names a point that does not exist");
    }
    return points[static_cast<std::size_t>(index)];
}

} // namespace

void MLineStrip::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const std::vector<C2DPoint*> points = ListConnectors(m_listConn);
        ar.WriteCount(points.size());
        for (C2DPoint* point : points) {
            point->Serialize(ar);
        }
        ar.WriteCount(static_cast<std::size_t>(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
            const CMLine* line = GetNext(pos);
            ar.WriteObject(line);
            // Indices are written even for a line that owns its ends, which keeps every record
            // alike; the reader consumes them in any case.
            ar << IndexOf(points, line->GetP()) << IndexOf(points, line->GetQ());
        }
        ar << static_cast<std::int32_t>(GetClosedState());
        return;
    }
    ClearLists();
    const std::size_t pointCount = ar.ReadCountBounded(kMinPointSize);
    std::vector<C2DPoint*> points;
    for (std::size_t i = 0; i < pointCount; ++i) {
        auto* point = new C2DPoint;
        // The strip takes the point before reading it, so a throw from Serialize doesn't leave it
        // without a holder.
        m_listConn.AddTail(point);
        points.push_back(point);
        point->Serialize(ar);
    }
    const std::size_t lineCount = ar.ReadCountBounded(kMinLineSize);
    for (std::size_t i = 0; i < lineCount; ++i) {
        // Holds the line until AddTail takes it, so that an exception in between frees it.
        std::unique_ptr<CMLine> line(ar.ReadOwnedObjectOf<CMLine>());
        if (!line) {
            throw CArchiveException(CArchiveException::badClass, "a 2D line strip holds a null line");
        }
        std::int32_t p = 0;
        std::int32_t q = 0;
        ar >> p >> q;
        // A line that owns its ends keeps them; the two indices were read only to advance the
        // archive.
        if (!line->OwnsEnds()) {
            line->SetP(PointAt(points, p));
            line->SetQ(PointAt(points, q));
        }
        AddTail(line.release());
    }
    std::int32_t closed = 0;
    ar >> closed;
    // The range is checked before the cast, so no value outside ETri is formed.
    if (closed < eTriUndef || closed > eTriTrue) {
        throw CArchiveException(CArchiveException::badSchema, "a 2D line strip with an impossible closed state");
    }
    SetClosed(static_cast<ETri>(closed));
}

void MLineStrip::PersistXML(PCExBase& pc)
{
    if (!pc.PersistElement("MLS", true)) {
        return;
    }
    const bool loading = pc.IsLoading();
    if (loading) {
        ClearLists();
    }
    // Empty when loading, because the lists were just cleared; it then grows in step with
    // m_listConn.
    std::vector<C2DPoint*> points = ListConnectors(m_listConn);
    INT32 pointCount = static_cast<INT32>(points.size());
    INT32 lineCount = GetCount();
    pc.PersistInt("NP", pointCount);
    pc.PersistInt("NL", lineCount);
    for (INT32 i = 0; i < pointCount; ++i) {
        // Loading asks for the i-th element of this name, while storing leaves the occurrence at
        // 0.
        pc.SetOccurrence(static_cast<WORD>(loading ? i : 0));
        if (!pc.PersistElement("Pt", true)) {
            break;
        }
        if (loading) {
            points.push_back(new C2DPoint);
            m_listConn.AddTail(points.back());
        }
        C2DPoint& point = *points[static_cast<std::size_t>(i)];
        double x = point.X();
        double y = point.Y();
        // Tells which form the two stored numbers are in, Cartesian or polar.
        bool cartesian = point.IsCartesian();
        pc.PersistDouble("X", x);
        pc.PersistDouble("Y", y);
        pc.PersistBool("C", cartesian);
        if (loading && !cartesian) {
            point.ToPolar(); // only to take the polar form; the stored values follow
        }
        if (loading) {
            point.Set(x, y);
        }
        pc.PopElement();
    }
    // Used only when storing; the loading branch never advances it.
    POSITION pos = GetHeadPosition();
    for (INT32 i = 0; i < lineCount; ++i) {
        pc.SetOccurrence(static_cast<WORD>(loading ? i : 0));
        if (!pc.PersistElement("Ln", true)) {
            break;
        }
        CMLine* line = loading ? nullptr : GetNext(pos);
        // Every element is reduced to two kinds. Curvature is written for both but applied only to
        // arcs on loading.
        INT32 kind = line && line->IsKindOf(RUNTIME_CLASS(CMArc)) ? eKindArc : eKindLine;
        double curvature = line ? line->GetCurvature() : 0.0;
        INT32 p = line ? IndexOf(points, line->GetP()) : kNoPoint;
        INT32 q = line ? IndexOf(points, line->GetQ()) : kNoPoint;
        pc.PersistInt("K", kind);
        pc.PersistDouble("Cv", curvature);
        pc.PersistInt("P", p);
        pc.PersistInt("Q", q);
        // Closed before the validity test, so that skipping a damaged line doesn't leave its
        // element open.
        pc.PopElement();
        if (loading) {
            const bool valid = (kind == eKindLine || kind == eKindArc) && p >= kNoPoint && q >= kNoPoint &&
                               p < pointCount && q < pointCount;
            if (!valid) {
                continue; // a damaged line is dropped
            }
            std::unique_ptr<CMLine> created = CMLine::Create(eLineCreateNoEnds, kind);
            if (kind == eKindArc) {
                static_cast<CMArc*>(created.get())->SetCurv(curvature, false);
            }
            created->SetP(p == kNoPoint ? nullptr : points[static_cast<std::size_t>(p)]);
            created->SetQ(q == kNoPoint ? nullptr : points[static_cast<std::size_t>(q)]);
            AddTail(created.release());
        }
    }
    // The loops have moved the occurrence while loading, so it returns to 0 for whatever is read
    // next.
    pc.SetOccurrence(0);
    pc.PopElement();
}

} // namespace svgeom
