// The global state's members that need the debug channel.

#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/debug/state_geom_dbg.h"

namespace svgeom {

// The full type of the debug object is known here, so the delete runs its destructor.
void StateGeom::DbgDelete::operator()(StateGeomDbg* dbg) const
{
    delete dbg;
}

StateGeomDbg& StateGeom::GetDbg()
{
    // Created on first use; later calls return the same object.
    if (!m_pDbg) {
        m_pDbg.reset(new StateGeomDbg);
    }
    return *m_pDbg;
}

HRESULT StateGeom::QueryDbgInterface(REFIID iid, void** out)
{
    return GetDbg().QueryInterface(iid, out);
}

// A source without a debug object creates none here. An existing one stays, and only its
// viewer-side flag is cleared.
void StateGeom::CopyDbg(const StateGeom& other)
{
    if (other.m_pDbg) {
        GetDbg().Copy(*other.m_pDbg);
    } else if (m_pDbg) {
        m_pDbg->m_bViewerSide = 0;
    }
}

void StateGeom::AttachModel(Model* model)
{
    GetDbg().AttachModel(model);
}

} // namespace svgeom
