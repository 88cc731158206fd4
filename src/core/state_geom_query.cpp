#include "svgeom/core/state_geom.h"

namespace svgeom {

namespace {

/// The standard-shape interface of a model, reached through the global state.
constexpr GUID kIidStdShape = MakeGuid("B43E05CD-8C3F-4D11-B75A-217522CBE50B");

} // namespace

HRESULT StateGeom::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IError_SV::kIid) {
        *out = static_cast<IError_SV*>(&m_xError);
        AddRef();
        return status::kOk;
    }
    if (iid == kIidStdShape) {
        return QueryStdShape(iid, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT StateGeom::QueryStdShape(REFIID iid, void** out)
{
    // TODO(ModelInterfaces): once the model answers IStdShape, ask the module object for a new model
    // (a record of kind eQcCreateObject, object type eQcObjModel, naming no module); when one comes
    // back, give it the ObjectContext query of code 23 with the value 0 (Model::Set) and answer the
    // model's own QueryInterface for `iid`.
    static_cast<void>(iid);
    *out = nullptr;
    return status::kNoInterface;
}

} // namespace svgeom
