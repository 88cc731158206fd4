#pragma once
/// An arc of a great circle between two points of the unit sphere, turning about its normal.

#include "svgeom/foundation/geo2d/elemt.h"
#include "svgeom/foundation/math/smat.h"

namespace svgeom {

class S2;

class SegmentS2 : public Elemt
{
    SVGEOM_DECLARE_SERIAL(SegmentS2)

public:
    /// No ends; normal +z.
    SegmentS2() = default;

    S2* GetP() const { return m_pP; }
    S2* GetQ() const { return m_pQ; }
    void SetP(S2* p) { m_pP = p; }
    void SetQ(S2* q) { m_pQ = q; }
    void SetQRef(S2* q) { m_pQ = q; }
    /// Exchanges the ends; the arc turns the other way about its negated normal.
    void Reverse();

    /// The unit normal of the arc's plane: the arc turns right-handedly about it from P to Q.
    const SMat& GetNormal() const { return m_normal; }
    /// Sets the normal (normalised) for an arc whose plane its ends do not fix; false for zero.
    bool SetNormal(const SMat& normal);
    /// The turn from P to Q about the normal, in [0, 2π).
    double GetAngle() const { return m_dAngle; }

    /// The plane from the ends: normal P × Q and the angle between them. False, normal kept,
    /// when an end is missing or the ends are parallel or opposite, so that no plane follows
    /// from them; the angle is then measured about the kept normal.
    bool Init() override;
    /// The direction at ratio t along the arc.
    void GetPoint(double t, SMat& out) const;

    /// The unit vector at ratio t on the shorter great arc from a to b (both normalised first):
    /// a at 0, b at 1. Opposite vectors turn about a direction orthogonal to a; a zero vector
    /// gives the normalised straight combination.
    static SMat& GetCombination(const SMat& a, const SMat& b, double t, SMat& out);

    /// Writes or reads the element record and the normal; the ends belong to the strip.
    void Serialize(CArchive& ar) override;

private:
    S2* m_pP = nullptr;
    S2* m_pQ = nullptr;
    SMat m_normal = SMat(0.0, 0.0, 1.0);
    double m_dAngle = 0.0;
};

} // namespace svgeom
