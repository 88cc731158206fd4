#pragma once
/// `CCorner`: a handle on one corner of a cell, with the angle between the two sides that meet
/// there.

#include <cstdint>

namespace svgeom {

class CellBase;
class Cell1D;
class SMat;

class CCorner
{
public:
    static constexpr std::int32_t kNoCorner = -1;
    /// The answer of an angle query whose tangents fail.
    static constexpr double kNoAngle = 1e307;

    CCorner() = default;
    CCorner(CellBase* cell, int corner) : m_nCorner(corner), m_pCell(cell) {}
    CCorner(const CCorner&) = default;
    CCorner& operator=(const CCorner&) = default;
    virtual ~CCorner() = default;
    bool operator==(const CCorner& other) const { return m_pCell == other.m_pCell && m_nCorner == other.m_nCorner; }

    /// a along the side before the corner, b along the side after it, both pointing away from the
    /// corner; false when either fails.
    bool GetTangents(SMat& a, SMat& b) const;
    /// The unoriented angle between the sides, or `kNoAngle`.
    double GetAngle() const;
    /// PI plus the oriented angle from a to b about normal, or `kNoAngle`.
    double GetAngleOriented(const SMat& normal) const;
    int GetNormalIndex() const;
    Cell1D* GetCornerSide(bool bPrevious) const;

    std::int32_t m_nCorner = kNoCorner;
    CellBase* m_pCell = nullptr;
};

} // namespace svgeom
