#pragma once
/// `MapVertexData`: a 32-bit word per vertex, kept beside a mesh without touching its vertices. A
/// vertex made on a split edge receives a word interpolated between the edge's ends. The map owns
/// only its associations.

#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/platform/object.h"

#include <cstdint>

namespace svgeom {

class Vertex;
class VertexListBase;

class MapVertexData : public CObject, public CMapPtrToPtr
{
public:
    /// The kind of word that is interpolated: a packed colour, components in bytes 0, 1 and 2
    /// (least significant first) and byte 3 carried along.
    static constexpr std::int32_t kDataKindColor = 1;

    MapVertexData() = default;

    /// The word at ratio t between a and b: their colours combined, byte 3 taken from b's word,
    /// else a's; 0 when interpolation is off or the words are no colours.
    std::uint32_t Interpolate(const Vertex* a, const Vertex* b, float t) const;
    /// Stores `Interpolate(a, b, t)` as v's word.
    void SetAtInterpolated(const Vertex* a, const Vertex* b, float t, const Vertex* v);
    /// Removes the entry of every vertex that the list does not hold.
    void Compactify(const VertexListBase& list);

    /// The word stored for v; false when v has none.
    bool LookupWord(const Vertex* v, std::uint32_t& word) const;
    void SetWord(const Vertex* v, std::uint32_t word);

    bool m_bInterpolate = true;
    std::int32_t m_nDataKind = kDataKindColor;
};

} // namespace svgeom
