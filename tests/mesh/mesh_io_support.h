#pragma once
// Writing and reading a mesh's archive block in memory, a recorder of the requests that the mesh
// sends to the geometry-extension module, and the check that a loaded mesh is sound.

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/mesh/mesh.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

namespace svgeom::test {

/// The file version that holds a mesh block.
inline constexpr UINT kCurrentVersion = 12;

inline std::vector<BYTE> SaveBlock(Mesh& mesh, ESchema2 stage = eSchema2LateSections)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        PC pc(kCurrentVersion, stage);
        mesh.Serialize(pc, ar);
        ar.Close();
    }
    return file.Detach();
}

/// Reads a block into mesh; the number of bytes left unread.
inline std::uint64_t LoadBlock(const std::vector<BYTE>& bytes, Mesh& mesh, UINT version = kCurrentVersion,
                               ESchema2 stage = eSchema2LateSections)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    PC pc(version, stage);
    mesh.Serialize(pc, ar);
    return ar.GetBytesLeft();
}

/// Takes the geometry-extension module's place while it lives and notes every record sent to it.
class GeomExRecorder : public DynaModule
{
public:
    GeomExRecorder() : DynaModule(DMID_GEOMEX)
    {
        if ((m_pDefault = DynaModule::Find(DMID_GEOMEX)) != nullptr) {
            m_pDefault->Unregister();
        }
        Register(ERegistration::Replace);
    }
    ~GeomExRecorder() override
    {
        Unregister();
        if (m_pDefault) {
            m_pDefault->Register(ERegistration::KeepExisting);
        }
    }
    GeomExRecorder(const GeomExRecorder&) = delete;
    GeomExRecorder& operator=(const GeomExRecorder&) = delete;

    bool Execute(QC& record) override
    {
        m_records.push_back(record);
        return true;
    }
    using DynaModule::Execute;

    std::vector<QC> m_records;

private:
    DynaModule* m_pDefault = nullptr;
};

/// Every triangle on three distinct, valid, listed vertices with normal indices they have, and a
/// vertex list that holds every corner.
inline void ExpectSoundMesh(Mesh& mesh)
{
    mesh.UpdateVertexList();
    std::unordered_set<const Vertex*> listed;
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        listed.insert(mesh.m_listVtx.GetNext(pos));
    }
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        ASSERT_TRUE(s->IsValid(eValidLevelMove, false));
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(listed.count(s->GetVtx(i)));
        }
    }
}

} // namespace svgeom::test

#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/xml_document.h"

#include <string>

namespace svgeom::test {

/// The text of a document whose root "S" holds the mesh's XML form.
inline std::string SaveXml(Mesh& mesh, bool bFull)
{
    PC pc;
    pc.m_eDirection = PC::eDirectionWriting;
    XmlDocument document;
    PCEx context(&pc, &document, nullptr);
    context.SetFullElements(bFull);
    context.PushElement("S");
    mesh.PersistXML(context);
    context.PopElement();
    return document.Save();
}

/// Reads the mesh's XML form from the root of the text; false when the text does not parse.
inline bool LoadXml(const std::string& text, Mesh& mesh, bool bFull)
{
    PC pc;
    pc.m_eDirection = PC::eDirectionReading;
    XmlDocument document;
    if (!document.Load(text)) {
        return false;
    }
    PCEx context(&pc, &document, nullptr);
    context.SetFullElements(bFull);
    context.Push(document.GetRoot());
    mesh.PersistXML(context);
    EXPECT_EQ(context.GetDepth(), 1U) << "the form leaves the elements it entered";
    return true;
}

} // namespace svgeom::test
