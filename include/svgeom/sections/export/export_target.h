#pragma once
/// The receiver of an export, supplied by the display module: it gets the transform brackets of
/// symmetric instances and every section mesh or scene item to draw. Its answers are not read.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

class ExportContext;
class SceneItem;

struct IExportTarget : IUnknown
{
    static constexpr GUID kIid = MakeGuid("5C0A3E71-9B2D-4F68-A41E-7D3B92C6E105");
    /// `object` is about to be exported in the context's current frame.
    virtual HRESULT BeginTransform(SceneItem* object, ExportContext* context) = 0;
    /// `object` has been exported.
    virtual HRESULT EndTransform(SceneItem* object) = 0;
    /// Draws `object`: a section whose mesh is the context's current mesh, or a scene item.
    virtual HRESULT Export(SceneItem* object, ExportContext* context) = 0;

protected:
    ~IExportTarget() = default;
};

} // namespace svgeom
