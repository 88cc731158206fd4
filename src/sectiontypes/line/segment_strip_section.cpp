/*
 * Keeps a polyline section as points plus a list of references, where each reference is a point
 * index or a separator that ends a strip. Reading goes through the references, so one point can
 * serve several places in the strips. Building either regenerates the plain run 0, 1, 2 and so on,
 * or edits single references. m_bPlainReferences records that the list is still that open run;
 * edits clear it, and AddPoint relies on it to choose between appending and rebuilding.
 */
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/foundation/base/angle_constants.h"

#include "svgeom/core/object_context.h"
#include "svgeom/core/sect_info_ex.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/sections/scene_schema.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace svgeom {

// Construction, class behaviour and point and strip access of a segment-strip section.

SVGEOM_IMPLEMENT_SERIAL(SegmentStripSection, PointArraySection, kSceneSchema)

namespace {

/// The radius of the polygon that creation parameters give.
constexpr double kDefaultPolygonRadius = 10.0;

} // namespace

SegmentStripSection::SegmentStripSection()
{
    Construct();
}

SegmentStripSection::~SegmentStripSection() = default;

void SegmentStripSection::Construct()
{
    m_nLineWidth = kDefaultLineWidth;
    m_bStipple = false;
    m_nStipplePattern = kDefaultStipplePattern;
    m_nStippleFactor = kDefaultStippleFactor;
}

void SegmentStripSection::GetSectionType(char* name)
{
    if (name) {
        std::strcpy(name, kTypeName);
    }
}

void SegmentStripSection::GetContext(ObjectContext& context)
{
    if (context.IsFindByType()) {
        // The search by type tries this class first and climbs to the base only when that fails
        // and the context asks for recursion.
        if (!context.AnswerFindByType(eObjTypeSegmentStripSection, this) && context.m_bRecurse) {
            PointArraySection::GetContext(context);
        }
        return;
    }
    if (context.m_eParam == ObjectContext::eParamIsLine) {
        context.m_nResult2 = ObjectContext::eGeomKindLine;
        context.m_bAnswered = true;
        return;
    }
    // Other queries go straight to Section, bypassing PointArraySection.
    Section::GetContext(context);
}

void SegmentStripSection::Copy(Section* src, bool deep)
{
    PointArraySection::Copy(src, deep);
    // A source of another type contributes only what the base copy takes from it; the references
    // here then stay as they are.
    if (auto* strip = dynamic_cast<SegmentStripSection*>(src)) {
        m_nLineWidth = strip->m_nLineWidth;
        m_references = strip->m_references;
        // The flag must travel with the references, since AddPoint trusts it to describe them.
        m_bPlainReferences = strip->m_bPlainReferences;
        SetModifiedForPresentation(eModsContent, false);
    }
}

Section* SegmentStripSection::Replicate(QC* /*record*/)
{
    auto* copy = new SegmentStripSection();
    copy->Copy(this, /*deep=*/true);
    copy->Section::InitEx(/*build=*/true);
    return copy;
}

bool SegmentStripSection::InitGeometry(SectInfoEx* info)
{
    // A negative line count is refused here, before CreateGeometry can resize anything.
    if (!info || info->m_nLines < 0 || !CreateGeometry(info)) {
        return false;
    }
    SetName(info->m_strName);
    return true;
}

// Lays the points on a regular polygon around the local origin. With n = 4 the angles are 0, 90,
// 180 and 270 degrees, giving about (10, 0), (0, 10), (-10, 0) and (0, -10).
bool SegmentStripSection::CreateGeometry(SectInfoEx* info)
{
    if (!info) {
        return false;
    }
    const int n = info->GetLineCount();
    // The resize runs before the test of n, so a count of 0 empties the points and then reports
    // failure. The rebuild also renews the references, closed or open as the profile asks.
    SetPointCount(n, info->m_bClosedProfile, /*rebuild=*/true);
    if (n < 1) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const double angle = 2.0 * kRulePi * i / n;
        SMat& point = m_points[static_cast<std::size_t>(i)];
        point[0] = kDefaultPolygonRadius * std::cos(angle);
        point[1] = kDefaultPolygonRadius * std::sin(angle);
    }
    SetModifiedForPresentation(eModsContent, false);
    return true;
}

// Removes a point and renumbers the references to match. With references 0, 1, 2, 3 and index 1,
// the 1 is erased and 2 and 3 become 1 and 2, leaving 0, 1, 2.
void SegmentStripSection::RemovePointAt(int index)
{
    PointArraySection::RemovePointAt(index);
    // The flag is cleared even if the remaining run happens to be plain; the next AddPoint then
    // rebuilds the list and sets it again.
    m_bPlainReferences = false;
    // The references to the removed point go; those to later points follow them down.
    const auto removed = std::remove(m_references.begin(), m_references.end(), index);
    if (removed != m_references.end()) {
        m_references.erase(removed, m_references.end());
        SetModifiedForPresentation(eModsContent, false);
    }
    for (std::int32_t& reference : m_references) {
        // Separators are lower than a valid index, so this test leaves them alone.
        if (reference > index) {
            --reference;
        }
    }
}

// ---- Point and strip access ---------------------------------------------------------------------

