/*
 * Answers interface requests for a line section, passing curve requests to the held line and
 * trying the base section last. The embedded ILineSection_SV object sends its requests to the
 * owner, so both give the same answers. Its curve getter and setter work on the owner's line.
 */
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/sectiontypes/line/line_section.h"

namespace svgeom {

// The interfaces of a line section: its own `ILineSection_SV`, and the line's `ICurve`.

HRESULT LineSection::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == kIidExtensionObject) {
        *out = nullptr;
        return status::kNoInterface;
    }
    if (iid == ICurve::kIid) {
        // ICurve comes from the line object itself, so without a line the request fails with
        // kLockNotTaken instead of kNoInterface.
        if (!m_pLine) {
            *out = nullptr;
            return status::kLockNotTaken;
        }
        return m_pLine->QueryInterface(iid, out);
    }
    if (iid == ILineSection_SV::kIid) {
        return HandOut(static_cast<ILineSection_SV*>(&m_xLineSection_SV), out);
    }
    if (status::Succeeded(Section::QueryInterface(iid, out))) {
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT LineSection::XLineSection_SV::QueryInterface(REFIID iid, void** out)
{
    return out ? m_pOwner->QueryInterface(iid, out) : status::kBadArgument;
}

HRESULT LineSection::XLineSection_SV::GetCurve(ICurve** curve)
{
    if (!curve) {
        return status::kOk;
    }
    Line* line = m_pOwner->GetLine();
    if (!line) {
        *curve = nullptr;
        return status::kOk;
    }
    return line->QueryInterface(ICurve::kIid, reinterpret_cast<void**>(curve));
}

HRESULT LineSection::XLineSection_SV::SetCurve(IUnknown* curve)
{
    // A null curve is a valid request that removes the line.
    if (!curve) {
        m_pOwner->ReplaceLine(nullptr);
        return status::kOk;
    }
    Line* line = ObjectFromInterfaceAs<Line>(curve);
    // An object that is not a Line is refused before ReplaceLine, so the current line stays.
    if (!line) {
        return status::kUnexpected;
    }
    m_pOwner->ReplaceLine(line);
    return status::kOk;
}

} // namespace svgeom
