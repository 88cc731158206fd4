#pragma once
/// A 2D arc handed to hosts: a reference-counted object that owns a `CMArc` and answers the arc
/// interface. A new object has reference count 0 and is taken over by its first query; the host
/// reaches the arc itself through the private object-pointer id.

#include "cm_arc.h"
#include "svgeom/foundation/base/ref_obj.h"

namespace svgeom {

/// The arc interface: it carries no methods of its own.
struct IArc_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("26281740-2DCA-4850-9B1C-256202B4DB43");

protected:
    ~IArc_SV() = default;
};

class ArcOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(ArcOI)

public:
    /// With bOwnedEnds the arc creates and owns its two end points, so that it stands alone;
    /// without, it has no ends until a strip gives it some.
    explicit ArcOI(bool bOwnedEnds);
    ArcOI(const ArcOI&) = delete;
    ArcOI& operator=(const ArcOI&) = delete;
    ~ArcOI() override = default;

    CMArc& GetArc() { return m_arc; }
    const CMArc& GetArc() const { return m_arc; }

    /// Answers `IArc_SV` and `IUnknown`, adding a reference.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    class XArc : public InterfacePart<ArcOI, IArc_SV>
    {
    public:
        using InterfacePart::InterfacePart;
    };
    friend class InterfacePart<ArcOI, IArc_SV>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    CMArc m_arc;
    XArc m_xArc{this};
};

} // namespace svgeom
