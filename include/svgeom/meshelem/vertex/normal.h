#pragma once
/// The unit normal that a vertex keeps for each smooth side of the surface meeting at it.

#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/object.h"

#include <cstddef>
#include <cstring>

namespace svgeom {

class MFrame;
class SVScale;

class Normal : public CObject
{
public:
    /// Lengths below this count as zero when normalising or comparing.
    static constexpr double kTolerance = 1e-10;
    /// Components beyond this magnitude make a normal invalid.
    static constexpr double kMaxComponent = 1e10;

    /// (1, 0, 0), not averaged.
    Normal() = default;
    /// Copies the components and the averaged mark.
    Normal(const Normal& other) : CObject(other), m_coord(other.m_coord), m_bAveraged(other.m_bAveraged) {}
    Normal(double x, double y, double z) : m_coord(x, y, z) {}
    ~Normal() override = default;

    /// Copies the components only; the averaged mark stays.
    Normal& operator=(const Normal& other)
    {
        m_coord = other.m_coord;
        return *this;
    }
    void Copy(const Normal& other) { *this = other; }

    /// Component sums and differences, not averaged.
    Normal operator+(const Normal& other) const;
    Normal operator-(const Normal& other) const;
    Normal& operator*=(double factor);
    Normal& operator+=(const Normal& other);
    /// Adds the number to each component.
    Normal& operator+=(double value);
    Normal& operator-=(const Normal& other);

    double operator[](int i) const { return m_coord[i]; }
    double& operator[](int i) { return m_coord[i]; }
    const double* GetData() const { return m_coord.GetBuffer(); }
    double* GetData() { return m_coord.GetBuffer(); }

    /// The angle between the two as vectors; `kNoValue` when either is shorter than the tolerance.
    double Angle(const Normal& other) const;
    /// Writes the three components to out; a null out does nothing.
    void CopyTo(double* out) const;
    /// Applies the normal transformation of a scale.
    void DoScale(const SVScale& scale);
    /// Every component differs from other's by at most the tolerance.
    bool IsEqual(const Normal& other) const;
    /// Every component has a magnitude of at most `kMaxComponent`.
    bool IsValid() const;
    double Norm() const { return m_coord.Norm(); }
    /// Scales to unit length; false, unchanged, when shorter than the tolerance.
    bool Normalize()
    {
        const double length = m_coord.Norm();
        if (!(length >= kTolerance)) {
            return false;
        }
        m_coord *= 1.0 / length;
        return true;
    }
    /// The zero vector, not averaged.
    void Reset();
    void Set(double x, double y, double z) { m_coord.Set(x, y, z); }
    void Set(const double* p) { m_coord.Set(p); }
    void Set(const SMat& v) { m_coord = v; }
    void ToSMat(SMat& out) const { out = m_coord; }
    const SMat& GetVector() const { return m_coord; }
    /// Negates the three components.
    void Swap() { m_coord = -m_coord; }
    void SwapCoords(int i, int j);
    /// Turns the vector into global coordinates: the sum of component k times the frame's axis k.
    void ToGlobal(const MFrame* frame);

    bool IsAveraged() const { return m_bAveraged; }
    void SetAveraged(bool averaged) { m_bAveraged = averaged; }

    /// The bytes of the stored form: the three components as 32-bit floats x, y, z; the averaged
    /// mark is not stored.
    static constexpr std::size_t kStoredSize = 12;
    /// Writes the stored form to out, which has room for `kStoredSize` bytes; out past it returned.
    /// Inline, as a mesh stores every normal of every vertex.
    unsigned char* Store(unsigned char* out) const
    {
        for (int i = 0; i < 3; ++i) {
            const auto value = static_cast<float>(m_coord[i]);
            std::memcpy(out, &value, sizeof value);
            out += sizeof value;
        }
        return out;
    }
    void Serialize(CArchive& ar) override;

private:
    // The mark comes last, so that the bytes after it are free for a vertex's small fields.
    SMat m_coord{1.0, 0.0, 0.0};
    bool m_bAveraged = false;
};

} // namespace svgeom
