// XMLWriter: the document's life and its road into and out of the model archive. The document
// stays in memory and travels as one blob.

#include "svgeom/sections/persistence/xml_writer.h"

#include "svgeom/files/archive/persist_manager.h"
#include "svgeom/files/modelfile/replacing_file.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <cstdio>
#include <exception>
#include <string>

namespace svgeom {

static_assert(XMLWriter::kDocumentVersion <= PersistManager::kFileVersion,
              "the document's version is one that the archive around it reaches");

namespace {

/// A document shorter than this cannot hold the root element, so it is never stored.
constexpr std::size_t kMinDocumentSize = 12;

/// What failed, in the words of the stage's message; each carries its trailing blank.
constexpr const char* kWordSave = "save ";
constexpr const char* kWordRead = "read ";
constexpr const char* kWordOpen = "open ";
constexpr const char* kWordLoad = "load ";
constexpr const char* kFailureFormat = "Could not %s %s";
/// What the message names in place of a file, since the document never touches one.
constexpr const char* kBlockName = "XML block";

[[noreturn]] void FailStage(const char* word)
{
    char text[64];
    std::snprintf(text, sizeof text, kFailureFormat, word, kBlockName);
    throw CArchiveException(CArchiveException::genericException, text);
}

} // namespace

XMLWriter::XMLWriter(Model* model) : m_pModel(model) {}

XMLWriter::~XMLWriter() = default;

bool XMLWriter::CreateDocument()
{
    if (!m_pDocument) {
        m_pDocument = std::make_unique<XmlDocument>();
    }
    return true;
}

void XMLWriter::SerializeInArchive(PC& pc, CArchive& ar)
{
    if (!m_pModel || !CreateDocument()) {
        return;
    }
    if (ar.IsStoring()) {
        pc.m_eDirection = PC::eDirectionWriting;
        bool written = false;
        try {
            written = WriteDocument(pc);
        } catch (const std::exception&) {
            written = false;
        }
        if (!written) {
            FailStage(kWordSave);
        }
        const std::string text = m_pDocument->Save();
        if (text.size() < kMinDocumentSize) {
            FailStage(kWordRead);
        }
        TWBlob blob(text.data(), text.size());
        blob.Serialize(ar);
        return;
    }
    pc.m_eDirection = PC::eDirectionReading;
    // A block cut short throws here, and the load fails with it.
    TWBlob blob;
    blob.Serialize(ar);
    if (blob.IsEmpty()) {
        FailStage(kWordOpen);
    }
    if (!m_pDocument->Load(blob.GetData(), blob.GetSize())) {
        FailStage(kWordLoad);
    }
    blob.Delete();
    bool read = false;
    try {
        read = ReadDocument(pc);
    } catch (const std::exception&) {
        read = false;
    }
    if (!read) {
        FailStage(kWordLoad);
    }
}

bool XMLWriter::WriteModel(PC& pc, const CString& path)
{
    if (path.empty() || !m_pModel || !CreateDocument() || !WriteDocument(pc)) {
        return false;
    }
    const std::string text = m_pDocument->Save();
    return ReplacingFile::Replace(path, {reinterpret_cast<const BYTE*>(text.data()), text.size()});
}

bool XMLWriter::ReadModel(PC& pc, const CString& path)
{
    if (path.empty() || !m_pModel || !CreateDocument()) {
        return false;
    }
    TWBlob file;
    if (!file.Read(path) || !m_pDocument->Load(file.GetData(), file.GetSize())) {
        return false;
    }
    return ReadDocument(pc);
}

} // namespace svgeom
