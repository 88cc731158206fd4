/*
 * Turns a block of bytes into a model through the archive loader or the XML reader, then meshes
 * and saves again what was read. Both entry points register the classes first and keep the model
 * in an inner block, so that it is destroyed before the global state is reset. Input that fails to
 * load skips the meshing and the save but still reaches the reset.
 */
#include "fuzz_inputs.h"

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/persistence/xml_writer.h"
#include "svgeom/sections/section.h"

namespace svgeom::fuzz {
namespace {

/// The classes a model file names are registered once per process.
void RegisterClasses()
{
    // The static's initialiser runs on the first call only, so the entry points can call this for
    // each input.
    static const bool registered = [] {
        PrLineStrip::InitClass();
        return true;
    }();
    (void)registered;
}

/// A model that was read is saved once more: what loads must also store.
void SaveAgain(Model& model)
{
    CMemFile file;
    model.Persist(file, /*storing=*/true, nullptr);
}

void MeshTree(Section& section)
{
    section.GetMesh();
    section.ForEachChild([](Section* child) { MeshTree(*child); });
}

PC XmlStage(PC::EDirection direction)
{
    PC pc(XMLWriter::kDocumentVersion, eSchema2XML);
    pc.m_eDirection = direction;
    return pc;
}

} // namespace

void MeshEverySection(Model& model)
{
    for (int i = 0; i < model.GetSectCount(false); ++i) {
        if (Section* section = model.GetSection(i)) {
            MeshTree(*section);
        }
    }
}

void ReadArchive(const std::uint8_t* data, std::size_t size)
{
    RegisterClasses();
    {
        Model model;
        // Persist takes a writable block, while the caller's data is const.
        std::vector<BYTE> bytes(data, data + size);
        if (model.Persist(bytes.data(), bytes.size(), /*storing=*/false)) {
            MeshEverySection(model);
            SaveAgain(model);
        }
    }
    theState.Reset();
}

void ReadXml(const std::uint8_t* data, std::size_t size)
{
    RegisterClasses();
    {
        Model model;
        XMLWriter writer(&model);
        // The order matters: the document must exist before GetDocument is used to load into it.
        if (writer.CreateDocument() && writer.GetDocument()->Load(data, size)) {
            PC pc = XmlStage(PC::eDirectionReading);
            if (writer.ReadDocument(pc)) {
                MeshEverySection(model);
                SaveAgain(model);
            }
        }
    }
    theState.Reset();
}

} // namespace svgeom::fuzz
