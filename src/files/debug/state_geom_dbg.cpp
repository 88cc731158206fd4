// The debug object's life and its streams: names, folders and dump file names.

#include "svgeom/files/debug/state_geom_dbg.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/files/paths/file_folders.h"
#include "svgeom/files/paths/paths.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/temp_file.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace svgeom {

namespace {

/// The system's temporary names keep the first three characters of the prefix.
constexpr std::size_t kTempPrefixLength = 3;
constexpr const char* kTempExtension = ".tmp";

/// Asks the graphics module for the model of a new stream; a plain model when it has none.
Model* RequestStreamModel()
{
    QC request(&DMID_GRAPHICS);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = QC::eQcObjModel;
    if (dynaModuleGeom.Execute(request) && request.m_pResult) {
        return static_cast<Model*>(request.m_pResult);
    }
    return new Model;
}

void ReleaseModel(StreamDbg& stream)
{
    if (Model* model = stream.GetModel()) {
        stream.SetModel(nullptr);
        model->Release();
    }
}

} // namespace

StateGeomDbg::StateGeomDbg()
{
    SetInitialStackSize(kInitialStackSize);
    m_state.Reset();
}

StateGeomDbg::StateGeomDbg(const StateGeomDbg& other) : StateGeomDbg()
{
    Copy(other);
}

StateGeomDbg& StateGeomDbg::operator=(const StateGeomDbg& other)
{
    Copy(other);
    return *this;
}

StateGeomDbg::~StateGeomDbg()
{
    // The records do not own their models; the channel releases every stream's model with it.
    for (auto& stream : m_streams) {
        ReleaseModel(*stream);
    }
}

void StateGeomDbg::Init()
{
    if (!m_pCurStream) {
        AttachStream(kDefaultStreamName);
    }
}

void StateGeomDbg::AttachStream(const char* name)
{
    if (!name || !*name) {
        return;
    }
    const int index = FindStream(name);
    if (index >= 0) {
        m_pCurStream = m_streams[static_cast<std::size_t>(index)].get();
        return;
    }
    m_pCurStream = CreateStream(name);
    if (!m_bViewerSide) {
        NameStreamModel(*m_pCurStream);
    }
}

StreamDbg* StateGeomDbg::CreateStream(const char* name)
{
    auto stream = std::make_unique<StreamDbg>(CString(name));
    Model* model = RequestStreamModel();
    model->SetMainModel(false);
    stream->SetModel(model);
    m_streams.push_back(std::move(stream));
    return m_streams.back().get();
}

void StateGeomDbg::NameStreamModel(StreamDbg& stream)
{
    const CString folder = GetCurrentStreamFolder();
    if (folder.empty()) {
        return;
    }
    const CString bare = folder.substr(0, folder.size() - 1);
    std::error_code error;
    if (!std::filesystem::is_directory(bare, error) && !twCreateFolderChain(folder, FolderAccess::kPrivate)) {
        return;
    }
    std::optional<TempFile> file =
        TempFile::Create(CString(kStreamFilePrefix).substr(0, kTempPrefixLength), kTempExtension, folder);
    if (!file) {
        return;
    }
    // The empty file stays and reserves the name of the stream's dump file.
    CString path = file->Release();
    twReplaceExtension(path, kDumpFileExtension);
    stream.GetModel()->SetName(twGetFileTitle(path));
    m_bClientStarted = false;
}

void StateGeomDbg::CloseStream(const char* name)
{
    const int index = name ? FindStream(name) : -1;
    if (index < 0) {
        return;
    }
    const auto at = m_streams.begin() + index;
    if (at->get() == m_pCurStream) {
        m_pCurStream = nullptr;
    }
    ReleaseModel(**at);
    m_streams.erase(at);
}

int StateGeomDbg::FindStream(const char* name) const
{
    if (!name) {
        return -1;
    }
    const auto found = std::find_if(m_streams.begin(), m_streams.end(),
                                    [name](const auto& stream) { return stream->GetName() == name; });
    return found == m_streams.end() ? -1 : static_cast<int>(found - m_streams.begin());
}

StreamDbg* StateGeomDbg::GetStream(const char* name) const
{
    const int index = FindStream(name);
    return index < 0 ? nullptr : m_streams[static_cast<std::size_t>(index)].get();
}

CString StateGeomDbg::GetCurStreamName()
{
    Init();
    return m_pCurStream ? m_pCurStream->GetName() : CString();
}

CString StateGeomDbg::ToPathComponent(const CString& name)
{
    CString component = name;
    std::replace_if(
        component.begin(), component.end(), [](char c) { return twIsSeparator(c) || c == '\0'; }, '_');
    if (component == "." || component == "..") {
        component = "_";
    }
    return component;
}

CString StateGeomDbg::GetCurrentStreamFolder() const
{
    if (!m_pCurStream) {
        return {};
    }
    const CString models = GetDebugModelsFolder();
    if (models.empty()) {
        return {};
    }
    // The models folder ends with its separator.
    return models + ToPathComponent(m_pCurStream->GetName()) + twGetSeparator(models);
}

CString StateGeomDbg::GetDebugModelsFolder()
{
    return twGetDebugModelsFolder(/*create=*/true);
}

CString StateGeomDbg::GetDebugStreamPath(const CString& name) const
{
    const CString folder = GetCurrentStreamFolder();
    return folder.empty() ? CString() : folder + ToPathComponent(name) + "." + kDumpFileExtension;
}

CString StateGeomDbg::GetDebuggerMutexName()
{
    return kStreamMutexPrefix + GetCurStreamName();
}

CString StateGeomDbg::GetDumpEventName(const CString& name)
{
    return name + kDumpEventSuffix;
}

Model* StateGeomDbg::GetCurModel() const
{
    return m_pCurStream ? m_pCurStream->GetModel() : nullptr;
}

} // namespace svgeom
