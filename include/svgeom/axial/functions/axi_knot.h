#pragma once
/// One knot of an axial base: a position along the axis of a lofted section.

#include "svgeom/foundation/geo2d/elemt.h"

namespace svgeom {

namespace OG {
struct AxiKnot;
} // namespace OG

class CAxiKnot : public Elemt
{
    SVGEOM_DECLARE_SERIAL(CAxiKnot)

public:
    /// The regularity that every new knot carries; no rule of the library reads it.
    static constexpr char kRegular = '1';
    static constexpr int kStorageSize = 9;

    CAxiKnot() = default;
    explicit CAxiKnot(double value) : m_dValue(value) {}
    /// The value and the regularity of a legacy knot.
    explicit CAxiKnot(const OG::AxiKnot& legacy);
    /// Value, regularity and the modified flag of `other`.
    CAxiKnot(const CAxiKnot& other);
    CAxiKnot& operator=(const CAxiKnot&) = delete;
    ~CAxiKnot() override = default;

    double GetValue() const { return m_dValue; }
    void SetValue(double value) { m_dValue = value; }
    char GetRegularity() const { return m_cRegularity; }
    void SetRegularity(char regularity) { m_cRegularity = regularity; }
    /// The bytes of the knot's own record beyond the element base.
    int GetStorageSizeUpperEstim() const { return kStorageSize; }

    /// The element base's record, the value (8 bytes) and the regularity (1 byte).
    void Serialize(CArchive& ar) override;

private:
    char m_cRegularity = kRegular;
    double m_dValue = 0.0;
};

} // namespace svgeom
