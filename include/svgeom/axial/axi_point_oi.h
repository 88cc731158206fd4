#pragma once
/// The stand-alone wrapper that hands an axial point to hosts as an element with one parameter,
/// "CrossValue", its value at its knot. It neither owns nor keeps the point alive.

#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/meshelem/element_interfaces.h"

namespace svgeom {

class CAxiPointBase;

class AxiPointOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(AxiPointOI)

public:
    static constexpr const char* kValueName = "CrossValue";
    static constexpr const char* kTypeName = "AxialPoint";

    /// Counted from 0: the first `QueryInterface` takes the creator's reference.
    explicit AxiPointOI(CAxiPointBase* point) : m_pPoint(point) {}
    ~AxiPointOI() override = default;

    /// The element interface, in the flavour that the Net mode picks.
    HRESULT QueryInterface(REFIID iid, void** out) override;
    CAxiPointBase* GetPoint() const { return m_pPoint; }

private:
    class XElement : public InterfacePart<AxiPointOI, IElementStd>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetParamCount(LONG* count) override;
        HRESULT GetParam(LONG index, double* value) override;
        /// Sets the value with its state saved; an unchanged value pushes nothing.
        HRESULT SetParam(LONG index, double value) override;
        HRESULT GetNamedParam(const char* name, double* value) override;
        HRESULT SetNamedParam(const char* name, double value) override;
        HRESULT GetParamName(LONG index, char* buffer) override;
        HRESULT GetParamIndex(const char* name, LONG* index) override;
        HRESULT GetElemType(char* buffer) override;
    };
    class XElementNet : public InterfacePart<AxiPointOI, IElementNet>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetParamCount(LONG* count) override;
        HRESULT GetParam(LONG index, double* value) override;
        HRESULT SetParam(LONG index, double value) override;
        HRESULT GetNamedParam(const char* name, double* value) override;
        HRESULT SetNamedParam(const char* name, double value) override;
        HRESULT GetParamName(LONG index, BSTR* name) override;
        HRESULT GetParamIndex(const char* name, LONG* index) override;
        HRESULT GetElemType(BSTR* name) override;
    };
    friend class InterfacePart<AxiPointOI, IElementStd>;
    friend class InterfacePart<AxiPointOI, IElementNet>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    XElement m_xElement{this};
    XElementNet m_xElementNet{this};
    CAxiPointBase* m_pPoint;
};

} // namespace svgeom
