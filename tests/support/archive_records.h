#pragma once
/// The archive records of vertices and meshes written out by hand, for comparing with what the
/// library stores.

#include "svgeom/foundation/platform/types.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace svgeom::test {

/// Appends the bytes of value as it lies in memory (the archive is little-endian, as is the host).
template <typename T>
void PutBytes(std::vector<BYTE>& out, const T& value)
{
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

/// A vertex record: the position as floats, the flag byte, the 16-bit rank, then each normal as
/// floats.
inline std::vector<BYTE> ExpectedVertexRecord(const Vertex& v)
{
    std::vector<BYTE> out;
    for (int i = 0; i < 3; ++i) {
        PutBytes(out, static_cast<float>(v.GetPoint()[i]));
    }
    PutBytes(out, static_cast<std::uint8_t>(v.GetFlags()));
    PutBytes(out, static_cast<std::uint16_t>(v.GetRank()));
    for (int i = 0; i < v.GetRank(); ++i) {
        for (int k = 0; k < 3; ++k) {
            PutBytes(out, static_cast<float>(v.GetNormalRef(i)->GetVector()[k]));
        }
    }
    return out;
}

/// A mesh block: the vertex count and records in the order in which the triangles first use
/// them, then the triangle count and per triangle its three normal indices and the order
/// positions of its corners (−1 for a corner without a vertex).
inline std::vector<BYTE> ExpectedMeshBlock(const Mesh& mesh)
{
    std::vector<const Vertex*> order;
    std::unordered_map<const Vertex*, std::int32_t> position;
    std::vector<BYTE> triangles;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            PutBytes(triangles, static_cast<BYTE>(s->GetNormalIndex(i)));
        }
        for (int i = 0; i < 3; ++i) {
            const Vertex* v = s->GetVtx(i);
            std::int32_t at = -1;
            if (v) {
                const auto [entry, added] = position.try_emplace(v, static_cast<std::int32_t>(order.size()));
                if (added) {
                    order.push_back(v);
                }
                at = entry->second;
            }
            PutBytes(triangles, at);
        }
    }
    std::vector<BYTE> block;
    PutBytes(block, static_cast<std::uint32_t>(order.size()));
    for (const Vertex* v : order) {
        const std::vector<BYTE> record = ExpectedVertexRecord(*v);
        block.insert(block.end(), record.begin(), record.end());
    }
    PutBytes(block, static_cast<std::uint32_t>(mesh.GetCount()));
    block.insert(block.end(), triangles.begin(), triangles.end());
    return block;
}

} // namespace svgeom::test
