#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/geo2d/mesh_buffered_base.h"

#include <string_view>

namespace svgeom {

namespace {

constexpr std::string_view kVertexElement = "VB";
constexpr std::string_view kSimplexElement = "SB";
constexpr bool kEnter = true;
constexpr bool kWithRowSize = true;

/// One buffer as a child element of the current one.
bool PersistBuffer(PCExBase& pc, std::string_view name, BufferBase& buffer)
{
    if (!pc.PersistElement(name, kEnter)) {
        return false;
    }
    const bool done = buffer.PersistXML(pc, kWithRowSize);
    pc.PopElement();
    return done;
}

} // namespace

bool MeshBufferedBase::PersistXML(PCExBase& pc)
{
    if (pc.IsStoring()) {
        const bool vertices = PersistBuffer(pc, kVertexElement, m_vertices);
        return PersistBuffer(pc, kSimplexElement, m_simplexes) && vertices;
    }
    // Read into a copy, so that a bad form leaves this mesh as it was.
    MeshBufferedBase loaded(m_vertices.GetRowSize());
    if (!PersistBuffer(pc, kVertexElement, loaded.m_vertices) ||
        !PersistBuffer(pc, kSimplexElement, loaded.m_simplexes)) {
        return false;
    }
    const BYTE indexSize = loaded.GetIndexSize();
    const bool knownWidth = loaded.m_simplexes.GetRowSize() % kCornerCount == 0 && (indexSize == 2 || indexSize == 4);
    if (!knownWidth || !loaded.HasValidIndices()) {
        return false;
    }
    m_vertices = loaded.m_vertices;
    m_simplexes = loaded.m_simplexes;
    return true;
}

} // namespace svgeom
