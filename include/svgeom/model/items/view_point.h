#pragma once
/// A scene item that stands for a camera: an oriented item whose frame is the eye frame, with a
/// view volume and the eye's place inside it. In the eye frame the view volume spans x in
/// [−width/2, width/2], y in [−height/2, height/2] and z in [−depth, 0]: the view looks along the
/// frame's negative z axis. A model owns its view points and picks a default.
///
/// A view point changes only its own eye frame through its interfaces: it sends no modification
/// record, moves no child and tells no model.

#include "look_at_interface.h"
#include "svgeom/foundation/math/frame_interfaces.h"
#include "svgeom/sections/items/scene_item_oriented.h"
#include "svgeom/sections/section_interfaces.h"

#include <array>

namespace svgeom {

class Box;
class BoxEx;
struct Volume;

class ViewPoint : public SceneItemOriented
{
    SVGEOM_DECLARE_SERIAL(ViewPoint)
public:
    /// The stages of the model archive at which `SerializeSchema19` acts of its own.
    static constexpr UINT kBoxFileVersion = 19; ///< the only file version whose stage 19 holds a box

    ViewPoint();
    /// A view point that takes the place, sizes and ratios of an oriented box; null gives defaults.
    explicit ViewPoint(BoxEx* box);
    /// The oriented item from a legacy entity, with the sizes and ratios of its view-point
    /// geometry when it has one.
    explicit ViewPoint(OG::Entity& legacy);
    ~ViewPoint() override;

    using SceneItemOriented::Copy;
    using SceneItemOriented::CopyTo;
    using SceneItemOriented::Serialize;
    using SceneItemOriented::SerializeSchema19;

    // View volume.
    void GetViewVolumeDimensions(double* width, double* height, double* depth) const;
    /// Width and height; the depth stays.
    void SetViewVolumeDimensions(double width, double height);
    /// The view volume in the eye frame.
    void GetBox(Box& box) const;
    const std::array<double, 3>& GetSize() const { return m_adSize; }
    const std::array<double, 3>& GetRatio() const { return m_adRatio; }
    /// The volume's frame becomes the eye frame and its sizes the view volume's.
    void Copy(const Volume& volume);
    /// The ratios of where 0 lies in each of the box's ranges, then the box's view volume.
    void Copy(BoxEx& box);
    /// The oriented box of the view volume, its local origin back at the point that the ratios give.
    void CopyTo(BoxEx& box) const;

    // Framework and item slots.
    /// Only the oriented item's older record.
    void Serialize(CArchive& ar) override;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    OG::Entity* CloneOG() override;
    void CopyTo(OG::Entity* legacy) const override;
    /// Code 27 by object type 33 finds the view point.
    void GetContext(ObjectContext& context) override;

    /// Stage 19: the box of files of version 19 (read only); stage 20: sizes and ratios; other
    /// stages: the item's block.
    void SerializeSchema19(PC& pc, CArchive& ar);
    /// One view point by itself: the oriented record with its frame, then stages 10, 13, 19, 20.
    void SerialiseStandalone(PC& pc, CArchive& ar);

protected:
    using X3DObject = Object3DPart<ViewPoint>;
    using XFrame = FramePart<ViewPoint>;
    using XFrame2 = Frame2Part<ViewPoint>;
    friend X3DObject;
    friend XFrame;
    friend XFrame2;
    class XSection2 : public InterfacePart<ViewPoint, ISection2>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetFrameFlag(VARIANT_BOOL* on) override;
        HRESULT SetFrameFlag(VARIANT_BOOL on) override;
        HRESULT Show(VARIANT_BOOL visible, VARIANT_BOOL deep, VARIANT_BOOL keepSelf) override;
        HRESULT SetColor(float r, float g, float b) override;
        HRESULT Detach() override;
        HRESULT RemoveAll() override;
        HRESULT RemoveChild(IUnknown* item) override;
        HRESULT Relocate(IFrame* frame) override;
        HRESULT RunCommand(LONG arg, IUnknown* object, VARIANT_BOOL* done) override;
    };
    class XLookAt : public InterfacePart<ViewPoint, ILookAt>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT LookAt(const double* target, const double* up) override;
        HRESULT LookAtObject(IUnknown* object, const double* up) override;
        HRESULT LookAtLocation(IUnknown* location, const double* up) override;
        HRESULT LookAtObjectCenter(IUnknown* model, const double* up) override;
    };

public:
    X3DObject m_x3DObject{this};
    XSection2 m_xSection2{this};
    XFrame m_xFrame{this};
    XFrame2 m_xFrame2{this};
    XLookAt m_xLookAt{this};

protected:
    std::array<double, 3> m_adSize{1.0, 1.0, 1.0};
    std::array<double, 3> m_adRatio{0.5, 0.5, 0.5};
};

} // namespace svgeom
