// The revolution strip's interface parts: its internal operations, the regularity of its
// connectors and its angular range.

#include "svgeom/foundation/platform/status.h"
#include "svgeom/sectiontypes/revolution/sor_strip.h"

#include <cmath>

namespace svgeom {

namespace {

/// The answer of `IStripRender` for a smooth connector; 0 answers a crease.
constexpr int kRegularSmooth = -1;
constexpr int kRegularCrease = 0;

// Hands out a part with a reference already counted for the caller, who has to release it.
template <typename Part>
HRESULT Answer(Part& part, void** out)
{
    part.AddRef();
    *out = static_cast<IUnknown*>(&part);
    return status::kOk;
}

} // namespace

HRESULT SORStrip::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    // IUnknown gives the same part each time, so two queries for it compare equal, as COM identity
    // requires.
    if (iid == IStripIntern::kIid || iid == IUnknown::kIid) {
        return Answer(m_xStripIntern, out);
    }
    if (iid == IStripRender::kIid) {
        return Answer(m_xStripRender, out);
    }
    if (iid == IRange::kIid) {
        return Answer(m_xRange, out);
    }
    return status::kNoInterface;
}

// The query shared by the strip's parts. A part answers for its own interface and sends IUnknown
// to the strip, so that request ends at m_xStripIntern whichever part it came through.
template <typename Part>
HRESULT SORStrip::PartQuery(Part& part, REFIID iid, REFIID own, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    if (iid == own) {
        return Answer(part, out);
    }
    if (iid == IUnknown::kIid) {
        return QueryInterface(iid, out);
    }
    return status::kNoInterface;
}

// IStripIntern.

HRESULT SORStrip::XStripIntern::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->PartQuery(*this, iid, IStripIntern::kIid, out);
}

POSITION SORStrip::XStripIntern::FindElement(StackSOR* element)
{
    return element ? m_pOwner->Find(element) : nullptr;
}

// The position belongs to the profile's list of points, not to the strip's connectors, and must
// not be used to walk m_listConn.
POSITION SORStrip::XStripIntern::FindConnector(C2DPoint* point)
{
    return point ? m_pOwner->m_profile.FindConnector(point) : nullptr;
}

// Takes a profile line or point and reads the flag of the element or connector behind it; without
// one the answer is false. The qualified call uses Elemt's own version and passes over any
// override.
bool SORStrip::XStripIntern::IsStackModified(Elemt* element)
{
    const Elemt* data = StackSOR::GetStack(element);
    return data && data->Elemt::IsModified();
}

// Returns the mirror object whose flag was set. Null means that the profile object has none and
// nothing changed.
Elemt* SORStrip::XStripIntern::SetStackModified(Elemt* element, bool value)
{
    Elemt* data = StackSOR::GetStack(element);
    if (data) {
        data->Elemt::SetModifiedFlag(value);
    }
    return data;
}

bool SORStrip::XStripIntern::IsEnd(C2DPoint* point)
{
    return m_pOwner->m_profile.IsEnd(point);
}

bool SORStrip::XStripIntern::IsValid()
{
    return m_pOwner->IsValid();
}

bool SORStrip::XStripIntern::Init(C2DPoint* point)
{
    // The qualified name runs the general Strip version for this point, even if MLineStrip
    // overrides it.
    return m_pOwner->m_profile.Strip::Init(point);
}

void SORStrip::XStripIntern::GetConnectorRange(C2DPoint* point, RangeMulti& range)
{
    m_pOwner->m_profile.GetConnectorRange(point, range);
}

EModsResult SORStrip::XStripIntern::ModifyConnector(C2DPoint* point, C2DPoint value)
{
    return m_pOwner->m_profile.ModifyConnector(point, value, /*push=*/true);
}

// IStripRender.

HRESULT SORStrip::XStripRender::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->PartQuery(*this, iid, IStripRender::kIid, out);
}

// Reads a crease as 0 and a smooth connector as -1. The out value is written only on success, so
// after a refusal it still holds what the caller put there.
HRESULT SORStrip::XStripRender::GetKnotRegularity(int index, int* regular)
{
    if (!regular) {
        return status::kBadArgument;
    }
    if (index < 0 || index >= m_pOwner->GetConnectorCount()) {
        return status::kBadIndex;
    }
    const CApex2D* connector = m_pOwner->GetConnector(index);
    if (!connector) {
        return kStatusNoObject;
    }
    *regular = connector->IsCrease() ? kRegularCrease : kRegularSmooth;
    return status::kOk;
}

HRESULT SORStrip::XStripRender::SetRegularity(int index, int regular)
{
    if (index < 0 || index >= m_pOwner->GetConnectorCount()) {
        return status::kBadIndex;
    }
    CApex2D* connector = m_pOwner->GetConnector(index);
    if (!connector) {
        return kStatusNoObject;
    }
    // Only 0 makes a crease; -1, 1 or any other value makes the connector smooth. This call sets
    // the flag and does not start a new mesh.
    connector->SetCrease(regular == kRegularCrease);
    return status::kOk;
}

// IRange.

HRESULT SORStrip::XRange::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->PartQuery(*this, iid, IRange::kIid, out);
}

HRESULT SORStrip::XRange::GetMin(double* out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = m_pOwner->m_range.GetA();
    return status::kOk;
}

HRESULT SORStrip::XRange::GetMax(double* out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = m_pOwner->m_range.GetB();
    return status::kOk;
}

// Takes degrees and keeps radians: 0 and 90 become 0 and pi/2. Each refusal comes before m_range
// is changed, so the former range stays in force.
HRESULT SORStrip::XRange::Set(double minDegrees, double maxDegrees)
{
    const double a = minDegrees * kRadiansPerDegree;
    const double b = maxDegrees * kRadiansPerDegree;
    // NaN makes the comparisons below false, so without this test it would pass them and reach
    // m_range.
    if (!std::isfinite(a) || !std::isfinite(b)) {
        // No angle at all: refused as an empty range is.
        return status::kBadArgument;
    }
    // -180 to 180 is the full turn. The tolerance absorbs the rounding of the conversion, and
    // SetFull marks the range as full, which Break later asks for through IsFull.
    if (std::abs(a + kHalfTurn) < kAngleTolerance && std::abs(b - kHalfTurn) < kAngleTolerance) {
        m_pOwner->m_range.SetFull();
    } else if (std::abs(a - b) < kAngleTolerance) {
        return status::kBadArgument;
    } else {
        // Only ends that nearly coincide, such as 30 and 30, are refused above. Their order is not
        // tested here, so 90 to 0 is passed on as given.
        m_pOwner->m_range.Set(a, b);
    }
    // The table is brought up to date for the new range with the number of slices unchanged. The
    // elements were given the address of m_table, so they need no new attaching.
    m_pOwner->UpdateTable(m_pOwner->m_nSlices);
    return status::kOk;
}

} // namespace svgeom
