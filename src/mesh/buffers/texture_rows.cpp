/*
 * Builds a texture mesh row by row on a copy of another's points. Rebuild asks its callback for
 * the triple of each row in rising order and sends unusable rows to a shared blank texel.
 * SelectRows is Rebuild with ReadTriple, the checked reader, as the callback.
 */
#include "texture_rows.h"

#include "svgeom/foundation/geo2d/mesh2df.h"

namespace svgeom::texture_rows {

bool ReadTriple(const Mesh2Df& mesh, std::size_t row, Triple& out)
{
    Triple triple{};
    if (!mesh.GetSimplexIndecies(row, triple.data())) {
        return false;
    }
    for (const DWORD index : triple) {
        if (index >= mesh.GetVertexCount()) {
            return false;
        }
    }
    out = triple;
    return true;
}

std::unique_ptr<Mesh2Df> Rebuild(const Mesh2Df& points, std::size_t count, const TripleAt& tripleAt)
{
    auto rebuilt = std::make_unique<Mesh2Df>();
    rebuilt->CreateVertexBuffer(0);
    // Points in another row layout are not copied; pointCount is then 0 and every row falls to the
    // blank texel.
    if (points.GetVertexBuffer().GetRowSize() == Mesh2Df::kVertexRowSize) {
        rebuilt->GetVertexBuffer().Copy(points.GetVertexBuffer());
    }
    const std::size_t pointCount = rebuilt->GetVertexCount();
    // The index just past the copied points. Rows may name it before it exists: with 5 points
    // blank is 5, and the count is raised to 6 after the loop.
    const auto blank = static_cast<DWORD>(pointCount);
    bool blankUsed = false;
    rebuilt->CreateSimplexBufferAuto(count);
    for (std::size_t j = 0; j < count; ++j) {
        Triple triple{};
        bool own = tripleAt(j, triple);
        for (const DWORD index : triple) {
            own = own && index < pointCount;
        }
        if (!own) {
            triple = {blank, blank, blank};
            blankUsed = true;
        }
        rebuilt->SetSimplex(j, triple[0], triple[1], triple[2]);
    }
    if (blankUsed) {
        rebuilt->GetVertexBuffer().SetCount(pointCount + 1);
    }
    rebuilt->RemoveUnusedVerticies();
    return rebuilt;
}

std::unique_ptr<Mesh2Df> SelectRows(const Mesh2Df& src, const std::vector<DWORD>& rows)
{
    return Rebuild(src, rows.size(), [&](std::size_t j, Triple& out) { return ReadTriple(src, rows[j], out); });
}

} // namespace svgeom::texture_rows
