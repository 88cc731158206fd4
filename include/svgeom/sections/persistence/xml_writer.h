#pragma once
/// `XMLWriter`, the XML form of a whole model: the document that the model archive carries as its
/// last block, and the element factory that creates sections and scene items from the tags it
/// knows while that document is read.
///
/// The document is "D" (attribute "Sh", the file version), holding "M" (attribute "N", the model's
/// name) with one element per top-level section, the current section's tree path "CSI" when the
/// archive's object part does not hold it, and the cached blob "Bl"; beside "M", "EF" carries the
/// external file of the boundary-representation module. The members that need the model and the
/// section types are defined with the model files.

#include "svgeom/foundation/platform/types.h"

#include <memory>
#include <string_view>

namespace svgeom {

class CArchive;
class Model;
class PC;
class PCEx;
class SceneItem;
class Section;
class XmlDocument;

class XMLWriter
{
public:
    /// The file version written in "Sh", and the oldest one whose documents create sections and
    /// labels from their class elements.
    static constexpr UINT kDocumentVersion = 23;

    /// A writer of `model`, which it does not own; the document is made on first use.
    explicit XMLWriter(Model* model);
    ~XMLWriter();
    XMLWriter(const XMLWriter&) = delete;
    XMLWriter& operator=(const XMLWriter&) = delete;

    /// Makes the document once; true when it exists.
    bool CreateDocument();
    XmlDocument* GetDocument() const { return m_pDocument.get(); }

    /// The model archive's XML block, in the direction of `ar`: the document is built in memory
    /// and travels as a blob. A block that cannot be written, or is cut, empty or unreadable,
    /// throws `CArchiveException` with the message "Could not %s %s", so that the whole save or
    /// load fails.
    void SerializeInArchive(PC& pc, CArchive& ar);

    /// The model into the document; false without a model or document.
    bool WriteDocument(PC& pc);
    /// The document into the model; false without a model or document.
    bool ReadDocument(PC& pc);
    /// `WriteDocument`, then the document saved as the file `path`, replacing it as a model save does;
    /// false when either fails, with the old file kept.
    bool WriteModel(PC& pc, const CString& path);
    /// The document parsed from the file `path`, then `ReadDocument`; false when either fails.
    bool ReadModel(PC& pc, const CString& path);

    /// A new section for a section element's tag, owned by the caller; null for a tag that makes
    /// none, for a class element of a file older than `kDocumentVersion`, and without a model.
    Section* CreateSection(PC& pc, std::string_view tag);
    /// A new scene item for an item element's tag, with the same conditions.
    SceneItem* CreateSceneItem(PC& pc, std::string_view tag);
    /// Hands a view item read from the element `tag` to the view module, which completes it.
    void PersistViewItem(SceneItem* item, PCEx& pc, std::string_view tag);

private:
    void WriteModelElement(PCEx& pc);
    void WriteExternalFile(PCEx& pc);
    /// Reads the children of `container` ("M", or the root without one); answers the tree path of
    /// the current section from "CSI", empty when the model already has one.
    CArray<int> ReadModelElement(PCEx& pc);
    void ReadSectionElement(PCEx& pc, Section* created, int position);
    void ReadBlobElement(PCEx& pc);
    void ReadItemElement(PCEx& pc, SceneItem* item, std::string_view tag);
    void ReadExternalFile(PC& pc);

    Model* m_pModel = nullptr;
    std::unique_ptr<XmlDocument> m_pDocument;
};

} // namespace svgeom
