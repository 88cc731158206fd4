#pragma once
/// `ImageOrientedSection`, a sticky rectangle whose width and height are set through
/// `IImageOriented_SV`. The mesh follows a new size when the free rectangle is built again; the
/// next projection request carries it.

#include "image_oriented_interface.h"
#include "sticky_rectangle_section.h"

namespace svgeom {

class ImageOrientedSection : public StickyRectangleSection
{
public:
    /// The smallest width or height.
    static constexpr double kMinLength = 0.0001;

    ImageOrientedSection() = default;
    ~ImageOrientedSection() override = default;

    HRESULT QueryInterface(REFIID iid, void** out) override;

protected:
    class XImageOriented_SV : public InterfacePart<ImageOrientedSection, IImageOriented_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT SetWidth(double width, VARIANT_BOOL keepAspect) override;
        HRESULT GetWidth(double* width) override;
        HRESULT SetHeight(double height, VARIANT_BOOL keepAspect) override;
        HRESULT GetHeight(double* height) override;
        HRESULT Reserved1() override;
        HRESULT Reserved2() override;
    };

    HRESULT SetLength(int axis, double length, VARIANT_BOOL keepAspect);
    HRESULT GetLength(int axis, double* length) const;

    XImageOriented_SV m_xImageOriented_SV{this};
};

} // namespace svgeom
