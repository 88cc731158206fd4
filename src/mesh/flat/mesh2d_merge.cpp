#include "svgeom/foundation/math/mframe.h"
#include "svgeom/mesh/flat/mesh2d.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

#include <limits>
#include <unordered_map>
#include <vector>

namespace svgeom {

namespace {

/// The largest normal index that a simplex corner's byte holds.
constexpr int kMaxCornerNormal = std::numeric_limits<BYTE>::max();

Vertex* VertexOf(const C2DPoint* p)
{
    return reinterpret_cast<Vertex*>(p->GetData());
}

/// The index of a new normal n on v: a normal more, or, once the corner byte is full, the nearest
/// normal v already has, so that no index wraps.
int AddNormalIndex(Vertex* v, const SMat& n)
{
    if (v->GetRank() > kMaxCornerNormal) {
        return v->FindNearestNormal(n);
    }
    const int index = v->GetRank();
    v->SetNormal(index, n);
    return index;
}

/// The points of the triangles, each once, in order of first use.
std::vector<C2DPoint*> CollectPoints(const Mesh2D& mesh)
{
    CTypedPtrList<CObList, C2DPoint*> list;
    CMapPtrToWord seen;
    mesh.ListVertices(list, &seen);
    std::vector<C2DPoint*> points;
    points.reserve(static_cast<std::size_t>(list.GetCount()));
    for (POSITION p = list.GetHeadPosition(); p;) {
        points.push_back(list.GetNext(p));
    }
    return points;
}

/// One simplex per triangle on its corners' vertices, each corner on the normal that `normalOf`
/// gives its vertex; a vertex without normals leaves its corner on the face normal.
template <typename NormalOf>
void AddSimplexes(const Mesh2D& mesh2d, Mesh& mesh, NormalOf normalOf)
{
    for (POSITION p = mesh2d.GetHeadPosition(); p;) {
        const Triangle2D* triangle = mesh2d.GetNext(p);
        Vertex* corners[Triangle2D::kCorners];
        for (int k = 0; k < Triangle2D::kCorners; ++k) {
            corners[k] = VertexOf(triangle->GetCorner(k));
        }
        auto* simplex = new Simplex(corners[0], corners[1], corners[2]);
        for (int k = 0; k < Triangle2D::kCorners; ++k) {
            if (corners[k] && corners[k]->GetRank() > 0) {
                simplex->SetNormalIndex(k, normalOf(corners[k]));
            }
        }
        mesh.m_listSimplexCreated.AddTail(simplex);
        mesh.AddTail(simplex);
    }
}

/// The listed marks of a vertex list for the length of a merge, when `active`.
class ListedMarks
{
public:
    ListedMarks(const VertexListBase& list, bool active) : m_list(active ? &list : nullptr)
    {
        if (m_list) {
            m_list->MarkListed();
        }
    }
    ~ListedMarks()
    {
        if (m_list) {
            m_list->ClearListedMarks();
        }
    }
    ListedMarks(const ListedMarks&) = delete;
    ListedMarks& operator=(const ListedMarks&) = delete;

private:
    const VertexListBase* m_list;
};

int NewestNormal(const Vertex* v)
{
    return v->GetRank() - 1;
}

} // namespace

void Mesh2D::MergeTo(Mesh& mesh, MFrame& frame)
{
    if (IsEmpty()) {
        return;
    }
    const std::vector<C2DPoint*> points = CollectPoints(*this);
    const bool bListBuilt = !mesh.m_listVtx.IsEmpty();
    const SMat& normal = frame.GetAxis(2);
    // Each vertex gets the frame's normal once per merge; its corners use that normal.
    std::unordered_map<const Vertex*, int> normalOf;
    for (C2DPoint* p : points) {
        if (Vertex* v = VertexOf(p)) {
            normalOf[v] = AddNormalIndex(v, normal);
            continue;
        }
        SMat position(p->X(), p->Y(), 0.0);
        frame.ToGlobal(position);
        Vertex* v = VertexAdaptor::Create(&mesh.GetFormat(), position[0], position[1], position[2]);
        v->SetNormal(0, normal);
        normalOf[v] = 0;
        p->SetData(reinterpret_cast<DWORD_PTR>(v));
        if (bListBuilt) {
            mesh.m_listVtx.AddTail(v);
        }
    }
    AddSimplexes(*this, mesh, [&normalOf](const Vertex* v) { return normalOf.at(v); });
}

void Mesh2D::MergeTo(Mesh& mesh, double z, bool bOrient, double* pNz, bool bAddToList)
{
    if (IsEmpty()) {
        return;
    }
    const std::vector<C2DPoint*> points = CollectPoints(*this);
    const double sign = GetHead()->GetOrientation() ? 1.0 : -1.0;
    // The vertices that the mesh lists already carry the walk's listed mark while the points join,
    // so that appending skips them without a map of the whole list.
    const ListedMarks listed(mesh.m_listVtx, bAddToList);
    for (C2DPoint* p : points) {
        Vertex* v = VertexOf(p);
        const bool reused = v != nullptr;
        if (v) {
            if (pNz) {
                // A vertex without normals gets its first one here.
                v->SetNormal(std::max(NewestNormal(v), 0), SMat(0.0, 0.0, *pNz));
            }
        } else {
            v = VertexAdaptor::Create(&mesh.GetFormat(), p->X(), p->Y(), z);
            mesh.m_listVtxCreated.AddTail(v);
            if (bOrient) {
                v->SetNormal(0, SMat(0.0, 0.0, sign));
            } else if (pNz) {
                v->SetNormal(0, SMat(0.0, 0.0, *pNz));
            }
            p->SetData(reinterpret_cast<DWORD_PTR>(v));
        }
        if (bAddToList && !v->GetFlag(Vertex::eFlagListed)) {
            // The mesh lets go of one reference for every listed vertex: a vertex that another
            // owner shares with it gets one of its own when it joins the list.
            mesh.m_listVtx.AddTail(v);
            v->SetFlag(Vertex::eFlagListed, true);
            if (reused) {
                v->AddRef();
            }
        }
    }
    AddSimplexes(*this, mesh, NewestNormal);
}

} // namespace svgeom
