#pragma once
/// The global state of the library: what evaluation and meshing read as current (the axial base,
/// bundle and morphism in use, the sampling parameters of the section about to mesh), the error
/// list with its interface, the status window, and the library-wide mutex.

#include "state_geom_settings.h"
#include "state_geom_window.h"
#include "state_stack.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/named_mutex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace svgeom {

class CAxiBase;
class CBundle;
class CBundleMorphism;
class ClassRegistry;
class Model;
class StateGeomDbg;
class VirtConstructor;

/// The library's error list as a host reads it.
struct IError_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("4604C8C2-B63A-4B71-8800-E42D40E550E5");
    /// As `GetErrorAt` with index 0.
    virtual HRESULT GetError(BSTR* text) = 0;
    /// The message at `index` (0 = newest), a leading '#' shown as "Warning: "; a null `text` or an
    /// index outside the list leaves `text` untouched. Always 0.
    virtual HRESULT GetErrorAt(int index, BSTR* text) = 0;
    virtual HRESULT GetCount(int* count) = 0;
    virtual HRESULT PushError(const char* text, bool warning, bool clear) = 0;

protected:
    ~IError_SV() = default;
};

/// The failure codes of the last failed edit or update.
enum EStateFailure : std::int32_t
{
    eFailureNone = 0,
    eFailureAxiArcModify = 2, ///< an axial-arc modification failed
    eFailureUndoRejected = 3, ///< an undo of a lofted section was rejected
    eFailureMetricUpdate = 4, ///< a metric update of a lofted section failed
};

class StateGeom : public StackedState<StateGeom>
{
public:
    StateGeom();
    /// Defaults, then `Copy`.
    StateGeom(const StateGeom& other);
    StateGeom& operator=(const StateGeom& other);
    ~StateGeom() override;

    /// Resets the scalar members to their defaults and re-reads the processor count; the strings,
    /// the error list, the mutex and the debug channel stay.
    void Construct();
    /// Takes the current geometry, the sampling values, the processor count and the debug channel.
    void Copy(const StateGeom& other);
    /// Same axial base, bundle and morphism.
    bool operator==(const StateGeom& other) const;

    /// Publishes the sampling values to `oglMaxSimplexSize` and `nglSiplexPerDim` and the morphism
    /// to `theState`.
    void Activate();
    /// Empties the state stack and clears the current geometry, the sampling values and the failure.
    void Reset();
    void ResetActiv();

    /// Saves the current axial base on the base stack and makes `base` current; always true.
    /// Every push is matched by one `PopBaseShort`.
    bool PushBaseShort(CAxiBase* base);
    /// Makes the base saved last current again; nothing when none is saved.
    void PopBaseShort();
    /// `PushBaseShort` only when `base` is set and no base is current.
    bool CheckBaseShort(CAxiBase* base);
    /// The base that the next `PopBaseShort` restores, or null.
    CAxiBase* GetSavedBase() const { return m_savedBases.empty() ? nullptr : m_savedBases.back(); }
    /// Pushes the whole state, then makes `base` current.
    void PushSetBase(CAxiBase* base);
    /// `PushSetBase` only when `base` is set and no base is current.
    bool CheckBasePush(CAxiBase* base);
    /// `Pop`, then `Activate`.
    void PopState();

    /// Adds a message in front of the list, marked with '#' as a warning; `clear` empties the list first.
    void PushError(const char* text, bool warning, bool clear);
    void ClearErrors() { m_arrErrors.clear(); }
    bool IsError() const { return !m_arrErrors.empty(); }
    int GetErrorCount() const { return static_cast<int>(m_arrErrors.size()); }
    /// The stored text of message `index` (0 = newest, warnings with their '#'), or null.
    const CString* GetErrorText(int index) const;

    /// The status window, or null; the state does not own it.
    void AttachMessageBox(CWnd* window) { m_pMessageWnd = window; }
    /// Shows string `id` in the status window, followed by the failure description.
    void ShowMessage(UINT id);
    void SetFailedDescript(const CString& text) { m_strFailedDescript = text; }

    BYTE GetProcessorCount() const { return m_btProcessorCount; }
    /// The folder of `m_strExePath` when it holds a drive mark ':'; else empty.
    CString GetExeFolder() const;
    ClassRegistry* GetClassRegistry() const;
    /// Hands the model that loaded dumps merge into to the debug channel.
    void AttachModel(Model* model);
    /// The debug channel of this state, made on first use.
    StateGeomDbg& GetDbg();
    /// The debug channel's answer for `iid` (see `StateGeomDbg::QueryInterface`).
    HRESULT QueryDbgInterface(REFIID iid, void** out);
    /// The library-wide mutex (see `StateGeomLock`).
    NamedMutex& GetMutex() { return m_mutex; }

    /// `IError_SV` with the error part; `IStdShape` through a new model.
    HRESULT QueryInterface(REFIID iid, void** out);
    /// The state is static: the counts are fixed and nothing is deleted.
    ULONG AddRef() { return kFixedAddRef; }
    ULONG Release() { return kFixedRelease; }

    static constexpr std::int16_t kInitialStackSize = 7;
    static constexpr ULONG kFixedAddRef = 2;
    static constexpr ULONG kFixedRelease = 1;

    CAxiBase* m_pBase = nullptr;
    CBundle* m_pBundle = nullptr;
    CBundleMorphism* m_pMorphism = nullptr;
    double m_dMaxSimplexSize = 0.0;
    double m_dSamplingAux = 0.0;
    std::int32_t m_nSimplPerDim = -1;
    EStateFailure m_nFailure = eFailureNone;
    bool m_bFailedByException = false;
    CString m_strExePath;
    VirtConstructor* m_pConstructor = nullptr;

private:
    class XError_SV : public InterfacePart<StateGeom, IError_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetError(BSTR* text) override { return GetErrorAt(0, text); }
        HRESULT GetErrorAt(int index, BSTR* text) override;
        HRESULT GetCount(int* count) override;
        HRESULT PushError(const char* text, bool warning, bool clear) override;
    };
    friend class InterfacePart<StateGeom, IError_SV>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    HRESULT QueryStdShape(REFIID iid, void** out);

    XError_SV m_xError{this};
    std::vector<CAxiBase*> m_savedBases;
    NamedMutex m_mutex{""};
    CWnd* m_pMessageWnd = nullptr;
    CString m_strFailedDescript;
    BYTE m_btProcessorCount = 0;
    std::vector<CString> m_arrErrors; ///< oldest first, so that a push appends

    /// Deletes the debug channel where its class is known.
    struct DbgDelete
    {
        void operator()(StateGeomDbg* dbg) const;
    };
    void CopyDbg(const StateGeom& other);
    std::unique_ptr<StateGeomDbg, DbgDelete> m_pDbg;
};

/// The global state.
extern StateGeom theState;

} // namespace svgeom
