#pragma once
// Writing and reading a mesh's archive block and XML form in memory, and the check that a loaded
// mesh is sound.

#include "support/stand_in_module.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/mesh/mesh.h"

#include <gtest/gtest.h>

#include <string>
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
