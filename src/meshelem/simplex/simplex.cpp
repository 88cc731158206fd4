/*
 * Implements the basic triangle: three vertex pointers with a normal index for each, flag bits and
 * an optional extension layer. The triangle refers to its vertices without deleting them, so
 * several triangles can share one, while the layer is deleted along with the triangle. Corner
 * lookups go through FindIdentical and wrap around with ZCorner, so the corner after 2 is 0.
 */
#include "svgeom/meshelem/simplex/simplex.h"

#include "svgeom/foundation/base/tw_bit_array.h"
#include "svgeom/foundation/base/z_group.h"
#include "svgeom/meshelem/element_watch.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

Simplex::Simplex(const Simplex* src)
{
    Copy(src);
}

Simplex::~Simplex()
{
    ElementWatches::NoteDestroyed(this);
    // DetachEx clears m_pEx before the layer is deleted. The layer's destructor then finds no link
    // back to itself and leaves this half-destroyed triangle alone.
    delete DetachEx();
}

const SMat& Simplex::Point(int i) const
{
    return m_pVtx[ZCorner(i)]->GetPoint();
}

// Shares the vertices of src instead of duplicating them. Flags and the extension layer are not
// taken over here, and a null src changes nothing.
void Simplex::Copy(const Simplex* src)
{
    if (!src) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        m_pVtx[i] = src->m_pVtx[i];
        m_btNormalInd[i] = src->m_btNormalInd[i];
    }
}

void Simplex::CopyVal(const Simplex* src)
{
    if (!src) {
        return;
    }
    CopyBase(src);
    for (int i = 0; i < 3; ++i) {
        // Values are written into the vertices this triangle already has. A corner empty on either
        // side is skipped, though its normal index is still copied.
        if (m_pVtx[i] && src->m_pVtx[i]) {
            m_pVtx[i]->ReplicateNoEx(*src->m_pVtx[i]);
        }
        m_btNormalInd[i] = src->m_btNormalInd[i];
    }
}

void Simplex::CreateAttributes()
{
    // Corner 0 stands for all three: once it is set, no vertex is created.
    if (m_pVtx[0]) {
        return;
    }
    for (Vertex*& v : m_pVtx) {
        v = new Vertex;
    }
}

Simplex* Simplex::Replicate()
{
    auto* replica = new Simplex(this);
    replica->SwapVertexes(true, false, nullptr);
    // Set after SwapVertexes, so the replica ends with this triangle's indices whatever that call
    // left in them.
    replica->SetNormalIndecies(m_btNormalInd);
    return replica;
}

Simplex* Simplex::Replicate2()
{
    auto* replica = new Simplex;
    // The vertices must exist before CopyVal, which skips empty corners.
    replica->CreateAttributes();
    replica->CopyVal(this);
    return replica;
}

void Simplex::SetVert(Vertex* a, Vertex* b, Vertex* c)
{
    m_pVtx[0] = a;
    m_pVtx[1] = b;
    m_pVtx[2] = c;
}

// Returns the vertex at i and then steps i, so three calls starting at i = 2 give corners 2, 0 and
// 1. An i out of range gives null and stays as it is.
Vertex* Simplex::GetNextCorn(int& i) const
{
    if (!InRange(i)) {
        return nullptr;
    }
    Vertex* v = m_pVtx[i];
    ZGroup::Increment(3, i);
    return v;
}

Vertex* Simplex::GetPrevCorn(int& i) const
{
    if (!InRange(i)) {
        return nullptr;
    }
    Vertex* v = m_pVtx[i];
    ZGroup::Decrement(3, i);
    return v;
}

// Looks only at the two neighbours of corner i, the next one first: for i = 0 that is corner 1,
// then 2. A vertex at corner i itself gives false, and i changes only on success.
bool Simplex::AdvanceCornIndex(const Vertex* v, int& i) const
{
    if (!v || !InRange(i)) {
        return false;
    }
    for (const int step : {1, -1}) {
        const int corner = ZCorner(i + step);
        if (m_pVtx[corner] == v) {
            i = corner;
            return true;
        }
    }
    return false;
}

Vertex* Simplex::GetVertex(const Vertex* v, bool bNext) const
{
    const int corner = FindIdentical(v);
    return corner < 0 ? nullptr : m_pVtx[ZCorner(corner + (bNext ? 1 : -1))];
}

VertexEx* Simplex::GetVertexEx(const Vertex* v, bool bNext) const
{
    const Vertex* neighbour = GetVertex(v, bNext);
    return neighbour ? neighbour->GetExLayer() : nullptr;
}

// A vertex that is not in the triangle gives 0, so a result of 0 does not prove that v was found.
int Simplex::GetNextCorner(const Vertex* v, bool bNext) const
{
    const int corner = FindIdentical(v);
    return corner < 0 ? 0 : ZCorner(corner + (bNext ? 1 : -1));
}

Vertex* Simplex::GetThirdVertex(const Vertex* a, const Vertex* b) const
{
    return a && b ? GetApex(a, b) : nullptr;
}

// Returns the first corner that is neither a nor b, without checking that these two belong to the
// triangle. Null comes back when no such corner is left or when that corner is empty.
Vertex* Simplex::GetApex(const Vertex* a, const Vertex* b) const
{
    for (Vertex* v : m_pVtx) {
        if (v != a && v != b) {
            return v;
        }
    }
    return nullptr;
}

void Simplex::GetOppositeVertexPoint(WORD side, SMat& out) const
{
    if (const Vertex* v = GetOppisiteVertex(side)) {
        v->GetPoint(out);
    }
}

void Simplex::GetVertexPoint(WORD i, SMat& out) const
{
    GetCorn(i, out);
}

void Simplex::GetCorn(int i, SMat& out) const
{
    if (const Vertex* v = GetVtx(i)) {
        v->GetPoint(out);
    }
}

int Simplex::ReplaceVtx(const Vertex* old, Vertex* replacement)
{
    const int corner = FindIdentical(old);
    if (corner >= 0) {
        m_pVtx[corner] = replacement;
    }
    return corner;
}

void Simplex::SetVertexData(DWORD_PTR data)
{
    for (Vertex* v : m_pVtx) {
        if (v) {
            v->SetData(data);
        }
    }
}

void Simplex::SetVertexFlags(BYTE flags)
{
    for (Vertex* v : m_pVtx) {
        if (v) {
            v->SetFlags(flags);
        }
    }
}

void Simplex::SwapOrientation()
{
    // Exchanging two corners reverses the winding, (0, 1, 2) becoming (0, 2, 1). The normal
    // indices must move with their vertices, or corners would pick up each other's normals.
    std::swap(m_pVtx[1], m_pVtx[2]);
    std::swap(m_btNormalInd[1], m_btNormalInd[2]);
}

bool Simplex::GetFlag(EFlag f) const
{
    return TWBitArray::GetFlagByte(m_btFlags, f);
}

void Simplex::SetFlag(EFlag f, bool value)
{
    TWBitArray::SetFlagByte(m_btFlags, f, value);
}

// Hands the layer to the caller, who then has to delete it or attach it elsewhere.
SimplexEx* Simplex::DetachEx()
{
    SimplexEx* layer = m_pEx;
    m_pEx = nullptr;
    return layer;
}

} // namespace svgeom
