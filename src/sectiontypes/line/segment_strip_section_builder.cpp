/*
 * Records line strips vertex by vertex and writes them into one segment-strip section. Vertex puts
 * points through the current frame into a pending list, and End turns that list into a strip and
 * makes sure that the model has the section. Two counters mark how far the section's points and
 * references are filled. EndEntity cuts the section to those marks and resets them, so a later
 * entity overwrites the same section from its start.
 */
#include "svgeom/sectiontypes/line/segment_strip_section_builder.h"
#include "svgeom/foundation/base/angle_constants.h"

#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <cmath>

namespace svgeom {

namespace {

/// A strip needs two vertices at least.
constexpr int kMinStripVertices = 2;
/// The point colour that a strip sets.
constexpr int kStripColourIndex = 0;

} // namespace

SegmentStripSectionBuilder::SegmentStripSectionBuilder(Model* model)
{
    // Construct resets every member, so it has to run before the arguments are stored.
    Construct();
    m_pModel = model;
}

SegmentStripSectionBuilder::SegmentStripSectionBuilder(Model* model, SegmentStripSection* section)
{
    Construct();
    m_pModel = model;
    m_pSection = section;
}

SegmentStripSectionBuilder::SegmentStripSectionBuilder(Model* model, SegmentStripSection* section,
                                                       const float colour[3])
{
    Construct();
    m_pModel = model;
    m_pSection = section;
    for (int i = 0; i < 3; ++i) {
        m_colour[i] = colour[i];
    }
}

void SegmentStripSectionBuilder::Construct()
{
    m_pModel = nullptr;
    m_pSection = nullptr;
    m_nPointsWritten = 0;
    m_nRefsWritten = 0;
    m_nCircleSegments = kDefaultCircleSegments;
    m_colour[0] = m_colour[1] = m_colour[2] = 0.0F;
    m_frame.Reset();
    m_pending.clear();
}

void SegmentStripSectionBuilder::Vertex(double x, double y, double z)
{
    SMat p(x, y, z);
    m_frame.ToGlobal(p);
    VertexSSB& v = m_pending.emplace_back();
    v.x = p[0];
    v.y = p[1];
    v.z = p[2];
}

// Draws a circle about the origin of the current frame as a strip of its own, unless vertices are
// already pending, which then lead the strip. Two segments or fewer draw nothing.
void SegmentStripSectionBuilder::Circle(double r)
{
    const int n = m_nCircleSegments;
    if (n <= 2) {
        return;
    }
    const double step = 2.0 * kRulePi / n;
    double a = 0.0;
    // The loop includes k = n, so 4 segments give 5 vertices; the last repeats the first position,
    // up to rounding, and closes the outline without a closing reference.
    for (int k = 0; k <= n; ++k) {
        Vertex(r * std::cos(a), r * std::sin(a), 0.0);
        a += step;
    }
    End();
}

void SegmentStripSectionBuilder::End()
{
    if (!m_pSection) {
        m_pSection = new SegmentStripSection;
    }
    // Too short a strip writes nothing, yet the section is still created and added to the model.
    if (static_cast<int>(m_pending.size()) >= kMinStripVertices) {
        WritePending();
    }
    AddToModel();
}

// Appends the pending vertices at the two marks. Strips of 3 and 2 vertices give the references 0,
// 1, 2, separator, 3, 4, separator, and leave the marks at 5 and 7.
void SegmentStripSectionBuilder::WritePending()
{
    const int m = static_cast<int>(m_pending.size());
    SegmentStripSection& section = *m_pSection;
    section.SetPointColor(kStripColourIndex, m_colour[0], m_colour[1], m_colour[2]);
    // The arrays only grow here, so entries left from an earlier entity are overwritten in place;
    // EndEntity removes the surplus.
    if (m_nPointsWritten + m > section.GetPointCount()) {
        section.SetPointCount(m_nPointsWritten + m, /*closed=*/false, /*rebuild=*/false);
    }
    if (m_nRefsWritten + m + 1 > section.GetRefCount()) {
        section.SetRefCount(m_nRefsWritten + m + 1);
    }
    for (int k = 0; k < m; ++k) {
        const VertexSSB& v = m_pending[static_cast<std::size_t>(k)];
        section.SetPoint(m_nPointsWritten + k, v.x, v.y, v.z);
        section.SetPointRef(m_nRefsWritten + k, m_nPointsWritten + k);
    }
    section.SetPointRef(m_nRefsWritten + m, SegmentStripSection::kSeparator);
    m_nPointsWritten += m;
    m_nRefsWritten += m + 1;
    m_pending.clear();
}

void SegmentStripSectionBuilder::AddToModel()
{
    // End runs once per strip, so the search keeps the section from being added again.
    if (m_pModel && m_pModel->FindSection(m_pSection, /*deep=*/false) < 0) {
        m_pModel->AddSection(m_pSection, -1, /*makeCurrent=*/false);
    }
}

void SegmentStripSectionBuilder::EndEntity()
{
    if (m_pSection) {
        // Without a rebuild the strip references survive this resize; a rebuild would replace them
        // with one plain run.
        m_pSection->SetPointCount(m_nPointsWritten, /*closed=*/false, /*rebuild=*/false);
        m_pSection->SetRefCount(m_nRefsWritten);
    }
    m_nPointsWritten = 0;
    m_nRefsWritten = 0;
}

} // namespace svgeom
