#pragma once
/// The context of the XML form: a stack of current elements in a document, the full-element flag
/// with its own stack, the occurrence index, and named values that one call writes or reads
/// according to the direction of the stage.
///
/// Named values are attributes of the current element, or child elements holding the value as
/// text when the call asks for an element; reading finds either form, and a value element read is
/// the one at the occurrence index, as for any element opened. A missing or unreadable value
/// leaves the caller's variable as it was and answers false. Numbers are written without locale,
/// doubles with 17 significant digits.

#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/types.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace svgeom {

class PC;

class PCExBase
{
public:
    PCExBase() = default;
    /// A context on the stage `pc` (which tells storing from loading) and the document `document`;
    /// neither is owned. The element stack starts empty: the first element pushed when storing
    /// becomes the document's root.
    PCExBase(PC* pc, XmlDocument* document);
    virtual ~PCExBase() = default;
    PCExBase(const PCExBase&) = delete;
    PCExBase& operator=(const PCExBase&) = delete;

    PC* GetPC() const { return m_pPC; }
    XmlDocument* GetDocument() const { return m_pDocument; }
    /// The direction of the stage; neither without a stage.
    bool IsStoring() const;
    bool IsLoading() const;

    /// The current element, or none when the stack is empty.
    XmlElement GetCurElem() const;
    /// Makes `element` current; false, with nothing changed, for none.
    bool Push(XmlElement element);
    /// Creates a child `name` of the current element (or the root of an empty document) and makes
    /// it current; none when it cannot be created, or when the stack already holds
    /// `XmlDocument::kMaxDepth` elements, since a deeper document could not be read back. The
    /// occurrence index returns to 0.
    XmlElement PushElement(std::string_view name);
    /// Storing: as `PushElement`. Loading with `enter`: finds the child `name` of the current
    /// element, at the occurrence index, and makes it current. Loading without `enter`: the caller
    /// has entered it, so the current element is answered when it is called `name`. None when
    /// there is no such element, and then nothing is pushed. The occurrence index returns to 0.
    XmlElement PersistElement(std::string_view name, bool enter);
    /// Leaves the current element; with `onlyWhenStoring`, only while storing.
    void PopElement(bool onlyWhenStoring = false);
    void PopIfStoring() { PopElement(true); }
    /// How many elements are on the stack.
    std::size_t GetDepth() const { return m_elements.size(); }

    /// Whether every class writes and finds an element of its own. Clear on construction.
    bool IsFullElements() const { return m_bFullElements; }
    void SetFullElements(bool full) { m_bFullElements = full; }
    /// Saves the flag and sets it; `PopFlag` restores the saved value.
    void PushFlag(bool full);
    void PopFlag();

    /// Which of several children of one name the next element opened when loading is: 0 the first.
    void SetOccurrence(WORD index) { m_wOccurrence = index; }
    WORD GetOccurrence() const { return m_wOccurrence; }

    /// Attributes of the current element, whatever the direction.
    void SetAttribute(std::string_view name, std::string_view value);
    void SetAttribute(std::string_view name, INT32 value);
    bool GetAttribute(std::string_view name, CString& value) const;

    /// Named values in both directions: written when storing, read when loading; `asElement`
    /// writes a child element in place of an attribute. True when the value was written or read.
    bool PersistBool(std::string_view name, bool& value, bool asElement = false);
    bool PersistInt(std::string_view name, INT32& value, bool asElement = false);
    bool PersistDWORD(std::string_view name, DWORD& value, bool asElement = false);
    bool PersistFloat(std::string_view name, float& value, bool asElement = false);
    bool PersistDouble(std::string_view name, double& value, bool asElement = false);
    bool PersistString(std::string_view name, CString& value, bool asElement = false);
    /// Colour components red, green, blue and alpha, as one array.
    bool PersistColor(std::string_view name, float (&rgba)[4], bool asElement = false);
    /// Arrays as blank-separated numbers; reading replaces the whole array.
    bool PersistArrayInt(std::string_view name, std::vector<INT32>& values, bool asElement = false);
    bool PersistArrayDouble(std::string_view name, std::vector<double>& values, bool asElement = false);
    /// An integer array in rows of `rowWidth` values, as a child element. Reading a count that is
    /// no multiple of the width fails and leaves `values` as it was.
    static bool PersistDataIntAuto(PCExBase& pc, std::string_view name, std::vector<INT32>& values, unsigned rowWidth);

    /// One-way forms. `PushInt` writes an integer value and `ReadInt` reads one back.
    void PushInt(std::string_view name, INT32 value);
    bool ReadInt(std::string_view name, INT32& value);
    /// Writes a child `name` holding `value` as "0x%x" text.
    void PushHex(std::string_view name, DWORD value);
    /// Creates a child `name` holding `text`, makes it current and answers it.
    XmlElement PushString(std::string_view name, std::string_view text);
    /// The text of the current element; false without one.
    bool ReadItem(CString& text) const;

private:
    void WriteValue(std::string_view name, std::string_view text, bool asElement);
    bool ReadValue(std::string_view name, CString& text);
    /// The occurrence index for the element being opened; it returns to 0.
    WORD TakeOccurrence() { return std::exchange(m_wOccurrence, WORD{0}); }
    template <typename T, typename Format, typename Parse>
    bool PersistValue(std::string_view name, T& value, bool asElement, Format format, Parse parse);

    PC* m_pPC = nullptr;
    XmlDocument* m_pDocument = nullptr;
    std::vector<XmlElement> m_elements;
    std::vector<bool> m_flags;
    bool m_bFullElements = false;
    WORD m_wOccurrence = 0;
};

} // namespace svgeom
