/*
 * Implements element handles that read and change nodes of the tree owned by the document. Names
 * are passed to pugixml as terminated copies, while attribute values and text go through
 * EncodeBytes on writing and DecodeBytes on reading, so both directions must keep using the pair.
 * An empty handle is tolerated: lookups find nothing and changes do nothing. The methods are const
 * because they alter the tree and not the handle.
 */
#include "svgeom/foundation/base/xml/xml_document.h"

#include "xml_access.h"
#include "xml_text.h"

#include <string>

namespace svgeom {

namespace {

/// The parser wants terminated names; ours are short tags.
std::string Terminated(std::string_view name)
{
    return std::string(name);
}

bool IsText(pugi::xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

} // namespace

CString XmlElement::GetName() const
{
    return XmlAccess::Node(*this).name();
}

bool XmlElement::HasName(std::string_view name) const
{
    // A null pugixml node has an empty name, so without the null test an empty handle would match
    // an empty name.
    return m_node != nullptr && name == XmlAccess::Node(*this).name();
}

XmlElement XmlElement::GetChild(std::string_view name, unsigned occurrence) const
{
    const std::string tag = Terminated(name);
    for (pugi::xml_node child = XmlAccess::Node(*this).child(tag.c_str()); child;
         child = child.next_sibling(tag.c_str())) {
        // The occurrence counts from 0 among children of this name only. With children a, b, a and
        // occurrence 1, the first a lowers it to 0 and the second a is returned.
        if (occurrence-- == 0) {
            return XmlAccess::Element(child);
        }
    }
    return {};
}

unsigned XmlElement::CountChildren(std::string_view name) const
{
    const std::string tag = Terminated(name);
    unsigned count = 0;
    for (pugi::xml_node child = XmlAccess::Node(*this).child(tag.c_str()); child;
         child = child.next_sibling(tag.c_str())) {
        ++count;
    }
    return count;
}

XmlElement XmlElement::GetFirstChild() const
{
    return XmlAccess::Element(
        XmlAccess::Node(*this).find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; }));
}

XmlElement XmlElement::GetNextSibling() const
{
    // Text, comments and other nodes between elements are skipped, so GetFirstChild followed by
    // repeated calls of this visits just the child elements.
    for (pugi::xml_node node = XmlAccess::Node(*this).next_sibling(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) {
            return XmlAccess::Element(node);
        }
    }
    return {};
}

XmlElement XmlElement::AppendChild(std::string_view name) const
{
    if (m_node == nullptr) {
        return {};
    }
    return XmlAccess::Element(XmlAccess::Node(*this).append_child(Terminated(name).c_str()));
}

bool XmlElement::HasAttribute(std::string_view name) const
{
    return XmlAccess::Node(*this).attribute(Terminated(name).c_str());
}

bool XmlElement::GetAttribute(std::string_view name, CString& value) const
{
    const pugi::xml_attribute attribute = XmlAccess::Node(*this).attribute(Terminated(name).c_str());
    // When the attribute is missing, value keeps what the caller put there, so a default can be
    // set beforehand.
    if (!attribute) {
        return false;
    }
    value = xmltext::DecodeBytes(attribute.value());
    return true;
}

void XmlElement::SetAttribute(std::string_view name, std::string_view value) const
{
    pugi::xml_node node = XmlAccess::Node(*this);
    if (!node) {
        return;
    }
    const std::string tag = Terminated(name);
    pugi::xml_attribute attribute = node.attribute(tag.c_str());
    // An existing attribute is reused, since appending again would give the element two attributes
    // of one name.
    if (!attribute) {
        attribute = node.append_attribute(tag.c_str());
    }
    attribute.set_value(xmltext::EncodeBytes(value).c_str());
}

CString XmlElement::GetText() const
{
    std::string text;
    // Joins the direct text and CDATA pieces in document order. Text inside child elements is left
    // out: x, then a child holding y, then z gives xz.
    for (pugi::xml_node child = XmlAccess::Node(*this).first_child(); child; child = child.next_sibling()) {
        if (IsText(child)) {
            text += child.value();
        }
    }
    return xmltext::DecodeBytes(text);
}

void XmlElement::SetText(std::string_view value) const
{
    pugi::xml_node node = XmlAccess::Node(*this);
    if (!node) {
        return;
    }
    for (pugi::xml_node child = node.first_child(); child;) {
        // The next sibling is fetched before the removal, because a removed node can no longer be
        // asked for it.
        const pugi::xml_node next = child.next_sibling();
        if (IsText(child)) {
            node.remove_child(child);
        }
        child = next;
    }
    // The new text goes in front of the child elements, which are all kept.
    node.prepend_child(pugi::node_pcdata).set_value(xmltext::EncodeBytes(value).c_str());
}

} // namespace svgeom
