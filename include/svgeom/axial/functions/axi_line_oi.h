#pragma once
/// The stand-alone wrapper that hands an axial piece to hosts as an element: an arc has one
/// parameter, "Curvature"; a line has none. It neither owns nor keeps the piece alive: the host
/// releases it before the profile deletes the piece. Whether the piece is an arc is fixed when the
/// wrapper is built.

#include "svgeom/axial/elements/elem_interfaces.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/meshelem/element_net_part.h"

namespace svgeom {

class CAxiBase;
class CAxiLine;

class CAxiLineOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(CAxiLineOI)

public:
    static constexpr const char* kCurvatureName = "Curvature";
    static constexpr const char* kLineTypeName = "AxialLine";
    static constexpr const char* kArcTypeName = "AxialArc";

    /// Counted from 0: the first `QueryInterface` takes the creator's reference.
    CAxiLineOI(CAxiLine* piece, CAxiBase* base);
    ~CAxiLineOI() override = default;

    /// The element and parameter interfaces, in the flavour that the Net mode picks.
    HRESULT QueryInterface(REFIID iid, void** out) override;

    CAxiLine* GetPiece() const { return m_pPiece; }
    CAxiBase* GetBase() const { return m_pBase; }

private:
    class XElem : public InterfacePart<CAxiLineOI, IElemStd>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetParamCount(int* count) override;
        HRESULT GetParam(int index, double* value) override;
        /// Sets the curvature over the wrapper's own base, whichever base is current.
        HRESULT SetParam(int index, double value, int* result) override;
        HRESULT GetNamedParam(const char* name, double* value) override;
        HRESULT SetNamedParam(const char* name, double value, int* result) override;
        HRESULT GetParamName(int index, char* buffer) override;
        HRESULT GetParamIndex(const char* name, int* index) override;
        HRESULT GetElemType(char* buffer) override;
    };
    class XElemNet : public InterfacePart<CAxiLineOI, IElemNet>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetParamCount(int* count) override;
        HRESULT GetParam(int index, double* value) override;
        HRESULT SetParam(int index, double value, int* result) override;
        HRESULT GetNamedParam(const char* name, double* value) override;
        HRESULT SetNamedParam(const char* name, double value, int* result) override;
        HRESULT GetParamName(int index, BSTR* name) override;
        HRESULT GetParamIndex(const char* name, int* index) override;
        HRESULT GetElemType(BSTR* name) override;
    };
    class XElement : public InterfacePart<CAxiLineOI, IElementStd>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetParamCount(LONG* count) override;
        HRESULT GetParam(LONG index, double* value) override;
        HRESULT SetParam(LONG index, double value) override;
        HRESULT GetNamedParam(const char* name, double* value) override;
        HRESULT SetNamedParam(const char* name, double value) override;
        HRESULT GetParamName(LONG index, char* buffer) override;
        HRESULT GetParamIndex(const char* name, LONG* index) override;
        HRESULT GetElemType(char* buffer) override;
    };
    using XElementNet = ElementNetPart<CAxiLineOI>;
    friend XElementNet;
    IElementStd& GetElementPart() { return m_xElement; }
    friend class InterfacePart<CAxiLineOI, IElemStd>;
    friend class InterfacePart<CAxiLineOI, IElemNet>;
    friend class InterfacePart<CAxiLineOI, IElementStd>;
    friend class InterfacePart<CAxiLineOI, IElementNet>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    /// The element part or the parameter part in the flavour of the Net mode, with a reference.
    HRESULT HandOutElement(void** out);
    HRESULT HandOutElem(void** out);

    XElement m_xElement{this};
    XElementNet m_xElementNet{this};
    XElem m_xElem{this};
    XElemNet m_xElemNet{this};
    CAxiLine* m_pPiece;
    bool m_bArc;
    CAxiBase* m_pBase;
};

} // namespace svgeom
