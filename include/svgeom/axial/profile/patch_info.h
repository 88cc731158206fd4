#pragma once
/// The record from which the profile-line factory creates a new profile line or arc with its end
/// points.

#include <cstdint>

namespace svgeom {

class CBundle;

class PatchInfo
{
public:
    /// Which end points the factory creates with the element.
    enum ENewPoints : std::int32_t
    {
        eNewPointsStart = 1,
        eNewPointsEnd = 2,
        eNewPointsBoth = 3,
    };

    PatchInfo() = default;
    virtual ~PatchInfo() = default;

    std::int32_t m_nPatchType = 0;               ///< 0 a straight profile line, any other value an arc
    std::int32_t m_nAxialElemTypeStart = 0;      ///< axial element type of a new start point
    std::int32_t m_nAxialElemTypeEnd = 0;        ///< axial element type of a new end point
    std::int32_t m_nNewPoints = eNewPointsStart; ///< any value but those of `ENewPoints` creates none
    std::int32_t m_nCoordType = 0;               ///< coordinate type of new points
    CBundle* m_pOwner = nullptr;                 ///< owner of the new element and its points; not owned
};

} // namespace svgeom
