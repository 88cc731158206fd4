#pragma once
/// Pairs a vertex format with one vertex: the factory that creates, names, deletes and
/// interpolates vertices for a format, so that mesh code never needs the concrete vertex class.

#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

class Vertex;
class VertexFormat;

class VertexAdaptor
{
public:
    /// The class name of the coloured vertex.
    static constexpr const char* kColorTypeName = "VertexDword";
    static constexpr const char* kPlainTypeName = "Vertex";

    VertexAdaptor() = default;
    explicit VertexAdaptor(VertexFormat* f) : m_pFormat(f) {}
    VertexAdaptor(Vertex* v, VertexFormat* f) : m_pFormat(f), m_pVertex(v) {}
    void Construct();

    /// A coloured vertex (colour 0) when f has colour, otherwise a plain one.
    static Vertex* Create(VertexFormat* f);
    static Vertex* Create(VertexFormat* f, int rank);
    static Vertex* Create(VertexFormat* f, double x, double y, double z);
    static Vertex* Create(VertexFormat* f, const double* p);
    /// A coloured vertex for the class name "VertexDword", otherwise a plain one.
    static Vertex* Create(const CString& name);
    static CString GetTypeName(const VertexFormat& f);
    static void ClassNameToFormat(const CString& name, VertexFormat& f);
    /// Deletes v whatever its reference count.
    static void DeleteVertex(Vertex* v, const VertexFormat& f);
    /// Deletes every listed vertex, then empties the list.
    static void ClearVertexList(CTypedPtrList<CObList, Vertex*>& list, const VertexFormat& f);

    /// With a coloured format, the adaptor's vertex takes src's colour.
    void CopyData(Vertex* src);
    /// With a coloured format, the adaptor's vertex takes the colour of a and b mixed at t.
    void InterpolateExtensionData(Vertex* a, Vertex* b, float t);

    VertexFormat* GetFormat() const { return m_pFormat; }
    Vertex* GetVertex() const { return m_pVertex; }
    void SetVertex(Vertex* v) { m_pVertex = v; }

private:
    VertexFormat* m_pFormat = nullptr;
    Vertex* m_pVertex = nullptr;
};

} // namespace svgeom
