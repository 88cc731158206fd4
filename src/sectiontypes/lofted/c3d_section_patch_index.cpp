#include "c3d_section_patch_index.h"

#include "svgeom/mesh/mesh.h"

namespace svgeom {

namespace {

/// Maps each node of the list to the patch, keeping the first patch that holds a node.
template <typename List>
void IndexList(const List& list, int patch, std::unordered_map<POSITION, int>& lookup)
{
    for (POSITION pos = list.GetHeadPosition(); pos; pos = pos->pNext) {
        lookup.emplace(pos, patch);
    }
}

int FindIn(const std::unordered_map<POSITION, int>& lookup, POSITION position)
{
    const auto found = lookup.find(position);
    return found == lookup.end() ? PatchPositionIndex::kNoPatch : found->second;
}

} // namespace

int PatchPositionIndex::FindSimplex(const std::vector<Mesh*>& patches, POSITION position)
{
    Refresh(patches);
    return FindIn(m_simplexes, position);
}

int PatchPositionIndex::FindVertex(const std::vector<Mesh*>& patches, POSITION position)
{
    Refresh(patches);
    return FindIn(m_vertices, position);
}

std::vector<PatchPositionIndex::ListSignature> PatchPositionIndex::Sign(const std::vector<Mesh*>& patches)
{
    std::vector<ListSignature> signature;
    signature.reserve(2 * patches.size());
    for (const Mesh* mesh : patches) {
        signature.emplace_back(mesh->GetHeadPosition(), mesh->GetTailPosition(), mesh->GetCount());
        const auto& vertices = mesh->m_listVtx;
        signature.emplace_back(vertices.GetHeadPosition(), vertices.GetTailPosition(), vertices.GetCount());
    }
    return signature;
}

void PatchPositionIndex::Refresh(const std::vector<Mesh*>& patches)
{
    std::vector<ListSignature> signature = Sign(patches);
    if (signature == m_signature) {
        return;
    }
    m_signature = std::move(signature);
    m_simplexes.clear();
    m_vertices.clear();
    for (int k = 0; k < static_cast<int>(patches.size()); ++k) {
        IndexList(*patches[k], k, m_simplexes);
        IndexList(patches[k]->m_listVtx, k, m_vertices);
    }
}

} // namespace svgeom
