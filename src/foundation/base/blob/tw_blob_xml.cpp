/*
 * Persists a blob as an XML element with its bytes as base64 text and its size as an attribute,
 * against which loading checks the decoded length before it replaces the bytes.
 */
#include "svgeom/foundation/base/blob/tw_blob.h"

#include "svgeom/foundation/base/pcex_base.h"

#include "foundation/base/xml/xml_text.h"

namespace svgeom {

namespace {

constexpr std::string_view kSize = "Sz";

} // namespace

bool TWBlob::PersistXML(PCExBase& pc)
{
    const XmlElement element = pc.PersistElement(kElementName, false);
    if (!element) {
        return false;
    }
    if (pc.IsStoring()) {
        element.SetAttribute(kSize, xmltext::FormatUnsigned(m_bytes.size()));
        element.SetText(xmltext::EncodeBase64(m_bytes));
        // Storing pushed the element, so it is popped here; loading with `enter` false pushed
        // nothing and has nothing to pop.
        pc.PopElement();
        return true;
    }
    CString text;
    const auto size = element.GetAttribute(kSize, text) ? xmltext::ParseUnsigned(text) : std::nullopt;
    auto bytes = xmltext::DecodeBase64(element.GetText());
    if (!size || !bytes || bytes->size() != *size) {
        return false;
    }
    m_bytes = std::move(*bytes);
    return true;
}

} // namespace svgeom
