#pragma once
/// The XML document of the model file's XML form and handles to its elements.
///
/// A document never holds a DTD or external entities, and a parsed one is never nested deeper than
/// `XmlDocument::kMaxDepth`. Attribute values and texts are byte strings: every byte travels
/// without loss, including those that XML itself cannot carry. Tags and attribute names are the
/// library's own XML names.

#include "svgeom/foundation/platform/types.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace svgeom {

struct XmlNodeData; // the parser's node, private to the implementation

/// A handle to one element of an `XmlDocument`, or none. It is valid as long as its document and
/// the element exist; copying it copies the handle, not the element.
class XmlElement
{
public:
    XmlElement() = default;

    explicit operator bool() const { return m_node != nullptr; }
    bool IsNull() const { return m_node == nullptr; }
    friend bool operator==(const XmlElement&, const XmlElement&) = default;

    /// The tag; empty for none.
    CString GetName() const;
    bool HasName(std::string_view name) const;

    /// The `occurrence`-th child element called `name` (0 is the first), or none.
    XmlElement GetChild(std::string_view name, unsigned occurrence = 0) const;
    /// How many child elements are called `name`.
    unsigned CountChildren(std::string_view name) const;
    /// The first child element of any name and the next sibling element, for walks in document order.
    XmlElement GetFirstChild() const;
    XmlElement GetNextSibling() const;
    /// Appends a new child element; none when this handle is none.
    XmlElement AppendChild(std::string_view name) const;

    bool HasAttribute(std::string_view name) const;
    /// False, with `value` untouched, when the attribute is missing.
    bool GetAttribute(std::string_view name, CString& value) const;
    /// Creates or replaces the attribute.
    void SetAttribute(std::string_view name, std::string_view value) const;

    /// The element's own text: its text and character-data children, joined; empty for none.
    CString GetText() const;
    /// Replaces the element's text, keeping its child elements.
    void SetText(std::string_view value) const;

private:
    friend struct XmlAccess;
    explicit XmlElement(XmlNodeData* node) : m_node(node) {}
    XmlNodeData* m_node = nullptr;
};

/// An XML document held in memory.
class XmlDocument
{
public:
    /// Documents nested deeper than this are refused when parsed, and a context writes no deeper.
    static constexpr unsigned kMaxDepth = 2048;

    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    /// Removes every node.
    void Clear();
    /// The root element, or none.
    XmlElement GetRoot() const;
    /// Creates the root element; none when the document already has one.
    XmlElement CreateRoot(std::string_view name);

    /// Replaces the content with the parsed text. On failure, false with `GetError` set and the
    /// document empty: malformed text, a document type declaration, no root element, or nesting
    /// deeper than `kMaxDepth`.
    bool Load(std::string_view text);
    bool Load(const void* data, std::size_t size);
    /// The document as UTF-8 text with an XML declaration.
    std::string Save() const;
    /// Why the last `Load` failed; empty after a success.
    const std::string& GetError() const { return m_error; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_error;
};

} // namespace svgeom
