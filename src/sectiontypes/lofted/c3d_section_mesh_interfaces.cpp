// The cell meshes of a lofted section as one mesh: its mesh, mesh-edit, mesh-extension and
// mesh-topology interfaces and the iterators over simplexes and vertices. A position is a node of
// one patch mesh's simplex or vertex list. The caps are not part of this view.

#include "c3d_section_patch_index.h"
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/math/finite.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_oi.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_oi.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"

#include <numbers>

namespace svgeom {

namespace {

constexpr double kDegreesToRadians = std::numbers::pi / 180.0;

void WriteTriple(const double* v, double* x, double* y, double* z)
{
    *x = v[0];
    *y = v[1];
    *z = v[2];
}

/// The vertex at a node of one of the section's patch vertex lists; null for any other node,
/// so that a position of a triangle, or of another mesh, is never read as a vertex.
Vertex* PatchVertexAt(C3DSection& section, POSITION position)
{
    if (!position || section.GetPatchCount() == 0 || section.FindPatchOfVertex(position) < 0) {
        return nullptr;
    }
    return static_cast<Vertex*>(position->data);
}

/// Answers a part for `iid`, or for `IUnknown` when `unknownToo`, with a reference added; other
/// ids go to the section.
template <typename I, typename Part>
HRESULT AnswerPart(Part& part, C3DSection& section, REFIID iid, void** out, bool unknownToo)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == I::kIid || (unknownToo && iid == IUnknown::kIid)) {
        *out = static_cast<I*>(&part);
        part.AddRef();
        return status::kOk;
    }
    return section.QueryInterface(iid, out);
}

} // namespace

// ---- Patches -----------------------------------------------------------------------------------

int C3DSection::GetPatchCount()
{
    ObjectContext context(ObjectContext::eParamCountPatches);
    m_cells.GetContext(context);
    return static_cast<int>(context.m_nResult);
}

Mesh* C3DSection::GetPatchMesh(int index)
{
    const SVPair<int> size = m_cells.GetSize();
    const int rows = size.first;
    const int columns = size.second;
    if (index < 0 || columns <= 0 || index >= rows * columns) {
        return nullptr;
    }
    return &m_cells.GetMesh(index / columns, index % columns);
}

std::vector<Mesh*> C3DSection::ListPatchMeshes()
{
    std::vector<Mesh*> patches;
    const int count = GetPatchCount();
    patches.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        if (Mesh* mesh = GetPatchMesh(k)) {
            patches.push_back(mesh);
        }
    }
    return patches;
}

int C3DSection::FindPatchOfSimplex(POSITION position)
{
    return m_pPatchIndex->FindSimplex(ListPatchMeshes(), position);
}

int C3DSection::FindPatchOfVertex(POSITION position)
{
    return m_pPatchIndex->FindVertex(ListPatchMeshes(), position);
}

void C3DSection::RefreshPatchMeshes()
{
    for (Mesh* mesh : ListPatchMeshes()) {
        mesh->UpdateState(/*bRebuild=*/false, /*bDeleteUnused=*/true);
    }
}

void C3DSection::ForgetMerged(Simplex* simplex, Vertex* vertex)
{
    if (!IsOwnMesh()) {
        return;
    }
    if (POSITION at = simplex ? m_pMesh->Find(simplex) : nullptr) {
        m_pMesh->RemoveSimplexAt(at, /*bDelete=*/false);
    }
    if (POSITION at = vertex ? m_pMesh->m_listVtx.Find(vertex) : nullptr) {
        m_pMesh->m_listVtx.RemoveAt(at);
    }
}

// ---- IMesh -------------------------------------------------------------------------------------

HRESULT C3DSection::XMesh::QueryInterface(REFIID iid, void** out)
{
    return AnswerPart<IMesh>(*this, *m_pOwner, iid, out, /*unknownToo=*/false);
}

HRESULT C3DSection::XMesh::GetVertexIterator(IIterator** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    return m_pOwner->m_xVtxIterator.QueryInterface(IIterator::kIid, reinterpret_cast<void**>(out));
}

HRESULT C3DSection::XMesh::GetSimplexIterator(IIterator** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    return m_pOwner->m_xIterator.QueryInterface(IIterator::kIid, reinterpret_cast<void**>(out));
}

HRESULT C3DSection::XMesh::GetVertexCoords(POSITION position, double* x, double* y, double* z)
{
    const Vertex* v = PatchVertexAt(*m_pOwner, position);
    if (!x || !y || !z || !v) {
        return status::kBadArgument;
    }
    WriteTriple(v->GetPoint().GetBuffer(), x, y, z);
    return status::kOk;
}

