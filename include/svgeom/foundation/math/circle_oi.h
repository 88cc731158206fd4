#pragma once
/// A circle handed to hosts: a reference-counted object that owns a `Circle` and answers the
/// circle interface. A new object has reference count 0 and is taken over by its first query; the
/// host reaches the circle itself through the private object-pointer id.

#include "circle.h"
#include "svgeom/foundation/base/ref_obj.h"

namespace svgeom {

/// The circle interface: it carries no methods of its own.
struct ICircle_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("99691C4D-D6E6-4F55-B9E6-B02FC4D05284");

protected:
    ~ICircle_SV() = default;
};

class CircleOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(CircleOI)

public:
    /// The unit circle about the z axis.
    CircleOI() = default;
    explicit CircleOI(const Circle& circle) : m_circle(circle) {}
    CircleOI(const CircleOI&) = delete;
    CircleOI& operator=(const CircleOI&) = delete;
    ~CircleOI() override = default;

    Circle& GetCircle() { return m_circle; }
    const Circle& GetCircle() const { return m_circle; }

    /// Answers `ICircle_SV` and `IUnknown`, adding a reference.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    class XCircle : public InterfacePart<CircleOI, ICircle_SV>
    {
    public:
        using InterfacePart::InterfacePart;
    };
    friend class InterfacePart<CircleOI, ICircle_SV>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    Circle m_circle;
    XCircle m_xCircle{this};
};

} // namespace svgeom
