#include "svgeom/core/state/state_geom.h"

#include <string_view>

namespace svgeom {

namespace {

constexpr char kWarningMark = '#';
constexpr std::string_view kWarningPrefix = "Warning: ";

/// The text a host reads: the warning mark spelled out.
CString ShownText(const CString& stored)
{
    if (!stored.empty() && stored.front() == kWarningMark) {
        return CString(kWarningPrefix) + stored.substr(1);
    }
    return stored;
}

} // namespace

void StateGeom::PushError(const char* text, bool warning, bool clear)
{
    if (clear) {
        ClearErrors();
    }
    CString message = warning ? CString(1, kWarningMark) : CString();
    message += text ? text : "";
    m_arrErrors.push_back(std::move(message));
}

const CString* StateGeom::GetErrorText(int index) const
{
    if (index < 0 || index >= GetErrorCount()) {
        return nullptr;
    }
    return &m_arrErrors[m_arrErrors.size() - 1 - static_cast<std::size_t>(index)];
}

HRESULT StateGeom::XError_SV::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOrOwner(iid, out);
}

HRESULT StateGeom::XError_SV::GetErrorAt(int index, BSTR* text)
{
    const CString* stored = m_pOwner->GetErrorText(index);
    if (text && stored) {
        *text = BstrFromUtf8(ShownText(*stored));
    }
    return status::kOk;
}

HRESULT StateGeom::XError_SV::GetCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetErrorCount();
    return status::kOk;
}

HRESULT StateGeom::XError_SV::PushError(const char* text, bool warning, bool clear)
{
    m_pOwner->PushError(text, warning, clear);
    return status::kOk;
}

} // namespace svgeom