SMat* SegmentStripSection::GetPoint(int k)
{
    const int count = GetRefCount();
    if (k < 0 || k > count || (k == count && !IsClosed())) {
        return nullptr;
    }
    const std::int32_t reference = m_references[static_cast<std::size_t>(k == count ? 0 : k)];
    if (reference < 0 || reference >= GetPointCount()) {
        return nullptr;
    }
    return &m_points[static_cast<std::size_t>(reference)];
}

void SegmentStripSection::GetPointEx(int k, SMat& point, bool global)
{
    const SMat* found = GetPoint(k);
    // The caller's point is left untouched when k leads to no point.
    if (!found) {
        return;
    }
    point = *found;
    if (global) {
        GetFrame().ToGlobal(point);
    }
}

bool SegmentStripSection::GetPointGlob(int k, SMat& point)
{
    if (!GetPoint(k)) {
        return false;
    }
    GetPointEx(k, point, /*global=*/true);
    return true;
}

bool SegmentStripSection::GetSegment(int k, Segment& segment, bool global)
{
    const int count = GetRefCount();
    if (k < 0 || k > count || (k == count && !IsClosed())) {
        return false;
    }
    // The present ends are read first because GetPointEx writes nothing where it finds no point;
    // such an end keeps its old value.
    SMat p = segment.GetP();
    SMat q = segment.GetQ();
    GetPointEx(k, p, global);
    GetPointEx(k + 1, q, global);
    segment.Set(p, q);
    return true;
}

// Gives the position of the first separator at or after k, or the reference count when the last
// strip has none. A negative k searches from the start.
int SegmentStripSection::GetStripEnd(int k) const
{
    const int count = GetRefCount();
    for (int i = std::max(k, 0); i < count; ++i) {
        if (m_references[static_cast<std::size_t>(i)] == kSeparator) {
            return i;
        }
    }
    return count;
}

// Steps from strip to strip by jumping past each separator. For 0, 1, separator, 2, 3 the position
// goes 0, 3, 6 and the result is 2; a separator at the very end adds no strip, but two in a row
// enclose an empty one that is counted.
int SegmentStripSection::GetStripCount() const
{
    if (m_references.empty()) {
        return 0;
    }
    int strips = 0;
    for (int k = 0; k < GetRefCount(); k = GetStripEnd(k) + 1) {
        ++strips;
    }
    return strips;
}

bool SegmentStripSection::IsClosed() const
{
    // Closed means that the last reference is point 0; the first reference is not compared. A list
    // that ends in a separator is therefore open.
    return !m_points.empty() && m_references.size() >= 2 && m_references.back() == 0;
}

// ---- Building ---------------------------------------------------------------------------------

void SegmentStripSection::SetPointCount(int count, bool closed, bool rebuild)
{
    PointArraySection::SetPointCount(count);
    if (rebuild) {
        UpdateState(closed);
    }
}

// Replaces the references with one strip through the points in order, so earlier strips are lost.
// Three points give 0, 1, 2 when open and 0, 1, 2, 0 when closed.
void SegmentStripSection::UpdateState(bool closed)
{
    m_references.resize(m_points.size());
    for (std::size_t i = 0; i < m_references.size(); ++i) {
        m_references[i] = static_cast<std::int32_t>(i);
    }
    if (closed) {
        m_references.push_back(0);
    }
    m_bPlainReferences = !closed;
}

void SegmentStripSection::SetRefCount(int count)
{
    // Added entries are 0, which names point 0 and is not a separator, so the caller has to fill
    // them in. A negative count empties the list.
    m_references.resize(static_cast<std::size_t>(std::max(count, 0)), 0);
    m_bPlainReferences = false;
}

void SegmentStripSection::SetPointRef(int k, int value)
{
    // The checked access throws std::out_of_range for a bad k, including a negative one, which
    // converts to a huge index. The value itself is not checked here; GetPoint tests it when
    // reading.
    std::int32_t& reference = m_references.at(static_cast<std::size_t>(k));
    m_bPlainReferences = false;
    if (reference != value) {
        reference = value;
        SetModified(eModsContent);
        SetModifiedPersist(true);
    }
}

// Writes consecutive point indices: k = 4, first = 10 and count = 3 set references 4, 5 and 6 to
// 10, 11 and 12. The list must already be long enough.
void SegmentStripSection::SetStripRefs(int k, int first, int count)
{
    for (int j = 0; j < count; ++j) {
        SetPointRef(k + j, first + j);
    }
}

void SegmentStripSection::SetLineWidth(int width)
{
    if (width != m_nLineWidth) {
        SetModifiedForPresentation(eModsContent, false);
        SetModifiedPersist(true);
    }
    m_nLineWidth = width;
}

void SegmentStripSection::AddPoint(double x, double y, double z)
{
    PointArraySection::AddPoint(x, y, z);
    // While the references are the plain run of the points, appending the new index gives what a
    // rebuild gives, and a long run of additions stays linear.
    if (m_bPlainReferences && m_references.size() + 1 == m_points.size()) {
        m_references.push_back(static_cast<std::int32_t>(m_points.size()) - 1);
        return;
    }
    // In other cases the list becomes the plain open run again, which discards separate strips and
    // a closing reference.
    UpdateState(/*closed=*/false);
}

} // namespace svgeom
