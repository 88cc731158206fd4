#pragma once
/// The module object of the library: its place among the modules of the suite, its lazy start, the
/// list of models with the main model, and its answers on the command bus. There is one,
/// `dynaModuleGeom`; it is built at load time before every model and goes after the last of them.

#include "svgeom/foundation/base/dyna_module.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

class Model;
class TextureBase;

/// The numbers by which the suite knows its modules.
enum ETWModule : std::uint32_t
{
    eTWModuleGeom = 119, ///< this library
};

class DynaModuleC : public DynaModule
{
    SVGEOM_DECLARE_DYNAMIC(DynaModuleC)
public:
    static constexpr WORD kVersionMajor = 6;
    static constexpr WORD kVersionMinor = 0;

    /// A module object without a module id, with an empty model list and its flags cleared.
    DynaModuleC();
    /// As the default, keeping the module number, the version, the library's file name and the id
    /// (none when null).
    DynaModuleC(std::uint32_t module, WORD versionMajor, WORD versionMinor, CString moduleName, const GUID* id);
    /// Forgets the models without deleting them.
    ~DynaModuleC() override;

    /// Starts the module base with the extension record, then the shapes library; false when the
    /// base could not start.
    bool Start(AFX_EXTENSION_MODULE& record);
    /// Fills the class registry, once.
    void Init();
    /// The lazy start of the whole library: 1 when it started with a main model, else 0, and the
    /// next model registered starts it again.
    int InitInstance();
    /// `InitInstance` unless the library has started already.
    void InitInstanceSafe();
    bool IsStarted() const { return m_bStarted; }
    bool AreClassesRegistered() const { return m_bClassesRegistered; }

    /// The library's classes in the class registry, then `RegisterSections`; nothing once done.
    void RegisterClasses();
    /// The section records of the section classes; nothing once the classes are registered.
    void RegisterSections();

    /// Adds (`add`) or removes a model, keeping the main model: the first model of the list once
    /// the library has started. A model registers itself when built and removes itself when it
    /// goes. Null does nothing; a model is listed once.
    void RegisterModel(Model* model, bool add);
    Model* GetMainModel() const { return m_pMainModel; }
    /// The registered models in registration order; the list does not own them.
    const CTypedPtrList<CPtrList, Model*>& GetModels() const { return m_listModels; }

    /// The host is done with the library: the class-level work objects go.
    void ExitInstance();

    /// Times a fixed mesh job of the geometry-extension module; `count` receives the number of
    /// vertices (225) and the result is the elapsed milliseconds.
    static DWORD GetMachinePerformance(DWORD& count);
    /// A new texture of the graphics module, owned by the caller; null when no module makes one.
    TextureBase* CreateTexture();
    /// The full path of the library's file.
    CString GetModulePath();
    /// The folder that the library was installed to.
    CString GetInstallFolder();
    ETWModule GetModule() const { return eTWModuleGeom; }
    EConfiguration GetConfig() const { return eConfigStandard; }

    const CString& GetModuleName() const { return m_strModuleName; }
    WORD GetVersionMajor() const { return m_wVersionMajor; }
    WORD GetVersionMinor() const { return m_wVersionMinor; }

    /// Routes a command record: the few addressed to this library are answered here, every other
    /// goes to its module. True when answered. A model can always be created: a request for one that
    /// no module answers is answered here.
    bool Execute(QC& record) override;
    /// Passes an operation record on to the module that it addresses.
    bool Execute(OpC& operation) override;
    /// Answers an interface request; its status, with the interface in the record's result.
    HRESULT GetInterface(QC& record) override;
    /// An interface request handed on to the module that `record` addresses (`GetInterface`): a
    /// non-zero status comes back unchanged, an empty result gives `status::kUnexpected`, otherwise
    /// the result goes to `out` with no reference added here and the status is `status::kOk`.
    HRESULT HandOutInterface(QC& record, void** out);

private:
    bool ExecuteOwn(QC& record);
    bool DumpFrustum(QC& record);
    bool AnswerDebugStreamName(QC& record);
    bool CreateUnansweredModel(QC& record);
    HRESULT CreateSectionInterface(QC& record);
    HRESULT AnswerByDebugObject(QC& record);
    HRESULT AnswerObjectGenerator(QC& record);
    /// Makes `model` the main model (or no longer the main model) and tells it.
    void SetMainModel(Model* model, bool main);
    static void TellModelItIsMain(Model* model, bool main);
    void ElectMainModel();

    bool m_bClassesRegistered = false;
    std::uint32_t m_nModule = 0;
    CString m_strModuleName;
    WORD m_wVersionMajor = 0;
    WORD m_wVersionMinor = 0;
    CTypedPtrList<CPtrList, Model*> m_listModels;
    Model* m_pMainModel = nullptr;
    bool m_bStarted = false;
};

/// The library's module object.
extern DynaModuleC dynaModuleGeom;
/// The library's module object as the suite's modules see it; set before any code runs.
extern DynaModule* pDynaModuleGeom;

} // namespace svgeom
