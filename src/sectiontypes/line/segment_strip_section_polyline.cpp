/*
 * Measures a polyline by arc length, grows it from strips and cells, and exports its runs. Points
 * lie in one array, and the reference list splits them into runs with separators between them.
 * Each append notes the point count, lets the base class add points, and then has AppendRun list
 * the new indices. Export walks the same runs, or takes all points as one polyline when there are
 * no references.
 */
#include "svgeom/foundation/containers/ptr_list.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/sections/export/export_context.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/surface/cells/cell1d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace svgeom {

// A segment-strip section as polylines: lengths along its points, appended strips and cells, the
// segment creator, and the export of its strips.

namespace {

/// The tolerance of the arc-length search.
constexpr double kLengthTolerance = 1e-10;
constexpr const char* kSegmentsDumpName = "Segments";
constexpr int kSegmentsDumpLineWidth = 2;

double Distance(const SMat& a, const SMat& b)
{
    return (b - a).Norm();
}

} // namespace

// A negative k asks for the whole polyline, closing edge included; otherwise the length runs from
// the first point to point k, which must be below the point count. With closed points at 0, 3 and
// 7 on a line, k = 1 gives 3 and k = -1 gives 7 + 7 = 14.
double SegmentStripSection::GetLength(int k) const
{
    const int n = GetPointCount();
    const int last = k < 0 ? n - 1 : k;
    if (last < 1) {
        return 0.0;
    }
    double length = 0.0;
    for (int i = 1; i <= last; ++i) {
        length += Distance(m_points[static_cast<std::size_t>(i - 1)], m_points[static_cast<std::size_t>(i)]);
    }
    if (k < 0 && IsClosed()) {
        length += Distance(m_points.back(), m_points.front());
    }
    return length;
}

// Returns the index of the segment's first point, n - 1 for the closing edge, or -1 when an open
// polyline ends before d. A distance that falls on a point belongs to the segment ending there.
int SegmentStripSection::FindSegment(double d) const
{
    const int n = GetPointCount();
    // A distance that is no number or endless lies on no segment, even of a closed polyline.
    if (n < 2 || !(d < std::numeric_limits<double>::infinity())) {
        return -1;
    }
    // Each pass walks one turn. On a closed unit square d = 9.5 passes the whole length 4, drops
    // two turns to 1.5, and the second pass returns segment 1.
    for (;;) {
        double sum = 0.0;
        for (int j = 1; j < n; ++j) {
            sum += Distance(m_points[static_cast<std::size_t>(j - 1)], m_points[static_cast<std::size_t>(j)]);
            if (sum > d - kLengthTolerance) {
                return j - 1;
            }
        }
        if (!IsClosed()) {
            return -1;
        }
        sum += Distance(m_points.back(), m_points.front());
        if (sum > d - kLengthTolerance) {
            return n - 1;
        }
        // A closed polyline without length would give no turn to subtract, so the search ends
        // here.
        if (sum < kLengthTolerance) {
            return -1;
        }
        // Every whole turn beyond the first at once: as many as one turn at a time would take off.
        d -= std::max(1.0, std::floor((d - kLengthTolerance) / sum)) * sum;
    }
}

// After references 0 1 2, a closed run with first = 3 and count = 3 appends a separator and then 3
// 4 5 3; the repeated first index closes it.
void SegmentStripSection::AppendRun(int first, int count, bool closed)
{
    if (!m_references.empty()) {
        m_references.push_back(kSeparator);
    }
    for (int i = 0; i < count; ++i) {
        m_references.push_back(first + i);
    }
    if (closed) {
        m_references.push_back(first);
    }
    m_bPlainReferences = false;
    SetModifiedForPresentation(eModsContent, false);
}

void SegmentStripSection::Add(VertexSegmentBase* segment)
{
    if (!segment) {
        return;
    }
    VertexStrip strip;
    strip.AddElem(segment, /*atTail=*/true);
    Add(&strip);
    // The local strip only borrows the segment, so it is emptied before it goes out of scope.
    strip.RemoveAll();
}

void SegmentStripSection::Add(VertexStrip* strip)
{
    if (!strip) {
        return;
    }
    const int first = GetPointCount();
    PointArraySection::Add(strip);
    const int count = GetPointCount() - first;
    // A strip that brought no points must not leave a separator without a run.
    if (count == 0) {
        return;
    }
    AppendRun(first, count, strip->IsClosed());
}

// The caller owns the new section.
SegmentStripSection* SegmentStripSection::CreateDump(TWPtrList<VertexSegment>& segments)
{
    auto* section = new SegmentStripSection();
    for (POSITION pos = segments.GetHeadPosition(); pos;) {
        section->Add(segments.GetNext(pos)->GetBase());
    }
    section->SetName(kSegmentsDumpName);
    section->SetLineWidth(kSegmentsDumpLineWidth);
    return section;
}

void SegmentStripSection::AddCell1D(Cell1D* cell)
{
    if (!cell) {
        return;
    }
    const int vertices = cell->GetSize() + 2;
    if (vertices == 2 && cell->IsClosedGeom()) {
        return;
    }
    const int first = GetPointCount();
    PointArraySection::AddCell1D(cell);
    AppendRun(first, GetPointCount() - first, /*closed=*/false);
}

void SegmentStripSection::CreateSegment(const SMat& a, const SMat& b)
{
    SetArraySize(2);
    // Points are kept relative to a, which becomes the frame's origin: from x = 1 to x = 4 they
    // are 0 and 3.
    m_points[0] = SMat();
    m_points[1] = b - a;
    GetFrame().SetOrigin(a);
    SetName("Line");
    SetFrameFlag(false, false);
}

void SegmentStripSection::BuildPresentationOf(Line* line, int n)
{
    // At least two points are needed, as the step divides by n - 1. A length of 10 with n = 5
    // samples 0, 2.5, 5, 7.5 and 10.
    if (!line || n <= 1) {
        return;
    }
    const double length = line->GetLength();
    SetArraySize(n);
    for (int i = 0; i < n; ++i) {
        line->GetPoint(i * length / (n - 1), m_points[static_cast<std::size_t>(i)]);
    }
    SetModifiedForPresentation(eModsContent, false);
    SetModifiedPersist(true);
}

void SegmentStripSection::DrawToMeshPrimary(ExportContext* context)
{
    if (!context || !context->m_pPolylines) {
        return;
    }
    if (m_references.empty()) {
        context->m_pPolylines->push_back(m_points);
        return;
    }
    // The end of a strip is one past its last reference, so adding 1 steps over the separator.
    for (int k = 0; k < GetRefCount(); k = GetStripEnd(k) + 1) {
        const int end = GetStripEnd(k);
        ExportContext::Polyline& polyline = context->m_pPolylines->emplace_back(static_cast<std::size_t>(end - k));
        for (int i = k; i < end; ++i) {
            // A reference without a point leaves its slot at the default value, so later points
            // keep their places.
            if (const SMat* point = GetPoint(i)) {
                polyline[static_cast<std::size_t>(i - k)] = *point;
            }
        }
    }
}

} // namespace svgeom
