#pragma once
// How many pieces of at most a given step a length needs: the guards that the samplers of the
// surface code share, so that a zero, tiny or non-finite step fails instead of dividing by zero or
// overflowing a count.

#include "svgeom/foundation/geo2d/geometry_exception.h"

#include <cmath>
#include <limits>

namespace svgeom::surface {

/// What a host reads when a step gives no usable count of pieces.
inline constexpr const char* kReasonInvalidStep = "The section's mesh resolution gives no usable step: a part of the "
                                                  "section is too small, too large or not finite for it";
/// What a host reads when a cell would take more than `kMaxCellTriangles`.
inline constexpr const char* kReasonTooManyTriangles =
    "A piece of the section's surface would take too many triangles: it is too long or too wide for its mesh "
    "resolution";

/// Throws `GeometryException` "Invalid sampling step" of `className`'s `function`.
[[noreturn]] inline void ThrowInvalidStep(const char* className, const char* function)
{
    GeometryException failure(GeometryException::eOutOfRange, "Invalid sampling step", className, function);
    failure.SetReason(kReasonInvalidStep);
    throw failure;
}

/// Throws `GeometryException` for a step that is not finite and positive.
inline void CheckStep(double step, const char* className, const char* function)
{
    if (!(std::isfinite(step) && step > 0.0)) {
        ThrowInvalidStep(className, function);
    }
}

/// No line is cut into more pieces than this: a model cannot ask for endless meshing.
inline constexpr int kMaxPieceCount = 1 << 20;

/// No cell is meshed into more triangles than this, about half a gigabyte of mesh: a long, thin
/// section sampled across its width cannot ask for billions.
inline constexpr double kMaxCellTriangles = 1 << 22;

/// Throws `GeometryException` when a cell of about `width` by `height`, sampled at `step`, would
/// take more than `kMaxCellTriangles`.
inline void CheckCellTriangles(double width, double height, double step, const char* className, const char* function)
{
    CheckStep(step, className, function);
    const double triangles = 2.0 * (width / step + 1.0) * (height / step + 1.0);
    if (!(triangles <= kMaxCellTriangles)) {
        GeometryException failure(GeometryException::eOutOfRange, "Too many triangles for one cell", className,
                                  function);
        failure.SetReason(kReasonTooManyTriangles);
        throw failure;
    }
}

/// A whole count as an int; throws `GeometryException` when it is negative, not finite or larger
/// than `kMaxPieceCount`.
inline int CheckedCount(double count, const char* className, const char* function)
{
    if (!(count >= 0.0 && count <= static_cast<double>(kMaxPieceCount))) {
        ThrowInvalidStep(className, function);
    }
    return static_cast<int>(count);
}

/// trunc(length / step), checked.
inline int CheckedStepCount(double length, double step, const char* className, const char* function)
{
    CheckStep(step, className, function);
    return CheckedCount(std::trunc(length / step), className, function);
}

} // namespace svgeom::surface
