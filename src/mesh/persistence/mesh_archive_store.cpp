// The triangle records are built first, in one walk, as building them finds the order of the
// vertices that precede them in the block; the vertex records then go to the archive in large
// pieces, and the triangle records in one write.

#include "mesh_archive_store.h"

#include "first_use_order.h"
#include "record_buffer.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <cstdint>
#include <memory>

namespace svgeom {

namespace {

/// The vertex count that the order of `mesh` is sized for: a listed vertex count is the order's
/// length, unless triangles use unlisted vertices; without a list, a closed mesh has about half
/// as many vertices as triangles.
std::size_t ExpectedVertices(const Mesh& mesh)
{
    const auto listed = static_cast<std::size_t>(mesh.m_listVtx.GetCount());
    return listed > 0 ? listed : static_cast<std::size_t>(mesh.GetCount()) / 2;
}

/// The triangle records of a mesh in list order and the order of first use of their corners.
struct TriangleRecords
{
    explicit TriangleRecords(const Mesh& mesh)
        : order(ExpectedVertices(mesh)), capacity(static_cast<std::size_t>(mesh.GetCount())),
          bytes(std::make_unique_for_overwrite<unsigned char[]>(capacity * Simplex::kStorageSize))
    {
        unsigned char* end = bytes.get();
        for (POSITION pos = mesh.GetHeadPosition(); pos && count < capacity; ++count) {
            const Simplex* s = mesh.GetNext(pos);
            const std::int32_t corners[3] = {order.Add(s->GetVtx(0)), order.Add(s->GetVtx(1)), order.Add(s->GetVtx(2))};
            end = s->Store(end, corners);
        }
    }

    FirstUseOrder order;
    std::size_t capacity;
    /// Left uninitialised past the records written.
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t count = 0;
};

/// Writes the vertex count and the vertex records in order.
void StoreVertices(const FirstUseOrder& order, CArchive& ar)
{
    RecordBuffer out(ar);
    out.PutCount(static_cast<std::uint32_t>(order.Vertices().size()));
    for (const Vertex* v : order.Vertices()) {
        out.Commit(v->Store(out.Room(v->GetStoredSize())));
    }
    out.Flush();
}

} // namespace

void StoreMeshBlock(const Mesh& mesh, CArchive& ar)
{
    const TriangleRecords triangles(mesh);
    StoreVertices(triangles.order, ar);
    const auto count = static_cast<std::uint32_t>(triangles.count);
    ar << count;
    ar.Write(triangles.bytes.get(), triangles.count * Simplex::kStorageSize);
}

} // namespace svgeom
