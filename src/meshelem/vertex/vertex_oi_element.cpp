// The vertex wrapper as an element: the coordinates as parameters "Coord0" to "Coord2", in
// the Std form with caller's buffers and the Net form with BSTRs.
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_oi.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace svgeom {

namespace {

/// A parameter's name: the prefix and the coordinate's index.
constexpr const char* kParamNameFormat = "Coord%d";
/// The bytes that a parameter name may take, with its terminator.
constexpr std::size_t kParamNameSize = 7;
/// The index that a name lookup starts from, kept when no number follows the prefix.
constexpr LONG kNoIndex = -1;

bool IsCoordIndex(LONG i)
{
    return i >= 0 && i < VertexOI::kParamCount;
}

} // namespace

template <>
HRESULT ElementOwnPart<VertexOI>::GetParamCount(LONG* n)
{
    if (!n) {
        return status::kBadArgument;
    }
    *n = VertexOI::kParamCount;
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<VertexOI>::GetParam(LONG i, double* v)
{
    if (!IsCoordIndex(i)) {
        return status::kBadIndex;
    }
    if (!v) {
        return status::kBadArgument;
    }
    const Vertex* vertex = m_pOwner->m_pVertex;
    if (!vertex) {
        return status::kUnexpected;
    }
    *v = (*vertex)[i];
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<VertexOI>::SetParam(LONG i, double v)
{
    if (!IsCoordIndex(i)) {
        return status::kBadIndex;
    }
    Vertex* vertex = m_pOwner->m_pVertex;
    if (!vertex) {
        return status::kUnexpected;
    }
    (*vertex)[i] = v;
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<VertexOI>::GetParamIndex(const char* name, LONG* i)
{
    if (!name || !i) {
        return status::kBadArgument;
    }
    const std::size_t prefix = std::strlen(VertexOI::kParamPrefix);
    if (std::strncmp(name, VertexOI::kParamPrefix, prefix) != 0) {
        return status::kBadArgument;
    }
    const char* digits = name + prefix;
    LONG value = 0;
    const auto [end, error] = std::from_chars(digits, digits + std::strlen(digits), value);
    if (error == std::errc() && end != digits) {
        *i = value;
    }
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<VertexOI>::GetNamedParam(const char* name, double* v)
{
    if (!name) {
        return status::kBadArgument;
    }
    LONG index = kNoIndex;
    const HRESULT found = GetParamIndex(name, &index);
    if (found != status::kOk) {
        return found;
    }
    return index < 0 ? status::kUnknownName : GetParam(index, v);
}

template <>
HRESULT ElementOwnPart<VertexOI>::SetNamedParam(const char* name, double v)
{
    if (!name) {
        return status::kBadArgument;
    }
    LONG index = kNoIndex;
    if (GetParamIndex(name, &index) != status::kOk) {
        return status::kBadArgument;
    }
    return index < 0 ? status::kUnknownName : SetParam(index, v);
}

template <>
HRESULT ElementOwnPart<VertexOI>::GetParamName(LONG i, char* buffer)
{
    if (!IsCoordIndex(i)) {
        return status::kBadIndex;
    }
    if (!buffer) {
        return status::kBadArgument;
    }
    std::snprintf(buffer, kParamNameSize, kParamNameFormat, static_cast<int>(i));
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<VertexOI>::GetElemType(char* buffer)
{
    if (!buffer) {
        return status::kBadArgument;
    }
    std::strcpy(buffer, VertexOI::kElemType);
    return status::kOk;
}

} // namespace svgeom
