/*
 * Stores the points of a section in its local frame together with their colours. Colours work in
 * two modes: one shared colour in the first entry, or one entry per point. Methods that change the
 * number of points also bring the colour array into step when the per-point mode is on. Edits mark
 * the section as modified, with separate marks for presentation and persistence in several of the
 * methods.
 */
#include "svgeom/sectiontypes/points/point_array_section.h"

#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/sections/scene_schema.h"

#include <algorithm>
#include <cstring>

namespace svgeom {

// Construction, the point store and the colours of a point-array section.

SVGEOM_IMPLEMENT_SERIAL(PointArraySection, Section, kSceneSchema)

namespace {

const GLColor kBlack(0.0F, 0.0F, 0.0F);

// Accepts 0 to size - 1 and throws otherwise, so with an empty array every index throws.
void CheckIndex(int index, std::size_t size)
{
    if (index < 0 || static_cast<std::size_t>(index) >= size) {
        throw CInvalidArgException("point index outside the point array");
    }
}

} // namespace

PointArraySection::PointArraySection()
{
    Construct();
}

PointArraySection::~PointArraySection() = default;

// Resets colours and point size to their defaults but does not touch the points.
void PointArraySection::Construct()
{
    m_bColorPerVertex = false;
    m_nPointSize = kDefaultPointSize;
    m_colors.clear();
    GetColorSet().SetColor(kBlack, GLColorSet::eColorMaterial);
    GetColorSet().SetColor(kBlack, GLColorSet::eColorCurrent);
}

// The copy has no length limit, so the caller's buffer must hold the name and its terminator.
void PointArraySection::GetSectionType(char* name)
{
    if (name) {
        std::strcpy(name, kTypeName);
    }
}

// Decided by the type name alone: true once GetSectionType gives anything other than this class's
// own name.
bool PointArraySection::IsLineStrip()
{
    char name[64] = {};
    GetSectionType(name);
    return std::strcmp(name, kTypeName) != 0;
}

// ---- Point store ----------------------------------------------------------------------------------

SMat* PointArraySection::GetPointRef(int index)
{
    // Only the empty array is caught here. Otherwise the index must already be in range, as no
    // check follows.
    return m_points.empty() ? nullptr : &m_points[static_cast<std::size_t>(index)];
}

void PointArraySection::GetArrayPoint(int index, SMat& point, bool global)
{
    CheckIndex(index, m_points.size());
    point = m_points[static_cast<std::size_t>(index)];
    if (global) {
        GetFrame().ToGlobal(point);
    }
}

void PointArraySection::SetPointCount(int count)
{
    if (count < 0) {
        return;
    }
    if (count != GetPointCount()) {
        Section::SetModifiedEx();
    }
    m_points.resize(static_cast<std::size_t>(count));
    FitColorsToPoints();
}

// Differs from SetPointCount in its marks: a new count sets the presentation and persistence marks
// here, where SetPointCount calls SetModifiedEx. Points added by growth are default-constructed,
// and shrinking drops them from the end.
void PointArraySection::SetArraySize(int count)
{
    if (count < 0) {
        return;
    }
    const int before = GetPointCount();
    if (count != before) {
        SetModifiedForPresentation(eModsContent, false);
        SetModifiedPersist(true);
    }
    m_points.resize(static_cast<std::size_t>(count));
    FitColorsToPoints();
}

SMat* PointArraySection::SetPoint(int index, double x, double y, double z)
{
    return SetPoint(index, SMat(x, y, z));
}

SMat* PointArraySection::SetPoint(int index, const SMat& point)
{
    CheckIndex(index, m_points.size());
    SMat& stored = m_points[static_cast<std::size_t>(index)];
    // Storing an equal point leaves the marks alone, so repeated writes do not count as changes.
    if (!stored.Is(point)) {
        stored = point;
        SetModified(eModsContent);
        SetModifiedPersist(true);
    }
    // The pointer refers into the vector and is valid only until the points are resized, added to
    // or replaced.
    return &stored;
}

void PointArraySection::AddPoint(double x, double y, double z)
{
    m_points.emplace_back(x, y, z);
    FitColorsToPoints();
    SetModifiedForPresentation(eModsContent, false);
    SetModifiedPersist(true);
}

void PointArraySection::ReplicatePoints(const std::vector<SMat>& points)
{
    m_points = points;
    FitColorsToPoints();
}

void PointArraySection::Translate(const SMat& offset)
{
    if (offset.IsZero()) {
        return;
    }
    for (SMat& point : m_points) {
        point += offset;
    }
    SetModified(eModsContent);
    SetModifiedPersist(true);
}

void PointArraySection::RemovePointAt(int index)
{
    CheckIndex(index, m_points.size());
    m_points.erase(m_points.begin() + index);
    // The colour at the same index goes too, so that later colours stay with their points. The
    // shared colour is kept in the other mode.
    if (m_bColorPerVertex && static_cast<std::size_t>(index) < m_colors.size()) {
        m_colors.erase(m_colors.begin() + index);
    }
    Section::SetModifiedEx();
}

// Turns a pointer into the array back into its index. A pointer outside the array gives 0, the
// same answer as for the first point.
int PointArraySection::Find(const SMat* point) const
{
    if (m_points.empty() || point < m_points.data() || point > &m_points.back()) {
        return 0;
    }
    return static_cast<int>(point - m_points.data());
}

// Selects every step-th point from start up to and including end, then keeps just those or, with
// keep false, removes them. A negative end, or one past the last point, means the whole array.
void PointArraySection::ReduceData(bool keep, int start, int step, int end)
{
    if (start < 0 || step <= 0) {
        return;
    }
    int n = GetPointCount();
    if (end >= 0 && end < n - 1) {
        n = end + 1;
    }
    if (start >= n) {
        return;
    }
    // Counts whole steps only. With 10 points and step 3, start 1 selects 1, 4 and 7; start 0 also
    // gives three, 0, 3 and 6, and leaves 9 unselected.
    const int selected = (n - start) / step;
    // Taken before the points are replaced, since the sizes can only be compared while both arrays
    // are still the old ones.
    const bool withColors = m_bColorPerVertex && m_colors.size() == m_points.size();
    std::vector<SMat> points;
    std::vector<GLColor> colors;
    // One pass in either mode: the kept points (selected or not) are copied in order, so that a
    // long array is reduced in linear time and per-vertex colours stay on their points.
    auto isSelected = [&](int i) { return i >= start && (i - start) % step == 0 && (i - start) / step < selected; };
    for (int i = 0; i < GetPointCount(); ++i) {
        if (isSelected(i) != keep) {
            continue;
        }
        points.push_back(m_points[static_cast<std::size_t>(i)]);
        if (withColors) {
            colors.push_back(m_colors[static_cast<std::size_t>(i)]);
        }
    }
    m_points = std::move(points);
    if (withColors) {
        m_colors = std::move(colors);
    }
    FitColorsToPoints();
    Section::SetModifiedEx();
}

// ---- Colours and size ---------------------------------------------------------------------------

void PointArraySection::FitColorsToPoints()
{
    if (m_bColorPerVertex) {
        m_colors.resize(m_points.size(), kBlack);
    }
}

// Creates the shared colour as black on first use, so the returned reference is valid even with no
// colours stored.
GLColor& PointArraySection::SingleColor()
{
    if (m_colors.empty()) {
        m_colors.push_back(kBlack);
    }
    return m_colors.front();
}

void PointArraySection::SetColorPerVtx(bool on)
{
    if (on != m_bColorPerVertex) {
        Section::SetModifiedEx();
    }
    m_bColorPerVertex = on;
    // Existing entries survive the switch: three points with one shared red become red, black,
    // black.
    if (on && m_colors.size() < m_points.size()) {
        FitColorsToPoints();
    }
}

// An index outside the points leaves the caller's colour unchanged.
void PointArraySection::GetPointColor(int index, GLColor& color)
{
    if (index < 0 || index >= GetPointCount()) {
        return;
    }
    if (!m_bColorPerVertex) {
        color = SingleColor();
        return;
    }
    FitColorsToPoints();
    color = m_colors[static_cast<std::size_t>(index)];
}

void PointArraySection::SetPointColor(int index, const GLColor& color)
{
    // A negative index means all points: one write to the shared colour, or one call per point in
    // per-point mode.
    if (index < 0) {
        if (!m_bColorPerVertex) {
            SetPointColor(0, color);
            return;
        }
        for (int i = 0; i < GetPointCount(); ++i) {
            SetPointColor(i, color);
        }
        return;
    }
    if (!m_bColorPerVertex) {
        index = 0;
    }
    // Any gap up to the index is filled with black, so a colour can be set before its point
    // exists.
    if (static_cast<std::size_t>(index) >= m_colors.size()) {
        m_colors.resize(static_cast<std::size_t>(index) + 1, kBlack);
    }
    m_colors[static_cast<std::size_t>(index)] = color;
    Section::SetModifiedEx();
}

void PointArraySection::SetPointColor(int index, float r, float g, float b)
{
    SetPointColor(index, GLColor(r, g, b));
}

void PointArraySection::SetPointSize(int size)
{
    if (size < 1) {
        return;
    }
    // The presentation mark is set even for an unchanged size; the persistence mark needs a real
    // change.
    SetModifiedForPresentation(eModsContent, false);
    if (size != m_nPointSize) {
        SetModifiedPersist(true);
    }
    m_nPointSize = size;
}

} // namespace svgeom
