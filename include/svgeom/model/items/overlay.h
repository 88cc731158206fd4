#pragma once
/// `Overlay`, a section that carries a flat drawing (`Model2D`) in the (x, y) plane of its frame,
/// which the host edits directly and whose loops can be closed. Its object type is
/// `eObjTypeOverlay` and its kind `eSectTypeOverlay`; it keeps the section's run-time class. An
/// overlay is transient while it belongs to no model.

#include "svgeom/foundation/geo2d/model2d.h"
#include "svgeom/sections/section.h"

namespace svgeom {

class Overlay : public Section
{
public:
    /// The section's construction with an empty drawing; one reference, the creator's.
    Overlay() = default;
    /// Clears the drawing.
    ~Overlay() override;

    using Section::GetContext;
    using Section::QueryInterface;

    Model2D& GetModel2D() { return m_model2D; }
    bool CanCloseLoops() const { return m_model2D.CanCloseLoops(); }
    bool CloseLoops() { return m_model2D.CloseLoops(); }
    void Clear() { m_model2D.Clear(); }
    void SetWantSelection(bool want) { m_model2D.SetWantSelection(want); }
    bool IsTransient() const { return GetModel() == nullptr; }

    /// The section's interfaces, then the drawing's.
    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// Finds overlays by object type, calls them lines, and lets the drawing decide whether the
    /// overlay counts as valid without valid dimensions; the rest as the section answers.
    void GetContext(ObjectContext& context) override;
    bool IsEmpty() override { return m_model2D.IsEmptyGeometry(); }
    /// The drawing's rectangle with z in [0, 0], kept stored; always true.
    bool GetLocDims(Box& box) override;
    /// The section's update; a change of the drawing then marks the content presentation
    /// modified. Always true.
    bool Update() override;

private:
    Model2D m_model2D;
};

} // namespace svgeom