HRESULT C3DSection::XMesh::GetNormal(POSITION position, double* x, double* y, double* z)
{
    const Vertex* v = PatchVertexAt(*m_pOwner, position);
    if (!x || !y || !z || !v) {
        return status::kBadArgument;
    }
    const Normal* n = v->GetRank() > 0 ? v->GetNormalRef(0) : nullptr;
    if (!n) {
        return status::kNotComputable;
    }
    WriteTriple(n->GetData(), x, y, z);
    return status::kOk;
}

HRESULT C3DSection::XMesh::GetSimplexVertexes(POSITION simplex, POSITION* p0, POSITION* p1, POSITION* p2)
{
    C3DSection& section = *m_pOwner;
    if (!p0 || !p1 || !p2 || section.GetPatchCount() == 0 || !simplex) {
        return status::kBadArgument;
    }
    const int patch = section.FindPatchOfSimplex(simplex);
    const Simplex* s = static_cast<Simplex*>(simplex->data);
    if (patch < 0 || !s) {
        return status::kBadArgument;
    }
    section.UpdateState();
    Mesh& mesh = *section.GetPatchMesh(patch);
    POSITION* out[3] = {p0, p1, p2};
    for (int k = 0; k < 3; ++k) {
        *out[k] = mesh.FindListedVertex(s->GetVtx(k));
    }
    return status::kOk;
}

HRESULT C3DSection::XMesh::IsValid(VARIANT_BOOL* /*valid*/)
{
    return status::kNotImplemented;
}

// ---- IMeshMods ---------------------------------------------------------------------------------

HRESULT C3DSection::XMeshMods::QueryInterface(REFIID iid, void** out)
{
    return AnswerPart<IMeshMods>(*this, *m_pOwner, iid, out, /*unknownToo=*/false);
}

HRESULT C3DSection::XMeshMods::SetVertexCoords(POSITION position, double x, double y, double z)
{
    Vertex* v = PatchVertexAt(*m_pOwner, position);
    if (!v || !IsFinite(x, y, z)) {
        return status::kBadArgument;
    }
    v->SetPoint(SMat(x, y, z));
    return status::kOk;
}

HRESULT C3DSection::XMeshMods::SetNormal(POSITION position, double x, double y, double z)
{
    // A normal is normalised: a zero or non-finite direction has none.
    Vertex* v = PatchVertexAt(*m_pOwner, position);
    if (!v || !IsFinite(x, y, z) || (x == 0 && y == 0 && z == 0)) {
        return status::kBadArgument;
    }
    v->SetNormal(0, x, y, z);
    return status::kOk;
}

HRESULT C3DSection::XMeshMods::FixupNormals(double a, double b)
{
    std::vector<Mesh*> patches = m_pOwner->ListPatchMeshes();
    if (patches.empty()) {
        return status::kBadArgument;
    }
    // Each patch asks the data-exchange module as a mesh of its own would.
    for (Mesh* mesh : patches) {
        mesh->m_xMeshMods.FixupNormals(a, b);
    }
    return status::kOk;
}

HRESULT C3DSection::XMeshMods::Offset(double /*d*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshMods::Clear()
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshMods::ClearLayer(LONG /*n*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshMods::Begin()
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshMods::End(LONG /*mode*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshMods::SwapOrientation()
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshMods::ToLocal(IUnknown* /*frame*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshMods::ToGlobal(IUnknown* /*frame*/)
{
    return status::kNotImplemented;
}

// ---- IMeshEx -----------------------------------------------------------------------------------

HRESULT C3DSection::XMeshEx::QueryInterface(REFIID iid, void** out)
{
    return AnswerPart<IMeshEx>(*this, *m_pOwner, iid, out, /*unknownToo=*/false);
}

HRESULT C3DSection::XMeshEx::GetVertex(POSITION position, IVertex** out)
{
    C3DSection& section = *m_pOwner;
    Vertex* v = PatchVertexAt(section, position);
    if (!out || !v) {
        return status::kBadArgument;
    }
    // A patch mesh lives inside the section's cells and is no counted object: the wrapper keeps its
    // link and a reference to the vertex, and learns when either went with a rebuilt or freed section.
    v->AddRef();
    Mesh* patch = section.GetPatchMesh(section.FindPatchOfVertex(position));
    return HandOutNew(new VertexOI(v, patch, /*own=*/true, /*holdMesh=*/false), IVertex::kIid, out);
}

