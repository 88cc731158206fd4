// Dumping sections into the current stream, writing the stream and telling the viewer.

#include "svgeom/files/debug/state_geom_dbg.h"

#include "svgeom/files/paths/install_locations.h"
#include "svgeom/files/paths/paths.h"
#include "svgeom/foundation/geo2d/an_geo_state.h"
#include "svgeom/foundation/platform/named_event.h"
#include "svgeom/foundation/platform/named_mutex.h"
#include "svgeom/foundation/platform/process.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <cstdio>

namespace svgeom {

namespace {

/// The name of a dumped copy: the source's name and the serial number that the viewer matches.
CString CopyName(const Section& source, DWORD serial)
{
    char tail[32];
    std::snprintf(tail, sizeof(tail), " Section 0x%08x", static_cast<unsigned>(serial));
    return source.GetNameString() + tail;
}

} // namespace

void StateGeomDbg::Dump(DumpKey key, Section* section, bool dumpNow, bool transient)
{
    if (!section) {
        return;
    }
    Init();
    Model* model = GetCurModel();
    if (!model) {
        return;
    }
    StreamDbg& stream = *m_pCurStream;
    Section* existing = key ? stream.FindSection(key) : nullptr;
    if (transient && existing && !existing->GetFlag(Section::kFlagDumpTransient)) {
        // A transient dump does not take over the key of a kept section.
        key = 0;
    }
    const DWORD serial = stream.GetSerial(key);
    const bool foreign = section->GetModel() && section->GetModel() != model;
    Section* dumped = section;
    if (key == reinterpret_cast<DumpKey>(section) || foreign) {
        dumped = section->ReplicateEx(/*deep=*/true);
        if (!dumped) {
            return;
        }
        dumped->SetName(CopyName(*section, serial));
    } else {
        // The stream keeps a reference of its own; the caller keeps the one it has.
        dumped->AddRef();
    }
    dumped->GetFrame().Push();
    dumped->SetHash(key ? serial : 0);
    StoreDumped(stream, key, existing, dumped, transient);
    if (dumpNow) {
        DumpCore();
    }
    dumped->GetFrame().Pop();
}

void StateGeomDbg::StoreDumped(StreamDbg& stream, DumpKey key, Section* existing, Section* dumped, bool transient)
{
    Model& model = *stream.GetModel();
    if (existing == dumped) {
        // The key's section again: it stays listed, and the stream already holds its reference.
        dumped->Release();
    } else if (!ListDumped(model, existing, dumped)) {
        dumped->Release();
        return;
    }
    if (key) {
        stream.MapKey(key, dumped, dumped->GetHash());
    }
    dumped->SetFlag(Section::kFlagDumpTransient, transient, /*deep=*/false);
}

bool StateGeomDbg::ListDumped(Model& model, Section* existing, Section* dumped)
{
    if (model.IsTopLevel(dumped)) {
        // Listed for another key already: nothing changes.
        return false;
    }
    // The model's watcher drops the keys of the section replaced.
    if (existing && model.ReplaceSection(existing, dumped, /*makeCurrent=*/true) >= 0) {
        return true;
    }
    return model.AddSection(dumped, -1, /*makeCurrent=*/false) >= 0;
}

void StateGeomDbg::Dump(Section* section, bool dumpNow)
{
    Dump(reinterpret_cast<DumpKey>(section), section, dumpNow, /*transient=*/false);
}

void StateGeomDbg::Dump()
{
    Init();
    if (m_pCurStream) {
        DumpCore();
    }
}

void StateGeomDbg::DumpModel(Model* model, bool dumpNow, bool /*unused*/)
{
    if (!model) {
        return;
    }
    for (int i = 0; i < model->GetSectCount(/*withChildren=*/false); ++i) {
        Section* section = model->GetSection(i);
        if (!section) {
            continue;
        }
        section->GetFrame().Push();
        Dump(section, /*dumpNow=*/false);
        section->GetFrame().Pop();
    }
    if (dumpNow) {
        DumpCore();
    }
}

void StateGeomDbg::DumpCore()
{
    Model* model = GetCurModel();
    if (m_bDumpLocked || !model) {
        return;
    }
    NamedMutex working(GetDebuggerMutexName());
    const ScopedLock workingLock(working, m_timeouts.workingMs);
    NamedMutex persist(kPersistMutexName);
    const ScopedLock persistLock(persist, m_timeouts.persistMs);
    if (!persistLock.IsLocked()) {
        return;
    }
    model->Dump(/*lock=*/true);
    if (!m_bClientStarted && !WaitForViewer()) {
        return;
    }
    NamedEvent(GetDumpEventName(model->GetName())).Set();
}

bool StateGeomDbg::WaitForViewer()
{
    // The ready event is open before the client is announced, so that an early answer is kept.
    NamedEvent ready(kServerReadyEventName);
    NamedEvent(kClientStartEventName).Set();
    m_bClientStarted = true;
    if (ready.Wait(m_timeouts.readyMs)) {
        return true;
    }
    LaunchDebugger();
    return ready.Wait(m_timeouts.launchMs);
}

void StateGeomDbg::LaunchDebugger()
{
    const CString program = GetViewerPath();
    if (program.empty()) {
        return;
    }
    const CString folder = twGetFolderOfPath(program);
    if (folder.empty()) {
        return;
    }
    // Started by its full path in its own folder; the process's current folder stays.
    StartProgram(program, {twGetFileName(program), kViewerStartArgument}, folder);
}

Section* StateGeomDbg::GetDumpSection(DumpKey key) const
{
    return m_pCurStream && key ? m_pCurStream->FindSection(key) : nullptr;
}

void StateGeomDbg::Remove(DumpKey key, bool dumpNow)
{
    Model* model = GetCurModel();
    if (!key || !model) {
        return;
    }
    Section* section = m_pCurStream->FindSection(key);
    if (!section) {
        return;
    }
    // The model's watcher drops the section's keys.
    model->RemoveSection(section, /*release=*/true, /*setNext=*/false);
    if (dumpNow) {
        DumpCore();
    }
}

void StateGeomDbg::BeginSession()
{
    Init();
    if (Model* model = GetCurModel()) {
        model->RemoveAll();
        m_state.Reset();
    }
}

void StateGeomDbg::BeginDump()
{
    // The transient sections take their keys with them.
    if (Model* model = GetCurModel()) {
        model->BeginDump();
    }
}

void StateGeomDbg::SetDumpLocked(bool lock)
{
    m_bDumpLocked = lock;
    theStateAnGeo.SetDumpLocked(lock);
}

} // namespace svgeom
