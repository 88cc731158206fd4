// The debug object's interface lookup and its control interface.

#include "svgeom/files/debug/state_geom_dbg.h"

#include "svgeom/foundation/math/frame_interfaces.h"
#include "svgeom/foundation/math/frame_oi.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/model/model.h"
#include "svgeom/model/model_interfaces.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/section_interfaces.h"

namespace svgeom {

namespace {

/// The interface of the boundary-representation module's objects.
constexpr GUID kIidBRepObject = MakeGuid("2DCEF9A6-1347-4AA9-BAEF-D114E1DCA9B9");
/// A transient dump, as `I3DProbe::DumpObject` receives it.
constexpr short kProbeTrue = -1;

/// Hands out `part` with a reference; the parts are not counted.
HRESULT HandOut(IUnknown* part, void** out)
{
    part->AddRef();
    *out = part;
    return status::kOk;
}

// Only asks whether the interface exists; the reference gained by the query is returned at once.
bool AnswersBRep(IUnknown* object)
{
    void* brep = nullptr;
    if (object->QueryInterface(kIidBRepObject, &brep) != status::kOk || !brep) {
        return false;
    }
    static_cast<IUnknown*>(brep)->Release();
    return true;
}

/// Tells the boundary-representation module to show its object in the debug viewer.
void SendBRepDump(IUnknown* object)
{
    // The outcome of the command is not looked at, so `DumpObject` reports success even when the
    // module does not respond.
    QC request(&DMID_SV_OCC);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpDump;
    request.m_eObjectType = QC::eQcObjDebugProbe;
    request.m_pObject = object;
    request.m_uGuard = qc_guard::kDebugProbe;
    dynaModuleGeom.Execute(request);
}

} // namespace

// A part answers for its own interface and for IUnknown with itself, and passes every other id to
// the debug object. From any part a caller can thus reach the interfaces of the others.
template <typename I>
HRESULT StateGeomDbg::Part<I>::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == I::kIid || iid == IUnknown::kIid) {
        return HandOut(this, out);
    }
    return Dbg().QueryInterface(iid, out);
}

// The member template is defined in this source file, so each interface used as a part needs its
// explicit instantiation here for other sources to link against it. A new kind of part needs a
// line as well.
template class StateGeomDbg::Part<I3DProbe>;
template class StateGeomDbg::Part<IDraw>;
template class StateGeomDbg::Part<IDrawUtil>;
template class StateGeomDbg::Part<ISVContext>;
template class StateGeomDbg::Part<ISVStack>;
template class StateGeomDbg::Part<ITWObjGenerator>;
template class StateGeomDbg::Part<ISORSectionGenerator>;

// Differs from `QueryNoUnkn` only in answering IUnknown, for which the probe part stands in.
// `QueryNoUnkn` itself reports `kNoInterface` for that id.
HRESULT StateGeomDbg::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IUnknown::kIid) {
        return HandOut(&m_x3DProbe, out);
    }
    return QueryNoUnkn(iid, out);
}

HRESULT StateGeomDbg::QueryNoUnkn(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    if (iid == I3DProbe::kIid) {
        return HandOut(&m_x3DProbe, out);
    }
    if (iid == IDraw::kIid) {
        return HandOut(&m_xDraw, out);
    }
    if (iid == IDrawUtil::kIid) {
        return HandOut(&m_xDrawUtil, out);
    }
    if (iid == ISVContext::kIid) {
        return HandOut(&m_xSVContext, out);
    }
    if (iid == ISVStack::kIid) {
        return HandOut(&m_xSVStack, out);
    }
    // The model belongs to the current stream, so the answer changes when another stream becomes
    // current, and there is none without a model.
    if (iid == IModel::kIid) {
        Model* model = GetCurModel();
        return model ? model->QueryInterface(iid, out) : status::kNoInterface;
    }
    if (iid == ITWObjGenerator::kIid) {
        return HandOut(&m_xTWObjGenerator, out);
    }
    if (iid == ISORSectionGenerator::kIid) {
        return HandOut(&m_xSORSectionGenerator, out);
    }
    // Frames are made anew for each request from the state's matrix, unlike the parts, which are
    // members of the debug object.
    if (iid == IFrame2::kIid) {
        return HandOutNew(new FrameOI(m_state.m_matrix, nullptr), IFrame2::kIid, out);
    }
    // All three ids are served through the frame wrapper interface, so the pointer handed out is
    // the one for `kIidFrameWrapper`.
    if (iid == IFrame::kIid || iid == I3DObject::kIid || iid == kIidFrameWrapper) {
        return HandOutNew(new FrameOI(m_state.m_matrix, nullptr), kIidFrameWrapper, out);
    }
    return status::kNoInterface;
}

// Tries the object as a section, then as a model, then as a boundary representation. A section
// ends the call at once, whereas a model goes on to the last test. An object that is none of these
// is ignored and still gives `kOk`.
HRESULT StateGeomDbg::X3DProbe::DumpObject(IUnknown* object, void* key, short dumpNow, short transient)
{
    if (!object) {
        return status::kBadArgument;
    }
    StateGeomDbg& dbg = Dbg();
    if (ComPtr<ISectionStd> std = Query<ISectionStd>(object)) {
        Section* section = ObjectFromInterfaceAs<Section>(std.Get());
        // The object answers the section interface, but no `Section` could be obtained from it,
        // and the dump needs the real class.
        if (!section) {
            return status::kUnexpected;
        }
        // Any nonzero `dumpNow` writes the stream at once, but only -1 makes the dump transient:
        // passing 1 for both writes immediately and keeps the section.
        dbg.Dump(reinterpret_cast<DumpKey>(key), section, dumpNow != 0, transient == kProbeTrue);
        return status::kOk;
    }
    if (ComPtr<IModel> model = Query<IModel>(object)) {
        Model* target = ObjectFromInterfaceAs<Model>(model.Get());
        if (!target) {
            return status::kUnexpected;
        }
        dbg.DumpModel(target, dumpNow == kProbeTrue, /*unused=*/false);
    }
    if (AnswersBRep(object)) {
        SendBRepDump(object);
    }
    dbg.m_state.ClearPending();
    return status::kOk;
}

// Writes what the current stream holds; the pending state is cleared afterwards even if `DumpCore`
// returned early, for example while dumping is locked.
HRESULT StateGeomDbg::X3DProbe::Dump()
{
    Dbg().Dump();
    Dbg().m_state.ClearPending();
    return status::kOk;
}

HRESULT StateGeomDbg::X3DProbe::AttachStream(const char* name)
{
    Dbg().AttachStream(name);
    return status::kOk;
}

HRESULT StateGeomDbg::X3DProbe::CloseStream(const char* name)
{
    Dbg().CloseStream(name);
    return status::kOk;
}

HRESULT StateGeomDbg::X3DProbe::BeginSession()
{
    Dbg().BeginSession();
    return status::kOk;
}

HRESULT StateGeomDbg::X3DProbe::BeginDump()
{
    Dbg().BeginDump();
    Dbg().m_state.m_bFlag = false;
    return status::kOk;
}

// While locked, `DumpCore` returns before writing or signalling the viewer. Sections can still be
// dumped into the stream, and they go out with the first write after unlocking.
HRESULT StateGeomDbg::X3DProbe::BlockDump(short lock)
{
    // The library's own debug object, whichever object was asked.
    theState.GetDbg().SetDumpLocked(lock != 0);
    return status::kOk;
}

} // namespace svgeom
