#pragma once
/// The bridge between element handles and the parser's nodes, for the implementation only.

#include "svgeom/foundation/base/xml/xml_document.h"

#include <pugixml.hpp>

namespace svgeom {

struct XmlAccess
{
    static pugi::xml_node Node(const XmlElement& element)
    {
        return pugi::xml_node(reinterpret_cast<pugi::xml_node_struct*>(element.m_node));
    }
    static XmlElement Element(pugi::xml_node node)
    {
        if (node.type() != pugi::node_element) {
            return {};
        }
        return XmlElement(reinterpret_cast<XmlNodeData*>(node.internal_object()));
    }
};

} // namespace svgeom
