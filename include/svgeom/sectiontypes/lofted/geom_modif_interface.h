#pragma once
/// `IGeomModif`, the editing interface of a section's own geometry: breaking, inserting, deleting
/// and replacing elements, closing a loop, and moving the geometry or its origin. A section type
/// answers the methods that its geometry supports and `status::kNotImplemented` for the others.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

class C2DPoint;
class CObject;
class SMat;

struct IGeomModif : IUnknown
{
    static constexpr GUID kIid = MakeGuid("563A0B9C-29F6-4E8E-80F8-3045DA06F9E0");
    /// Breaks `element` at the point nearest to `point`.
    virtual HRESULT Break(CObject* element, C2DPoint* point) = 0;
    virtual HRESULT InsertKnot(SMat* point) = 0;
    virtual HRESULT Delete(CObject* object) = 0;
    virtual HRESULT Replace(CObject* old, CObject* replacement) = 0;
    virtual HRESULT CloseLoop(bool close) = 0;
    /// Moves the frame by `v` and the geometry by −v, so that the object keeps its place; 1 when
    /// something moved, 0 for the zero vector.
    virtual HRESULT TranslateOrigin(SMat* v) = 0;
    /// Moves the geometry by `v` in local coordinates; 1 when something moved, 0 when nothing did
    /// (the zero vector, or a move below the tolerances of the profile and the axis).
    virtual HRESULT TranslateGeometry(SMat* v) = 0;

protected:
    ~IGeomModif() = default;
};

} // namespace svgeom
