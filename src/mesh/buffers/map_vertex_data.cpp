/*
 * Keeps one 32-bit word per vertex, held in the map's pointer value itself, so no entry allocates
 * or owns anything. For colour data, the words of two vertices can be blended into the word of a
 * third. Compactify then drops the entries whose vertex is not in a given list.
 */
#include "svgeom/mesh/buffers/map_vertex_data.h"

#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/mesh/vertex_list_base.h"

#include <unordered_set>

namespace svgeom {

namespace {

constexpr int kComponentCount = 3;
constexpr int kBitsPerByte = 8;
constexpr std::uint32_t kByteMask = 0xFF;

// Byte 0 is the lowest: for word 0x00112233, i = 1 shifts by 8 and gives 0x22.
BYTE ByteOf(std::uint32_t word, int i)
{
    return static_cast<BYTE>((word >> (kBitsPerByte * i)) & kByteMask);
}

GLColor ColorOf(std::uint32_t word)
{
    GLColor color;
    color.Set(ByteOf(word, 0), ByteOf(word, 1), ByteOf(word, 2));
    return color;
}

/// w with bytes 0, 1 and 2 replaced by the colour's components.
std::uint32_t WithColor(std::uint32_t w, const GLColor& color)
{
    BYTE rgb[kComponentCount];
    color.GetColor(rgb[0], rgb[1], rgb[2]);
    for (int i = 0; i < kComponentCount; ++i) {
        const int shift = kBitsPerByte * i;
        w = (w & ~(kByteMask << shift)) | (std::uint32_t{rgb[i]} << shift);
    }
    return w;
}

} // namespace

bool MapVertexData::LookupWord(const Vertex* v, std::uint32_t& word) const
{
    const auto found = find(v);
    if (found == end()) {
        return false;
    }
    word = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(found->second));
    return true;
}

void MapVertexData::SetWord(const Vertex* v, std::uint32_t word)
{
    (*this)[v] = reinterpret_cast<void*>(static_cast<std::uintptr_t>(word));
}

// Gives 0 unless interpolation is on and the data are colours. Bytes 0 to 2 are blended, while
// byte 3 is taken over from the last word read, not blended.
std::uint32_t MapVertexData::Interpolate(const Vertex* a, const Vertex* b, float t) const
{
    if (!m_bInterpolate || m_nDataKind != kDataKindColor) {
        return 0;
    }
    std::uint32_t w = 0;
    LookupWord(a, w);
    const GLColor colorA = ColorOf(w);
    // A failed lookup leaves w alone, so a vertex b without an entry counts as having the word of
    // a.
    LookupWord(b, w);
    const GLColor colorB = ColorOf(w);
    return WithColor(w, GLColor::Combine(colorA, colorB, t));
}

void MapVertexData::SetAtInterpolated(const Vertex* a, const Vertex* b, float t, const Vertex* v)
{
    SetWord(v, Interpolate(a, b, t));
}

void MapVertexData::Compactify(const VertexListBase& list)
{
    std::unordered_set<const Vertex*> listed;
    listed.reserve(static_cast<std::size_t>(list.GetCount()));
    for (POSITION p = list.GetHeadPosition(); p;) {
        listed.insert(list.GetNext(p));
    }
    // Keys are compared by address and not dereferenced, so an entry may name a vertex that no
    // longer exists.
    std::erase_if(*this,
                  [&listed](const auto& entry) { return !listed.contains(static_cast<const Vertex*>(entry.first)); });
}

} // namespace svgeom
