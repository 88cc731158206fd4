#include "svgeom/core/geom_schema.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

namespace svgeom {

// The stored forms of a mesh section: its block of the late-sections stage of the model archive,
// and its XML element "SM".

namespace {

constexpr const char* kMeshElement = MeshSection::kXmlElement;
/// The first file version whose late-sections stage carries the mesh block.
constexpr UINT kFirstVersionWithMeshBlock = 12;

bool IsLateSectionsRound(const PCEx& pc)
{
    return pc.GetPC() && pc.GetPC()->GetStage() == eSchema2LateSections;
}

} // namespace

void MeshSection::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        geomUpdateCurSchema(ar);
    }
    Section::Serialize(ar);
}

void MeshSection::Serialize(PC& pc, CArchive& ar)
{
    if (pc.GetStage() < eSchema2LateSections) {
        return;
    }
    if (pc.GetStage() == eSchema2LateSections) {
        // A section without a mesh stores an empty one, so that every reader finds the block.
        if (!m_pMesh) {
            Construct(nullptr, /*create=*/true);
        }
        if (ar.IsStoring() || pc.HasVersion(kFirstVersionWithMeshBlock)) {
            m_pMesh->Serialize(pc, ar);
        }
    }
    Section::Serialize(pc, ar);
}

void MeshSection::PersistXML(PCEx& pc)
{
    if (!pc.IsFullElements() || !IsLateSectionsRound(pc)) {
        Section::PersistXML(pc);
        return;
    }
    pc.PushFlag(true);
    if (pc.PersistElement(kMeshElement, false)) {
        Section::PersistXML(pc);
        if (!m_pMesh) {
            Construct(nullptr, /*create=*/true);
        }
        m_pMesh->PersistXML(pc);
        pc.PopIfStoring();
    }
    pc.PopFlag();
}

void MeshSection::PersistXMLDerived(PCEx& pc)
{
    if (IsLateSectionsRound(pc) && pc.IsFullElements()) {
        return;
    }
    if (pc.IsStoring()) {
        if (!m_pMesh || (!m_pMesh->GetTexMesh() && !m_pMesh->GetFormat().IsColor() && !pc.IsFullElements())) {
            return;
        }
        if (pc.PushElement(kMeshElement)) {
            m_pMesh->PersistXML(pc);
            pc.PopElement();
        }
        return;
    }
    XmlElement child = pc.GetCurElem().GetChild(kMeshElement);
    if (!child || !pc.Push(child)) {
        return;
    }
    if (!m_pMesh) {
        Construct(nullptr, /*create=*/true);
    }
    m_pMesh->PersistXML(pc);
    pc.PopElement();
}

} // namespace svgeom
