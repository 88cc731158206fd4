#pragma once
/// `ExceptMeshing`: the failure of meshing a cell, with its cause, so that the caller can retry
/// with another mode, rebuild a folded corner or give up. A handler that does not handle a cause
/// passes the same exception on.

#include "svgeom/foundation/geo2d/geometry_exception.h"

#include <cstdint>

namespace svgeom {

class CPrPoint;

class ExceptMeshing : public GeometryException
{
public:
    /// Why meshing failed.
    enum ECause : std::int32_t
    {
        eCauseNone = 0,
        /// The corner normals of a cell disagree; the corner names the one that folds.
        eCauseFolded = 1,
        /// A free cell's cross loop is invalid.
        eCauseInvalidCrossLoop = 2,
        /// The mesher made no progress: its step budget ran out, the last segment step had to be
        /// closed at once, or no ray met the border where a point was to be placed.
        eCauseNoProgress = 3,
        /// Closing a triangle would make the front cross itself.
        eCauseFrontCrossing = 4,
    };
    /// The corner of a failure that concerns no corner.
    static constexpr std::int32_t kNoCorner = -1;

    /// A failure made from a cause alone has no message. A failure with a cause, and one made
    /// without any, tells the host the cause's text (`CauseText`) as its reason.
    ExceptMeshing();
    /// The code goes into the geometry exception's code.
    explicit ExceptMeshing(unsigned code);
    explicit ExceptMeshing(ECause cause);
    ExceptMeshing(ECause cause, unsigned code);
    ExceptMeshing(std::string message, std::string className, std::string function);
    ExceptMeshing(std::string message, std::string className, std::string function, ECause cause);
    SVGEOM_EXCEPTION_CLONE(ExceptMeshing)

    /// The fold of a cell's corner normals at `corner`.
    static ExceptMeshing Folded(int corner);
    /// A free cell whose cross loop cannot be meshed.
    static ExceptMeshing InvalidCrossLoop();
    /// What a failure of `cause` means, in a sentence; a cause the library does not know gives
    /// the text of `eCauseNone`.
    static const char* CauseText(ECause cause);

    /// Null is not; a meshing failure must agree in free-cell flag, cause, corner and profile
    /// point; then the geometry exception's test decides.
    bool IsTheSameAs(const GeometryException* other) const override;

    ECause GetCause() const { return m_eCause; }
    int GetCorner() const { return m_nCorner; }
    CPrPoint* GetPrPoint() const { return m_pPrPoint; }
    bool IsFreeCell() const { return m_nFreeCell != 0; }

    ECause m_eCause = eCauseNone;
    /// 1 when the failure came from meshing a free cell of a lofted section.
    std::int32_t m_nFreeCell = 0;
    /// The cell corner (0 to 3) whose normal folds, or `kNoCorner`.
    std::int32_t m_nCorner = kNoCorner;
    /// The profile point at the failing strip's edge, set by the cell matrix; not owned.
    CPrPoint* m_pPrPoint = nullptr;
};

} // namespace svgeom