HRESULT C3DSection::XMeshEx::GetSimplex(POSITION position, ISimplex** out)
{
    C3DSection& section = *m_pOwner;
    if (!out || section.GetPatchCount() == 0 || !position) {
        return status::kBadArgument;
    }
    const int patch = section.FindPatchOfSimplex(position);
    auto* s = static_cast<Simplex*>(position->data);
    if (patch < 0 || !s) {
        return status::kBadArgument;
    }
    // A patch mesh lives inside the section's cells and is no counted object: the wrapper keeps its
    // link, and learns when the triangle went.
    return HandOutNew(new SimplexOI(s, section.GetPatchMesh(patch), /*holdMesh=*/false), ISimplex::kIid, out);
}

HRESULT C3DSection::XMeshEx::GetVertexPosition(IUnknown* /*vertex*/, POSITION* /*position*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshEx::GetSimplexPosition(IUnknown* /*simplex*/, POSITION* /*position*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshEx::Upgrade()
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshEx::IsUpgraded(VARIANT_BOOL* /*upgraded*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshEx::Downgrade()
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshEx::IsConnected(VARIANT_BOOL* /*connected*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshEx::ExtractEx(IUnknown* /*region*/, DWORD /*n*/, VARIANT_BOOL /*b1*/, VARIANT_BOOL /*b2*/,
                                       IUnknown* /*target*/, DWORD /*reserved*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshEx::Extract(IUnknown* /*source*/, IUnknown* /*region*/, DWORD /*n*/, VARIANT_BOOL /*b1*/,
                                     VARIANT_BOOL /*b2*/, IUnknown* /*target*/, DWORD /*reserved*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshEx::Merge(IUnknown* /*other*/, DWORD /*flags*/, VARIANT_BOOL /*move*/,
                                   VARIANT_BOOL /*replica*/, DWORD /*reserved*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshEx::Split(IArray2** /*parts*/, IUnknown** /*positionMap*/, VARIANT_BOOL* /*multiple*/)
{
    return status::kNotImplemented;
}

HRESULT C3DSection::XMeshEx::Refine(DWORD /*n*/)
{
    return status::kNotImplemented;
}

// ---- IMeshTopol --------------------------------------------------------------------------------

HRESULT C3DSection::XMeshTopol::QueryInterface(REFIID iid, void** out)
{
    return AnswerPart<IMeshTopol>(*this, *m_pOwner, iid, out, /*unknownToo=*/false);
}

HRESULT C3DSection::XMeshTopol::AddVertex(POSITION* position)
{
    C3DSection& section = *m_pOwner;
    section.UpdateState();
    if (!position) {
        return status::kBadArgument;
    }
    Mesh* patch = section.GetPatchMesh(0);
    if (!patch) {
        return status::kNotComputable;
    }
    *position = patch->AddVertex(new Vertex);
    return status::kOk;
}

HRESULT C3DSection::XMeshTopol::RemoveVertex(POSITION position)
{
    C3DSection& section = *m_pOwner;
    if (section.GetPatchCount() == 0 || !position) {
        return status::kBadArgument;
    }
    // The merged mesh forgets the vertex and the node goes from the patch that holds it; a vertex
    // that no triangle uses goes with it.
    const int patch = section.FindPatchOfVertex(position);
    if (patch < 0) {
        return status::kBadArgument;
    }
    section.ForgetMerged(nullptr, static_cast<Vertex*>(position->data));
    section.GetPatchMesh(patch)->UnlistVertexAt(position);
    return status::kOk;
}

HRESULT C3DSection::XMeshTopol::AddSimplex(POSITION a, POSITION b, POSITION c, double angle)
{
    Mesh* patch = m_pOwner->GetPatchMesh(0);
    // Only the section's own vertices: a triangle on another mesh's would outlive them.
    Vertex* corners[3] = {PatchVertexAt(*m_pOwner, a), PatchVertexAt(*m_pOwner, b), PatchVertexAt(*m_pOwner, c)};
    if (!patch || !corners[0] || !corners[1] || !corners[2]) {
        return status::kBadArgument;
    }
    Simplex* s = patch->AddTriangle(corners[0], corners[1], corners[2]);
    SMat n;
    if (!s || !s->GetFaceNormal(n)) {
        return status::kNotComputable;
    }
    s->UpdateNormals(angle * kDegreesToRadians);
    return status::kOk;
}

HRESULT C3DSection::XMeshTopol::RemoveSimplex(POSITION position)
{
    C3DSection& section = *m_pOwner;
    if (!position || section.GetPatchCount() == 0) {
        return status::kBadArgument;
    }
    // The node goes from the patch that holds it, and the simplex with it; the merged mesh, which
    // borrows it, lets go of it first.
    const int patch = section.FindPatchOfSimplex(position);
    if (patch < 0) {
        return status::kBadArgument;
    }
    section.ForgetMerged(static_cast<Simplex*>(position->data), nullptr);
    section.GetPatchMesh(patch)->RemoveSimplexAt(position, /*bDelete=*/true);
    return status::kOk;
}

