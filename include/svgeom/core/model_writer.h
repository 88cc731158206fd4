#pragma once
/// Writes points, lines and frames into a model archive, or reads them back, as 64-bit doubles:
/// a storing archive is written, a loading one read.

#include <cstddef>

namespace svgeom {

class CArchive;
class Lineal;
class MFrame;
class SMat;

class ModelWriter
{
public:
    /// The bytes of each form.
    static constexpr std::size_t kPointSize = 3 * sizeof(double);
    static constexpr std::size_t kAxisSize = 2 * kPointSize;
    static constexpr std::size_t kFrameSize = 3 * kPointSize;

    /// A writer bound to `ar`, which must outlive it.
    explicit ModelWriter(CArchive& ar) : m_ar(ar) {}
    virtual ~ModelWriter() = default;
    ModelWriter(const ModelWriter&) = delete;
    ModelWriter& operator=(const ModelWriter&) = delete;

    CArchive& GetArchive() const { return m_ar; }

    /// x, y and z.
    void SerializePoint(SMat& point);
    /// The line's point, then its direction, each as a point. A zero direction reads back as an
    /// invalid line.
    void SerializeAxis(Lineal& line);
    /// Axis 0 as a line (the origin and the direction of axis 0), then the direction of axis 1;
    /// reading rebuilds axis 2 from them. Axes that cannot rebuild it throw `CArchiveException`.
    void SerializeFrame(MFrame& frame);

private:
    CArchive& m_ar;
};

} // namespace svgeom
