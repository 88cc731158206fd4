/*
 * Persists the rows of a buffer in the current XML element, as base64 text with the row count and,
 * on request, the row size as attributes. The caller makes that element current beforehand;
 * nothing is pushed or popped here. Loading replaces the rows only after all checks pass.
 */
#include "svgeom/foundation/base/buffer_base.h"

#include "svgeom/foundation/base/pcex_base.h"

#include "foundation/base/xml/xml_text.h"

#include <limits>

namespace svgeom {

namespace {

constexpr std::string_view kRowCount = "N";
constexpr std::string_view kRowSize = "RS";

} // namespace

bool BufferBase::PersistXML(PCExBase& pc, bool withRowSize)
{
    if (!pc.GetCurElem()) {
        return false;
    }
    if (pc.IsStoring()) {
        return StoreXML(pc, withRowSize);
    }
    return pc.IsLoading() && LoadXML(pc, withRowSize);
}

bool BufferBase::StoreXML(PCExBase& pc, bool withRowSize) const
{
    const XmlElement element = pc.GetCurElem();
    element.SetAttribute(kRowCount, xmltext::FormatUnsigned(GetCount()));
    if (withRowSize) {
        element.SetAttribute(kRowSize, xmltext::FormatUnsigned(GetRowSize()));
    }
    element.SetText(xmltext::EncodeBase64(m_rows->bytes));
    return true;
}

bool BufferBase::LoadXML(PCExBase& pc, bool withRowSize)
{
    const XmlElement element = pc.GetCurElem();
    CString text;
    // Without a stored row size the buffer's present one decides how the bytes split, so it has to
    // be set before loading.
    std::optional<std::uint64_t> rowSize = GetRowSize();
    if (withRowSize) {
        rowSize = element.GetAttribute(kRowSize, text) ? xmltext::ParseUnsigned(text) : std::nullopt;
    }
    // The row size must fit a BYTE, and zero would break the divisions below.
    if (!rowSize || *rowSize == 0 || *rowSize > std::numeric_limits<BYTE>::max()) {
        return false;
    }
    const auto count = element.GetAttribute(kRowCount, text) ? xmltext::ParseUnsigned(text) : std::nullopt;
    // The decoded bytes are bounded by the text already in memory; the count is checked against them.
    auto bytes = xmltext::DecodeBase64(element.GetText());
    // With row size 12 and count 3, 36 bytes pass; 40 also divide to 3 but leave 4 over and are
    // refused. Multiplying instead could overflow on a huge count.
    if (!count || !bytes || bytes->size() / *rowSize != *count || bytes->size() % *rowSize != 0) {
        return false;
    }
    m_rows->rowSize = static_cast<BYTE>(*rowSize);
    m_rows->bytes = std::move(*bytes);
    return true;
}

} // namespace svgeom
