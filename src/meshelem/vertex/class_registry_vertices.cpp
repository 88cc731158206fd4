#include "svgeom/core/registry/class_registry.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

namespace {

/// The extension data of a vertex handed to a host: a block of words whose second word is the
/// address of the extension object.
constexpr std::size_t kExtensionObjectWord = 1;

void DeleteExtensionData(Vertex& vertex)
{
    auto* block = reinterpret_cast<DWORD_PTR*>(vertex.GetData());
    if (!block) {
        return;
    }
    delete reinterpret_cast<CObject*>(block[kExtensionObjectWord]);
    delete[] block;
    vertex.SetData(0);
}

} // namespace

void ClassRegistry::DeleteHostVertex(void* element, bool withExtension)
{
    auto* vertex = static_cast<Vertex*>(element);
    if (withExtension) {
        DeleteExtensionData(*vertex);
    }
    delete vertex;
}

} // namespace svgeom
