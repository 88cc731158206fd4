#pragma once
/// `SceneItemOriented`, a scene item with a frame of its own and a frame display flag; sections
/// and view points derive from it. The frame's origin is the item's location.

#include "scene_item.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

class ContextProjection;
class SceneItem2D;
class DictionarySV;

class SceneItemOriented : public SceneItem
{
    SVGEOM_DECLARE_SERIAL(SceneItemOriented)

public:
    SceneItemOriented();
    explicit SceneItemOriented(OG::Entity& legacy);
    ~SceneItemOriented() override;

    using SceneItem::Copy;
    using SceneItem::CopyTo;
    using SceneItem::PersistXML;
    using SceneItem::Serialize;
    using SceneItem::SetVisible;

    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// The item's values, then the frame and frame flag, into a legacy entity; null is ignored.
    void CopyTo(OG::Entity* legacy) const override;
    /// The item's element "I", then, with the full-elements flag, "IO" with the frame and "FrD".
    void PersistXML(PCEx& pc) override;
    void GetLocation(SMat& point) override;
    /// The frame and frame flag in stage 19, then the item block.
    void Serialize(PC& pc, CArchive& ar) override;
    /// A change also marks the item modified for saving.
    void SetVisible(bool visible) override;

    // The oriented item's own virtual slots, in order.
    /// The item values of `SceneItem::Copy` and the frame; null is ignored.
    virtual void Copy(SceneItemOriented* src);
    /// The item's projection onto a frame, a new flat item that the caller owns; null here.
    virtual SceneItem2D* CreateProjection(MFrame& frame, ContextProjection* context);
    /// A copy of the item; null here.
    virtual SceneItemOriented* Replicate();
    /// True when the item has no geometry.
    virtual bool IsEmpty() { return true; }

    MFrame& GetFrame() { return m_frame; }
    const MFrame& GetFrame() const { return m_frame; }
    /// Copies the frame, with no modification stamp.
    void SetFrame(const MFrame& frame) { m_frame.Copy(frame); }
    bool GetFrameFlag() const { return m_bFrameFlag; }
    /// A change stamps the presentation level.
    void SetFrameFlag(bool on);
    /// The frame of the top-most ancestor section; the item's own without a parent.
    const MFrame& GetTopFrame() const;

    /// The item's legacy values, then the frame and the frame flag; null is ignored.
    void Copy(OG::ModelItem* legacy);
    /// The item values, and the frame when `src` is an oriented item; null is ignored.
    void CopyAttributes(SceneItem* src, DictionarySV* options);
    /// The frame and frame flag into a legacy entity; null is ignored.
    void CopyFrameTo(OG::Entity* legacy) const;

    /// The older record: the item's, then the frame (when writing, for object schema 18 on, or
    /// with `force`) and the frame flag as a 16-bit word.
    void SerializeSchema19_Ex(CArchive& ar, bool force);
    void SerializeSchema19(CArchive& ar) { SerializeSchema19_Ex(ar, false); }
    using SceneItem::SerializeSchema19;

protected:
    class XFrameEx : public InterfacePart<SceneItemOriented, IFrameEx>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT ToLocal(double* point) override;
        HRESULT ToGlobal(double* point) override;
        HRESULT ToLocalVector(double* vector) override;
        HRESULT ToGlobalVector(double* vector) override;

    private:
        /// Runs `convert` on the three doubles under the library-wide lock.
        template <typename Convert>
        HRESULT Converted(double* values, Convert convert);
    };

public:
    XFrameEx m_xFrameEx{this};

protected:
    bool m_bFrameFlag = false;
    MFrame m_frame;
};

} // namespace svgeom
