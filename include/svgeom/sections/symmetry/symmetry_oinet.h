#pragma once
/// Presents an `ISymmetryStd` interface as `ISymmetryNet`, with the kind name as a BSTR. The
/// adapter holds a reference on what it wraps; its own count starts at 0 and is taken over by its
/// first query.

#include "symmetry_interfaces.h"

namespace svgeom {

class SymmetryOInet
{
public:
    /// A new adapter over `wrapped`, answered for the adapter's own id into `out`.
    static HRESULT Create(ISymmetryStd* wrapped, void** out);

    explicit SymmetryOInet(ISymmetryStd* wrapped);
    SymmetryOInet(const SymmetryOInet& other);
    SymmetryOInet& operator=(const SymmetryOInet& other);
    virtual ~SymmetryOInet();

    ISymmetryNet* GetInterface() { return &m_xSymmetry; }

private:
    class XSymmetry : public ISymmetryNet
    {
    public:
        explicit XSymmetry(SymmetryOInet* owner) : m_pOwner(owner) {}
        HRESULT QueryInterface(REFIID iid, void** out) override;
        ULONG AddRef() override;
        ULONG Release() override;
        HRESULT GetType(BSTR* name) override;
        HRESULT IsEnabled(VARIANT_BOOL* enabled) override;
        HRESULT Enable(VARIANT_BOOL enable) override;
        HRESULT GetRepeat(LONG* repeat) override;
        HRESULT SetRepeat(LONG repeat) override;
        HRESULT IsVisible(VARIANT_BOOL* visible) override;
        HRESULT SetVisible(VARIANT_BOOL visible) override;
        HRESULT SetIncludeChildren(VARIANT_BOOL include) override;
        HRESULT GetIncludeChildren(VARIANT_BOOL* include) override;

    private:
        ISymmetryStd* Wrapped() const { return m_pOwner->m_pWrapped; }
        SymmetryOInet* m_pOwner;
    };

    XSymmetry m_xSymmetry{this};
    ISymmetryStd* m_pWrapped;
    ULONG m_nRefCount = 0;
};

} // namespace svgeom
