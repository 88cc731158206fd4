// The archive block of a mesh: the vertices in order of first use, then the triangles as
// positions in that table: loading it and its size (`StoreMeshBlock` writes it).

#include "mesh_archive_store.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace svgeom {

namespace {

/// The first file version whose archive holds the mesh block.
constexpr UINT kMeshBlockVersion = 12;
/// The bytes of a normal beyond the first in the storage estimate.
constexpr std::int64_t kFurtherNormalSize = 12;
/// The bytes of each of the two counts.
constexpr std::int64_t kCountSize = 4;
/// Triangles whose corners are this close to collinear are sent for repair.
constexpr double kRepairTolerance = 5.0 * 1e-5;

/// A 32-bit count of records of at least `minRecord` bytes; throws `badCount` when the bytes
/// left could not hold them, before anything is allocated.
std::size_t ReadBoundedCount(CArchive& ar, std::uint64_t minRecord)
{
    std::uint32_t count = 0;
    ar >> count;
    if (count * minRecord > ar.GetBytesLeft()) {
        throw CArchiveException(CArchiveException::badCount, "a mesh block that counts more records than it holds");
    }
    return count;
}

/// What a block read so far owns; it deletes what was not handed to the mesh.
struct LoadedBlock
{
    explicit LoadedBlock(const VertexFormat& format) : m_format(format) {}
    LoadedBlock(const LoadedBlock&) = delete;
    LoadedBlock& operator=(const LoadedBlock&) = delete;
    ~LoadedBlock()
    {
        for (Simplex* s : simplexes) {
            delete s;
        }
        for (Vertex* v : vertices) {
            VertexAdaptor::DeleteVertex(v, m_format);
        }
    }

    const VertexFormat& m_format;
    CArray<Vertex*> vertices;
    std::vector<Simplex*> simplexes;
    /// The vertices read that are not valid; triangles on them are left out.
    std::unordered_set<const Vertex*> invalid;
    bool bNeedsRepair = false;
};

/// Every corner on a valid vertex (none of `invalid`), with a normal index that the vertex has.
bool HasValidCorners(const Simplex& s, const std::unordered_set<const Vertex*>& invalid)
{
    for (int i = 0; i < 3; ++i) {
        const Vertex* v = s.GetVtx(i);
        if ((!invalid.empty() && invalid.count(v)) || (v->GetRank() > 0 && s.GetNormalIndex(i) >= v->GetRank())) {
            return false;
        }
    }
    return true;
}

/// A quick proof that `Simplex::IsValidGeom(tol)` holds: every side at least tol long and every
/// corner angle in [tol, π − tol], that is a sine of at least sin(tol), all with a margin far above
/// rounding. False means only that the full test must decide.
bool IsClearlyValidGeom(const Simplex& s, double tol)
{
    constexpr double kMargin = 1.0 + 1e-6;
    const SMat& a = s.GetVtx(0)->GetPoint();
    const SMat& b = s.GetVtx(1)->GetPoint();
    const SMat& c = s.GetVtx(2)->GetPoint();
    const double ab = a.SquareDist(b);
    const double ac = a.SquareDist(c);
    const double bc = b.SquareDist(c);
    const double minSide = tol * tol * kMargin;
    if (!(ab >= minSide && ac >= minSide && bc >= minSide)) {
        return false;
    }
    // The cross product of two sides is the same at every corner: twice the area.
    const double cross2 = SMat().CrossProd(b - a, c - a).SquareNorm();
    const double sine = std::sin(tol);
    const double bound = sine * sine * kMargin;
    return cross2 >= bound * ab * ac && cross2 >= bound * ab * bc && cross2 >= bound * ac * bc;
}

/// Reads the triangle records, keeping those that the mesh can hold.
void ReadSimplexes(CArchive& ar, LoadedBlock& block)
{
    const std::size_t count = ReadBoundedCount(ar, Simplex::kStorageSize);
    block.simplexes.reserve(count);
    for (std::size_t j = 0; j < count; ++j) {
        auto s = std::make_unique<Simplex>();
        if (!s->Serialize(ar, block.vertices) || !HasValidCorners(*s, block.invalid)) {
            continue;
        }
        if (!IsClearlyValidGeom(*s, kRepairTolerance) && !s->IsValidGeom(kRepairTolerance)) {
            if (!s->IsValidDuplicateVertex(nullptr)) {
                continue;
            }
            block.bNeedsRepair = true;
        }
        block.simplexes.push_back(s.release());
    }
}

/// Asks the geometry-extension module to repair the mesh's degenerate triangles.
void RequestRepair(Mesh& mesh)
{
    QC request(&DMID_GEOMEX);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpMeshExArchive;
    request.m_pArg[0] = &mesh;
    dynaModuleGeom.Execute(request);
}

} // namespace

void Mesh::Serialize(PC& pc, CArchive& ar)
{
    if (pc.GetStage() != eSchema2LateSections) {
        return;
    }
    if (ar.IsStoring()) {
        StoreMeshBlock(*this, ar);
        return;
    }
    if (!pc.HasVersion(kMeshBlockVersion)) {
        return;
    }
    // The block is read aside and only then replaces the mesh, so that a damaged one that throws
    // leaves the mesh as it was.
    LoadedBlock block(m_format);
    const std::size_t vertexCount = ReadBoundedCount(ar, Vertex::kStoredHeadSize);
    block.vertices.reserve(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        Vertex* v = VertexAdaptor::Create(&m_format);
        block.vertices.push_back(v);
        v->Serialize(ar);
        if (!v->IsValid()) {
            block.invalid.insert(v);
        }
    }
    ReadSimplexes(ar, block);

    ClearLists();
    ResetBoundingBox();
    SetModified();
    for (Vertex* v : block.vertices) {
        m_listVtx.AddTail(v);
    }
    block.vertices.clear();
    for (Simplex* s : block.simplexes) {
        AddTail(s);
    }
    block.simplexes.clear();
    if (block.bNeedsRepair) {
        RequestRepair(*this);
    }
}

std::uint32_t Mesh::GetStorageSizeUpperEstim()
{
    if (m_listVtx.IsEmpty()) {
        UpdateState(false, true);
    }
    std::int64_t further = 0;
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        further += m_listVtx.GetNext(pos)->GetRank() - 1;
    }
    const std::int64_t size =
        kCountSize + static_cast<std::int64_t>(Vertex::kStorageSizeOneNormal) * m_listVtx.GetCount() +
        kFurtherNormalSize * further + kCountSize + static_cast<std::int64_t>(Simplex::kStorageSize) * GetCount();
    return static_cast<std::uint32_t>(size);
}

} // namespace svgeom