// ---- The iterators -----------------------------------------------------------------------------

HRESULT C3DSection::XIterator::QueryInterface(REFIID iid, void** out)
{
    return AnswerPart<IIterator>(*this, *m_pOwner, iid, out, /*unknownToo=*/true);
}

HRESULT C3DSection::XIterator::GetCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    ObjectContext context(ObjectContext::eParamCountSimplexes, /*recurse=*/false);
    m_pOwner->GetContext(context);
    *count = static_cast<LONG>(context.m_nResult);
    return status::kOk;
}

HRESULT C3DSection::XIterator::GetHeadPosition(POSITION* position)
{
    if (!position) {
        return status::kBadArgument;
    }
    *position = m_pOwner->EndPatchPosition(/*vertices=*/false, /*head=*/true);
    return status::kOk;
}

HRESULT C3DSection::XIterator::GetTailPosition(POSITION* position)
{
    if (!position) {
        return status::kBadArgument;
    }
    *position = m_pOwner->EndPatchPosition(/*vertices=*/false, /*head=*/false);
    return status::kOk;
}

HRESULT C3DSection::XIterator::GetNext(POSITION* position)
{
    return m_pOwner->StepPatchPosition(position, /*vertices=*/false, /*forward=*/true);
}

HRESULT C3DSection::XIterator::GetPrev(POSITION* position)
{
    return m_pOwner->StepPatchPosition(position, /*vertices=*/false, /*forward=*/false);
}

HRESULT C3DSection::XVtxIterator::QueryInterface(REFIID iid, void** out)
{
    return AnswerPart<IIterator>(*this, *m_pOwner, iid, out, /*unknownToo=*/true);
}

HRESULT C3DSection::XVtxIterator::GetCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = 0;
    return status::kOk;
}

HRESULT C3DSection::XVtxIterator::GetHeadPosition(POSITION* position)
{
    if (!position) {
        return status::kBadArgument;
    }
    m_pOwner->RefreshPatchMeshes();
    *position = m_pOwner->EndPatchPosition(/*vertices=*/true, /*head=*/true);
    return status::kOk;
}

HRESULT C3DSection::XVtxIterator::GetTailPosition(POSITION* position)
{
    if (!position) {
        return status::kBadArgument;
    }
    m_pOwner->RefreshPatchMeshes();
    *position = m_pOwner->EndPatchPosition(/*vertices=*/true, /*head=*/false);
    return status::kOk;
}

HRESULT C3DSection::XVtxIterator::GetNext(POSITION* position)
{
    m_pOwner->RefreshPatchMeshes();
    return m_pOwner->StepPatchPosition(position, /*vertices=*/true, /*forward=*/true);
}

HRESULT C3DSection::XVtxIterator::GetPrev(POSITION* position)
{
    m_pOwner->RefreshPatchMeshes();
    return m_pOwner->StepPatchPosition(position, /*vertices=*/true, /*forward=*/false);
}

HRESULT C3DSection::StepPatchPosition(POSITION* position, bool vertices, bool forward)
{
    if (!position || !*position || GetPatchCount() == 0) {
        return status::kBadArgument;
    }
    const int patch = vertices ? FindPatchOfVertex(*position) : FindPatchOfSimplex(*position);
    if (patch < 0) {
        return status::kBadArgument;
    }
    POSITION next = forward ? (*position)->pNext : (*position)->pPrev;
    // Past the end of one patch the walk goes on in the neighbouring one; empty patches are skipped.
    for (int k = patch + (forward ? 1 : -1); !next && k >= 0 && k < GetPatchCount(); k += forward ? 1 : -1) {
        next = PatchListEnd(*GetPatchMesh(k), vertices, forward);
    }
    *position = next;
    return status::kOk;
}

POSITION C3DSection::PatchListEnd(Mesh& patch, bool vertices, bool head)
{
    if (vertices) {
        return head ? patch.m_listVtx.GetHeadPosition() : patch.m_listVtx.GetTailPosition();
    }
    return head ? patch.GetHeadPosition() : patch.GetTailPosition();
}

POSITION C3DSection::EndPatchPosition(bool vertices, bool head)
{
    const int count = GetPatchCount();
    for (int i = 0; i < count; ++i) {
        if (POSITION end = PatchListEnd(*GetPatchMesh(head ? i : count - 1 - i), vertices, head)) {
            return end;
        }
    }
    return nullptr;
}

} // namespace svgeom
