#pragma once
/// `BlobOI`, the stand-alone wrapper through which an object hands a block of bytes (`TWBlob`) to
/// a host. It shares the blob with its holder, so that a holder that lets go of the blob never
/// leaves a wrapper pointing at nothing. Like every stand-alone wrapper it starts uncounted and the
/// first query takes it over; library code reaches the blob through the object-pointer id.

#include "svgeom/foundation/base/ref_obj.h"
#include "tw_blob.h"

#include <memory>

namespace svgeom {

/// The wrapper's own interface: it adds no methods to `IUnknown`, and stands for the blob.
struct IBlobWrapper : IUnknown
{
    static constexpr GUID kIid = MakeGuid("EC1DE31C-1F1B-4022-A0E3-7ECFDA2231BA");

protected:
    ~IBlobWrapper() = default;
};

class BlobOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(BlobOI)
public:
    /// A wrapper over `blob`, which must not be null.
    explicit BlobOI(std::shared_ptr<TWBlob> blob);
    BlobOI(const BlobOI&) = delete;
    BlobOI& operator=(const BlobOI&) = delete;
    ~BlobOI() override = default;

    TWBlob& GetBlob() const { return *m_pBlob; }

    /// Answers `IBlobWrapper` and `IUnknown` with its part, adding a reference; the object-pointer
    /// id gives the wrapper itself.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    class XBlob : public InterfacePart<BlobOI, IBlobWrapper>
    {
    public:
        using InterfacePart::InterfacePart;
    };
    friend class InterfacePart<BlobOI, IBlobWrapper>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    std::shared_ptr<TWBlob> m_pBlob;
    XBlob m_xBlob{this};
};

} // namespace svgeom
