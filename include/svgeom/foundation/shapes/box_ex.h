#pragma once
/// A box with its own frame: an oriented box whose ranges are in the frame's coordinates. It is
/// reference counted and handed to hosts as the box interface; the host reaches the box itself
/// through the private object-pointer id.

#include "box.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/math/mframe.h"
#include "volume.h"

namespace svgeom {

class Rectangle3D;

/// The box interface of the shapes: it carries no methods of its own.
struct IBox_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("3D0EF9EA-273B-4129-AA43-58FBFBC3BE75");

protected:
    ~IBox_SV() = default;
};

class BoxEx : public RefObj, public Box
{
    SVGEOM_DECLARE_DYNAMIC(BoxEx)

public:
    /// Empty, in the identity frame.
    BoxEx();
    BoxEx(const BoxEx& other);
    BoxEx& operator=(const BoxEx& other);
    ~BoxEx() override = default;

    MFrame& GetFrame() { return m_frame; }
    const MFrame& GetFrame() const { return m_frame; }
    void SetFrame(const MFrame& frame) { m_frame = frame; }
    /// Takes the ranges and the frame of other.
    void Copy(const BoxEx& other);
    /// Takes the ranges of a box given in this box's frame.
    void Copy(const Box& box) { Box::operator=(box); }

    /// Grows to hold a global point, or the eight global corners of another oriented box.
    void Include(const SMat& globalPoint);
    void Include(const BoxEx& other);
    using Box::Include;
    /// p, global or in the frame's coordinates with bLocal, lies in the box widened by tol.
    bool IsInBox(const SMat& p, bool bLocal, double tol = kGeomTol) const;
    /// Corner i (numbered as `Box::GetCorner`) in global coordinates.
    void GetCornerGlobal(int i, SMat& out) const;
    /// The centre, global with bGlobal.
    SMat GetCenterEx(bool bGlobal) const;
    /// The parameters along a global line of the eight corners' feet.
    RangeR1 GetProjectionRange(const Lineal& line) const;
    /// Whether a global line meets the box; the parameters along the line of its piece inside
    /// go to pParams when given.
    bool GetLineIntersectionEx(const Lineal& line, RangeR1* pParams = nullptr) const;
    /// Whether the box meets the infinite prism that the rectangle sweeps along its normal.
    bool IsIntersection(const Rectangle3D& rect) const;
    /// The box as a view volume: a frame with the box's axes at the middle of its face of greatest
    /// z, and the box's three sizes; the box then spans x and y of ±half its sizes and z of
    /// [−depth, 0] in that frame.
    Volume GetVolume() const;

    /// Moves the frame's origin by v along its own axes while the box stays where it is: the
    /// ranges shift by −v.
    void TranslateFrame(const SMat& v);
    /// Sends the frame and the ranges to the debugger output under name.
    void Dump(bool bNewLine, bool bCompact, const char* name) const;

    /// Answers `IBox_SV` and `IUnknown`, adding a reference.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    class XBox_SV : public InterfacePart<BoxEx, IBox_SV>
    {
    public:
        using InterfacePart::InterfacePart;
    };
    friend class InterfacePart<BoxEx, IBox_SV>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    MFrame m_frame;
    XBox_SV m_xBox;
};

} // namespace svgeom
