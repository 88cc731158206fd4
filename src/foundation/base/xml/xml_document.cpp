/*
 * Owns a pugixml tree and moves it between text and memory. Loading parses the input, then refuses
 * a tree that has a document type, lacks a root element or is nested too deeply; a refused tree is
 * discarded and the reason kept in m_error. The elements handed out are handles into this tree, so
 * they must not be used after a Clear, another Load or the document's destruction.
 */
#include "svgeom/foundation/base/xml/xml_document.h"

#include "xml_access.h"

#include <sstream>
#include <utility>
#include <vector>

namespace svgeom {

namespace {

/// Character data and escapes are read; document type declarations are kept as nodes so that they
/// can be refused; whitespace is kept where it is an element's only content, since it is a value.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_doctype | pugi::parse_ws_pcdata_single;

/// The depth of the deepest element, counted without recursion.
unsigned MaxDepth(const pugi::xml_document& document)
{
    unsigned deepest = 0;
    std::vector<std::pair<pugi::xml_node, unsigned>> pending{{document, 0u}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        // One level too many already settles the check in Load, so the walk stops here. For a
        // refused tree the result is therefore just some depth above the limit. The document node
        // counts as 0 and the root element as 1.
        if (depth > XmlDocument::kMaxDepth) {
            break;
        }
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) {
                pending.emplace_back(child, depth + 1);
            }
        }
    }
    return deepest;
}

bool HasDocumentType(const pugi::xml_document& document)
{
    // A document type stands beside the root element, so the top level is all that needs
    // searching.
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_doctype) {
            return true;
        }
    }
    return false;
}

} // namespace

struct XmlDocument::Impl
{
    pugi::xml_document document;
};

// The special members are defined here, where Impl is complete. Moving takes the Impl along, so a
// moved-from document may only be destroyed or assigned to.
XmlDocument::XmlDocument() : m_impl(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

void XmlDocument::Clear()
{
    m_impl->document.reset();
}

XmlElement XmlDocument::GetRoot() const
{
    return XmlAccess::Element(m_impl->document.document_element());
}

XmlElement XmlDocument::CreateRoot(std::string_view name)
{
    // A document has one root, so a second call leaves the tree alone and answers an empty
    // element.
    if (m_impl->document.document_element()) {
        return {};
    }
    return XmlAccess::Element(m_impl->document.append_child(std::string(name).c_str()));
}

bool XmlDocument::Load(std::string_view text)
{
    return Load(text.data(), text.size());
}

bool XmlDocument::Load(const void* data, std::size_t size)
{
    pugi::xml_document& document = m_impl->document;
    // The buffer is copied by pugixml, so the caller may release it once this returns. Any earlier
    // tree is dropped even when parsing fails.
    const pugi::xml_parse_result result = document.load_buffer(data, size, kParseOptions, pugi::encoding_auto);
    if (!result) {
        m_error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    } else if (HasDocumentType(document)) {
        m_error = "document type declarations are not accepted";
    } else if (!document.document_element()) {
        m_error = "no root element";
    } else if (MaxDepth(document) > kMaxDepth) {
        m_error = "elements nested deeper than " + std::to_string(kMaxDepth);
    } else {
        m_error.clear();
        return true;
    }
    // The refused tree was parsed in full, so it must be emptied here or GetRoot would still
    // expose it.
    document.reset();
    return false;
}

std::string XmlDocument::Save() const
{
    std::ostringstream out;
    m_impl->document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace svgeom
