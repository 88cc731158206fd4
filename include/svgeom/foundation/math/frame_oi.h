#pragma once
/// `FrameOI`, the stand-alone frame object handed to hosts: it answers `I3DObject`, `IFrame`,
/// `IFrame2` and its own id `kIidFrameWrapper` over one `MFrame`. The frame is either its own (a
/// copy, or the identity) or another object's, whose owner it then keeps alive. Its methods change
/// the frame alone: whoever hands one out over its own frame and must react to a move watches for
/// that itself. Like every stand-alone wrapper it starts uncounted and the first query takes it over.

#include "frame_interfaces.h"
#include "mframe.h"
#include "svgeom/foundation/base/ref_obj.h"

namespace svgeom {

class FrameOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(FrameOI)
public:
    /// A frame object over a frame of its own, the identity.
    FrameOI();
    /// A frame object over its own copy of `frame`.
    explicit FrameOI(const MFrame& frame);
    /// A frame object over `frame`, which the object behind `owner` holds. The wrapper keeps a
    /// reference to the owner while it lives; without an owner the frame must outlive the wrapper.
    FrameOI(MFrame& frame, IUnknown* owner);
    FrameOI(const FrameOI&) = delete;
    FrameOI& operator=(const FrameOI&) = delete;
    ~FrameOI() override;

    /// A new frame object over a frame of its own, the identity.
    static FrameOI* Create() { return new FrameOI(); }

    MFrame& GetFrame() { return *m_pFrame; }
    const MFrame& GetFrame() const { return *m_pFrame; }
    IUnknown* GetOwner() const { return m_pOwner; }
    /// Whether the frame is another object's.
    bool IsShared() const { return m_pFrame != &m_ownFrame; }

    /// Answers `I3DObject`, `IFrame` (and its own id `kIidFrameWrapper` with it), `IFrame2` and
    /// `IUnknown`, adding a reference; the object-pointer id gives the wrapper itself.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    using XFrame = FramePart<FrameOI>;
    using XFrame2 = Frame2Part<FrameOI>;
    friend class InterfacePart<FrameOI, IFrame>;
    friend class InterfacePart<FrameOI, IFrame2>;
    friend XFrame;
    friend XFrame2;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    MFrame m_ownFrame;
    MFrame* m_pFrame;
    IUnknown* m_pOwner = nullptr;
    XFrame m_xFrame{this};
    XFrame2 m_xFrame2{this};
};

} // namespace svgeom
