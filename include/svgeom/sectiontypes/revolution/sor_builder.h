#pragma once
/// `SORBuilder` fills a surface-of-revolution section with a cone frustum or a sphere and adds it to
/// a model. It holds plain pointers to the model and the section and owns neither; a section that
/// it creates belongs to the model once added, else to whoever takes it.

#include <cstdint>

namespace svgeom {

class CSectSOR;
class Model;

class SORBuilder
{
public:
    /// The resolution that keeps the section's own.
    static constexpr std::int32_t kKeepResolution = -1;

    SORBuilder() { Construct(); }
    explicit SORBuilder(int resolution);
    explicit SORBuilder(CSectSOR* section);
    SORBuilder(Model* model, CSectSOR* section);

    /// No model, no section, the section's own resolution.
    void Construct();

    /// The frustum from axial position 0 with radius r1 to x2 with radius r2.
    void Cylinder(double r1, double r2, double x2) { Cylinder(r1, r2, 0.0, x2); }
    /// The frustum from axial position x1 with radius r1 to x2 with radius r2. A profile of one
    /// element keeps its element and moves its two points; any other is replaced by one line.
    void Cylinder(double r1, double r2, double x1, double x2);
    /// With a section, point i of its profile becomes (x, y).
    void SetPoint(int i, double x, double y);
    /// The section becomes a new sphere of radius r (replacing the one held), then `End`.
    void Sphere(double r);
    /// Gives the resolution (when set) to the section, initialises it and adds it to the model
    /// unless the model holds it.
    void End();

    CSectSOR* GetSection() const { return m_pSection; }
    void SetResolution(int resolution) { m_nResolution = resolution; }

private:
    void AddToModel();

    Model* m_pModel = nullptr;
    CSectSOR* m_pSection = nullptr;
    std::int32_t m_nResolution = kKeepResolution;
};

} // namespace svgeom
