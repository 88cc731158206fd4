// Writes the fuzzers' starting inputs: small models of every kind of section and scene item, each
// as a model archive and as the XML form of a model.
//
//   svgeom_fuzz_seeds FOLDER   writes FOLDER/archive/*.bin and FOLDER/xml/*.xml

#include "seed_model_kinds.h"

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/persistence/xml_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace svgeom::fuzz {
namespace {

namespace fs = std::filesystem;

// Saves into memory and detaches the bytes, so they outlive the local file object.
std::vector<BYTE> ArchiveOf(Model& model)
{
    CMemFile file;
    model.Persist(file, /*storing=*/true, nullptr);
    return file.Detach();
}

std::string XmlOf(Model& model)
{
    XMLWriter writer(&model);
    PC pc(XMLWriter::kDocumentVersion, eSchema2XML);
    // The direction is set before WriteDocument, which receives it through `pc`. The text is then
    // taken from the document that the writer holds.
    pc.m_eDirection = PC::eDirectionWriting;
    if (!writer.WriteDocument(pc)) {
        // An empty text makes WriteSeed write an XML file of zero length.
        return {};
    }
    return writer.GetDocument()->Save();
}

// Binary mode keeps the bytes unchanged, and an existing file is replaced. The stream does not
// create folders, so main makes them first.
void Write(const fs::path& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// One name serves the model and both files: "loft" gives archive/loft.bin and xml/loft.xml. The
// inner block destroys the model before the global state is reset for the next seed.
void WriteSeed(const fs::path& folder, const std::string& name, const Fill& fill)
{
    {
        Model model;
        model.SetName(name);
        fill(model);
        const std::vector<BYTE> archive = ArchiveOf(model);
        Write(folder / "archive" / (name + ".bin"), archive.data(), archive.size());
        const std::string xml = XmlOf(model);
        Write(folder / "xml" / (name + ".xml"), xml.data(), xml.size());
    }
    theState.Reset();
}

} // namespace
} // namespace svgeom::fuzz

int main(int argc, char** argv)
{
    using namespace svgeom::fuzz;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    // Folders that already exist are accepted, so a second run into the same place works.
    fs::create_directories(folder / "archive");
    fs::create_directories(folder / "xml");
    // Registers the class once, before the first model is built or saved.
    svgeom::PrLineStrip::InitClass();
    for (const SeedModel& seed : SeedModels()) {
        WriteSeed(folder, seed.name, seed.fill);
    }
    return 0;
}
