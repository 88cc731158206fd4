#pragma once
/// `SegmentStripSectionBuilder` streams polylines into a segment-strip section: vertices are given
/// in the builder's frame, `End` closes each polyline and appends it as a new strip after the ones
/// written before. It holds plain pointers to the model and the section it fills and owns neither;
/// a section that it creates belongs to the model once added, else to whoever takes it.

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/mframe.h"

#include <cstdint>
#include <vector>

namespace svgeom {

class Model;
class SegmentStripSection;

class SegmentStripSectionBuilder
{
public:
    /// The segments of a circle from `Circle`.
    static constexpr std::int32_t kDefaultCircleSegments = 60;

    /// One pending vertex, in global coordinates; the three floats are kept zero and not read.
    struct VertexSSB
    {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        float unused[3] = {0.0F, 0.0F, 0.0F};
    };

    SegmentStripSectionBuilder() { Construct(); }
    explicit SegmentStripSectionBuilder(Model* model);
    SegmentStripSectionBuilder(Model* model, SegmentStripSection* section);
    SegmentStripSectionBuilder(Model* model, SegmentStripSection* section, const float colour[3]);
    SegmentStripSectionBuilder(const SegmentStripSectionBuilder&) = delete;
    SegmentStripSectionBuilder& operator=(const SegmentStripSectionBuilder&) = delete;
    ~SegmentStripSectionBuilder() = default;

    /// The initial values: no model or section, counters 0, 60 circle segments, black, the identity
    /// frame, nothing pending.
    void Construct();

    /// Appends the point, taken from the builder's frame to global coordinates.
    void Vertex(double x, double y, double z);
    /// A closed circle of radius r about the frame's origin in its x-y plane, as one strip of
    /// n + 1 vertices (the last on the first); nothing for 2 segments or fewer.
    void Circle(double r);
    /// Appends the pending vertices as one strip after those written; fewer than two stay pending.
    /// Creates the section when there is none and adds it to the model unless the model holds it.
    void End();
    /// Cuts the section's points and references to what was written and restarts the counters.
    void EndEntity();

    MFrame& GetFrame() { return m_frame; }
    SegmentStripSection* GetSection() const { return m_pSection; }
    int GetPointsWritten() const { return m_nPointsWritten; }
    int GetRefsWritten() const { return m_nRefsWritten; }
    int GetPendingCount() const { return static_cast<int>(m_pending.size()); }
    void SetCircleSegments(int n) { m_nCircleSegments = n; }

private:
    void WritePending();
    void AddToModel();

    Model* m_pModel = nullptr;
    SegmentStripSection* m_pSection = nullptr;
    std::int32_t m_nPointsWritten = 0;
    std::int32_t m_nRefsWritten = 0;
    std::int32_t m_nCircleSegments = kDefaultCircleSegments;
    float m_colour[3] = {0.0F, 0.0F, 0.0F};
    MFrame m_frame;
    std::vector<VertexSSB> m_pending;
};

} // namespace svgeom
