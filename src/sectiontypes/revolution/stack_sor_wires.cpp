// A revolved profile element's parametric wires and its answers to context queries.

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/revolution/stack_sor.h"

namespace svgeom {

namespace {

/// Appends points and their references to a segment-strip section that has room for them.
class WireWriter
{
public:
    // point and reference are the first free indices, taken as the section's counts before it
    // grew, so what it already held stays untouched.
    WireWriter(SegmentStripSection& section, int point, int reference)
        : m_section(section), m_nPoint(point), m_nReference(reference)
    {}
    void Point(const double xyz[3])
    {
        // The point is stored first, then referenced by the same index. EndRun advances only the
        // reference cursor, so after the first run the two cursors no longer match in step.
        m_section.SetPoint(m_nPoint, xyz[0], xyz[1], xyz[2]);
        m_section.SetPointRef(m_nReference++, m_nPoint++);
    }
    void EndRun() { m_section.SetPointRef(m_nReference++, StackSOR::kWireSeparator); }

private:
    SegmentStripSection& m_section;
    int m_nPoint;
    int m_nReference;
};

} // namespace

// Writes m_nWires runs along the profile, then one run around the axis at sample 0 and, with
// withEnd, another at the last sample. With 12 slices, 4 wires, 3 interior samples and no end,
// last is 4, step is 3, and 5 * 4 + 13 = 33 points are added with 33 + 4 + 1 = 38 references.
void StackSOR::AddParametricWires(SegmentStripSection* section, bool withEnd) const
{
    if (!section || m_nSlices < 1 || !m_pTable) {
        return;
    }
    const int slices = m_nSlices;
    const int wires = m_nWires > 0 ? m_nWires : 0;
    const int step = wires > 0 ? slices / wires : 0;
    const int last = m_nInterior + 1;
    const int parallels = withEnd ? 2 : 1;
    const int points = (last + 1) * wires + parallels * (slices + 1);
    const int firstPoint = section->GetPointCount();
    const int firstReference = section->GetRefCount();
    section->SetPointCount(firstPoint + points, /*closed=*/false, /*rebuild=*/false);
    section->SetRefCount(firstReference + points + wires + parallels);
    WireWriter writer(*section, firstPoint, firstReference);
    double xyz[3];
    for (int w = 0; w < wires; ++w) {
        for (int i = 0; i <= last; ++i) {
            GetVertexPosn(i, w * step, xyz);
            writer.Point(xyz);
        }
        writer.EndRun();
    }
    for (int p = 0; p < parallels; ++p) {
        const int sample = p == 0 ? 0 : last;
        for (int j = 0; j <= slices; ++j) {
            GetVertexPosn(sample, j, xyz);
            writer.Point(xyz);
        }
        writer.EndRun();
    }
}

void StackSOR::GetContext(ObjectContext& context) const
{
    switch (context.m_eParam) {
    case ObjectContext::eParamCountSimplexes:
        // m_nInterior + 2 samples bound m_nInterior + 1 bands, each cut into two triangles per
        // slice: 3 interior samples and 12 slices add 96. The result is added to, so a caller can
        // total several objects in one context.
        context.m_nResult += static_cast<LONG_PTR>(2 * m_nInterior + 2) * m_nSlices;
        break;
    case ObjectContext::eParamCollectVertices: {
        auto* list = reinterpret_cast<CPtrList*>(context.m_nResult2);
        if (!list || !m_pTable) {
            break;
        }
        const int step = m_nSlices < kCollectCoarseFrom ? kCollectStepFine : kCollectStepCoarse;
        for (int i = 0; i <= m_nInterior + 1; ++i) {
            const Vertex2D sample = GetVertexAll(i);
            for (int j = 0; j <= m_nSlices; j += step) {
                const std::array<double, 2> sinCos = SinCos(j);
                // The list takes raw pointers, so whoever empties it must free each record with
                // delete[].
                auto* record = new float[kRecordFloats];
                double normal[3];
                TurnNormal({sample.m_nx, sample.m_ny}, sinCos, normal);
                // sinCos holds the sine first. The profile's y is the radius and its x becomes z:
                // y = 2 with sine 1 and cosine 0 gives (0, 2, x).
                record[0] = static_cast<float>(sinCos[1] * sample.m_y);
                record[1] = static_cast<float>(sinCos[0] * sample.m_y);
                record[2] = static_cast<float>(sample.m_x);
                for (int k = 0; k < 3; ++k) {
                    record[kRecordNormal + k] = static_cast<float>(normal[k]);
                }
                list->AddTail(record);
            }
        }
        break;
    }
    default:
        break;
    }
}

} // namespace svgeom
