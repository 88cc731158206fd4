// XMLWriter: the model written into the document.

#include "svgeom/sections/persistence/xml_writer.h"

#include "xml_model_elements.h"

#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <vector>

namespace svgeom {

bool XMLWriter::WriteDocument(PC& pc)
{
    if (!m_pModel || !CreateDocument()) {
        return false;
    }
    m_pDocument->Clear();
    PCEx context(&pc, m_pDocument.get(), m_pModel);
    if (!context.PushElement(xml_model::kRoot)) {
        return false;
    }
    context.SetAttribute(xml_model::kVersion, static_cast<INT32>(kDocumentVersion));
    WriteModelElement(context);
    if (!pc.m_strExternPath.empty()) {
        WriteExternalFile(context);
    }
    context.PopElement();
    return true;
}

void XMLWriter::WriteModelElement(PCEx& pc)
{
    if (!pc.PushElement(xml_model::kModel)) {
        return;
    }
    if (const CString name = m_pModel->GetName(); !name.empty()) {
        pc.SetAttribute(xml_model::kName, name);
    }
    // The index is as wide as the model's array, so that no position wraps.
    const CZPtrArray<Section>& sections = m_pModel->GetSections();
    for (int i = 0; i < sections.GetSize(); ++i) {
        if (Section* section = sections.GetAt(i)) {
            pc.GetPC()->m_nSectionIndex = i;
            section->PersistXML(pc);
        }
    }
    pc.GetPC()->m_nSectionIndex = PC::kNoPosition;
    Section* current = m_pModel->GetCurSection();
    if (CArray<int> path;
        current && !current->IsSerializableBranch(eSchema2ObjectRecord) && current->GetTreeIndexList(path)) {
        std::vector<INT32> values(path.begin(), path.end());
        pc.PersistArrayInt(xml_model::kCurrentSection, values, /*asElement=*/true);
    }
    if (TWBlob* blob = m_pModel->GetRawUserData(/*create=*/false); blob && blob->IsValid()) {
        blob->PersistXML(pc);
    }
    pc.PopElement();
}

void XMLWriter::WriteExternalFile(PCEx& pc)
{
    if (!pc.PushElement(xml_model::kExternal)) {
        return;
    }
    if (pc.PushElement(xml_model::kExternalGeometry)) {
        // A file that cannot be read, or holds nothing, leaves both elements empty.
        if (TWBlob file; file.Read(pc.GetPC()->m_strExternPath) && file.IsValid()) {
            const auto bytes = file.GetBytes();
            if (pc.PushString(xml_model::kExternalText,
                              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
                pc.SetAttribute(xml_model::kExternalType, xml_model::kExternalTypeStd);
                pc.PopElement();
            }
        }
        pc.PopElement();
    }
    pc.PopElement();
}

} // namespace svgeom
