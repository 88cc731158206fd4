/*
 * Presents an array of surface points to a host as a sampled line. The first query builds the line
 * from the array's points, and later queries go to that same line, so changes made to the array
 * afterwards do not reach it. The destructor releases both the array and the line.
 */
#include "svgeom/surface/points/surface_point_array_oi.h"

#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/surface/points/surface_point_array.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(SurfacePointArrayOI, RefObj)

SurfacePointArrayOI::~SurfacePointArrayOI()
{
    if (m_pArray) {
        m_pArray->Release();
    }
    if (m_pLine) {
        m_pLine->Release();
    }
}

void SurfacePointArrayOI::UpdateState()
{
    if (!m_pArray || m_pLine) {
        return;
    }
    // The line starts with one reference, its creator's, which this wrapper keeps.
    m_pLine = new SampledLine;
    m_pLine->SetData(m_pArray, kLineDataCode);
    m_pLine->SetPointCount(m_pArray->GetSize());
    for (int i = 0; i < m_pArray->GetSize(); ++i) {
        m_pLine->SetPoint(i, (*m_pArray)(i));
    }
}

HRESULT SurfacePointArrayOI::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    UpdateState();
    // This request yields the wrapper itself as a CObject, without adding a reference here, and
    // works even when there is no array.
    if (iid == kIidObjectPointer) {
        *out = static_cast<CObject*>(this);
        return status::kOk;
    }
    if (!m_pLine) {
        *out = nullptr;
        return status::kUnexpected;
    }
    return m_pLine->QueryInterface(iid, out);
}

Section* SurfacePointArrayOI::CreateDump() const
{
    return m_pArray ? m_pArray->CreateDump() : nullptr;
}

} // namespace svgeom
