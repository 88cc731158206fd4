#pragma once
/// The root of every model class: reference counting with optional aggregation, the cached
/// dimensions of the model, the display hints that a host reads, the child models that device
/// initialisation reaches, and the process-wide clip margins and model-file password.

#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/types.h"
#include "svgeom/foundation/shapes/box_mod.h"
#include "svgeom/sections/section_interfaces.h"

#include <cstdint>
#include <vector>

namespace svgeom {

class Box;
class CArchive;
class CWnd;
class PC;
class QC;

namespace OG {
class BaseModel;
} // namespace OG
enum ESchema : std::int32_t;

/// Opaque device and rendering-context handles of the host's drawing surface.
struct HDC__;
struct HGLRC__;
using HDC = HDC__*;
using HGLRC = HGLRC__*;

/// The editor state in which a model draws its elements; it indexes the colour and size tables.
enum EEditorState : std::int32_t
{
    eEditorStateNone = 0,
    eEditorStateNormal = 1,
    eEditorStateSelected = 2,
    eEditorStateHighlighted = 3,
    eEditorStateActive = 4,
};

class BaseModel : public CObject
{
    SVGEOM_DECLARE_DYNAMIC(BaseModel)
public:
    static constexpr int kEditorStateCount = 5;
    static constexpr int kColourAspectCount = 2;
    /// The initialisation stage once the one-time start-up of `Model::Init(bool)` has run.
    static constexpr std::int32_t kInitStageDone = 3;
    /// The answer of `GetProperty` and `SetProperty` for a name that the model does not know.
    static constexpr HRESULT kNoSuchProperty = static_cast<HRESULT>(0x8002802B);

    /// One reference, the creator's; no outer object.
    BaseModel();
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;
    /// Forgets the child models without destroying them.
    ~BaseModel() override;

    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

    /// The upgrade from a legacy model: the same as the default constructor, since the legacy
    /// base holds nothing that the model keeps; `Model` takes over the legacy content.
    explicit BaseModel(OG::BaseModel& legacy);

    virtual HRESULT QueryInterface(REFIID iid, void** out);
    /// With an outer object attached its count governs the model's life.
    virtual ULONG AddRef();
    virtual ULONG Release();
    virtual void Reset() {}
    virtual void InitDefault() {}
    /// Hooks for model classes of the host: the archive stages that the model does not handle.
    virtual void SerializeVirt(CArchive& ar, PC& pc);
    virtual void SerializeVirt(CArchive& ar, ESchema schema);
    virtual bool Execute(QC& record);
    virtual void Init(bool flag);
    /// Passes the device to every child model; 1.
    virtual int Init(HDC dc, HGLRC rc, void* gateway);
    /// [0, 1] on every axis; true.
    virtual bool GetDimensions(Box& box, bool visibleOnly);
    virtual unsigned int GetSurfaceType() { return m_nSurfaceType; }
    virtual HRESULT GetProperty(char* name, IUnknown** out);
    virtual HRESULT SetProperty(char* name, IUnknown* value);
    virtual int GetStorageSize() { return 0; }
    virtual bool IsClosedSurface() { return false; }
    virtual void RemoveAll() {}

    void Serialize(CArchive& ar, PC& pc) { SerializeVirt(ar, pc); }
    void Serialize(CArchive& ar, ESchema schema) { SerializeVirt(ar, schema); }
    using CObject::Serialize;

    void AddChild(BaseModel* child) { m_arrChildren.push_back(child); }
    void AttachOuterUnknown(IUnknown* outer) { m_pOuterUnknown = outer; }
    IUnknown* GetOuterUnknown() const { return m_pOuterUnknown; }
    bool GetAxisOrientation() const { return m_bAxisOrientation; }
    void SetAxisOrientation(bool on) { m_bAxisOrientation = on; }
    /// The dimensions box widened by the margin ratios about its centre, on the first two axes, or
    /// all three with `threeD`; false when the model gives no dimensions.
    bool GetClipVolumeCore(EAspect aspect, Box& box, bool threeD, bool visibleOnly);
    Box& GetDimsRef() { return m_boxDims; }
    void GetElemColor(EAspect aspect, EEditorState state, GLColor& colour) const;
    void SetElemColor(EAspect aspect, EEditorState state, GLColor colour);
    void SetElemSize(EAspect aspect, EEditorState state, int size);
    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    /// The diagonal of the present dimensions, computed afresh.
    double GetSize();
    /// A size measured from the global origin.
    double GetSizeGlobAxes();
    /// The cached dimensions, computed first when they are marked modified.
    void ReadDimensions(Box& box);
    bool IsNet() const { return m_bNet; }
    void SetNet() { m_bNet = true; }
    void SetOwner(CWnd* owner) { m_pOwner = owner; }
    CWnd* GetOwner() const { return m_pOwner; }
    void SetSurfaceType(unsigned int type) { m_nSurfaceType = type; }
    static CString GetStrW() { return m_strw; }
    static void SetStrW(const CString& text) { m_strw = text; }

    static double m_dMarginRatio2D;
    static double m_dMarginRatio3D;
    /// The model-file password; the host sets it at run time.
    static CString m_strw;

protected:
    /// The model's one property, "LightSourceArray", and the model's own properties by name.
    class XPropertyArray : public InterfacePart<BaseModel, IPropertyArrayStd>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetProperty(const char* name, IUnknown** value) override;
        HRESULT GetName(LONG index, char* name) override;
        HRESULT SetProperty(const char* name, IUnknown* value) override;
    };
    /// The same array for hosts of the Net mode, with names as BSTR.
    class XPropertyArrayNet : public InterfacePart<BaseModel, IPropertyArrayNet>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetProperty(const char* name, IUnknown** value) override;
        HRESULT GetName(LONG index, BSTR* name) override;
        HRESULT SetProperty(const char* name, IUnknown* value) override;
    };
    /// The part that the shared property-array id gives: the Net part in Net mode.
    void* SharedPropertyArray();

    XPropertyArray m_xPropertyArray{this};
    XPropertyArrayNet m_xPropertyArrayNet{this};
    std::uint32_t m_nRefCount = 1;
    BoxMod m_boxDims;
    unsigned int m_nSurfaceType = 1;
    CWnd* m_pOwner = nullptr;
    bool m_bAxisOrientation = true;
    std::vector<BaseModel*> m_arrChildren;
    std::int32_t m_nInitStage = 0;
    GLColor m_aElemColor[kColourAspectCount][kEditorStateCount];
    std::int32_t m_aElemSize[kEditorStateCount] = {};
    IUnknown* m_pOuterUnknown = nullptr;
    bool m_bNet = false;
    CString m_strName;
};

} // namespace svgeom
