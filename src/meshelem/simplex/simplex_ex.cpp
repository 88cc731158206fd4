/*
 * Manages the topological layer of a triangle, which adds side segments, a cached face normal,
 * flags and a further extension object. Layer and triangle point at each other: the triangle
 * deletes its layer, whereas a layer that goes first merely unlinks itself and leaves the triangle
 * alive. Side segments are held as plain pointers, and changes to them have to be matched in the
 * segments, which know their triangles.
 */
#include "svgeom/meshelem/simplex/simplex_ex.h"

#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/tw_bit_array.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

SimplexEx::SimplexEx() : SimplexEx(new Simplex(), false) {}

SimplexEx::SimplexEx(bool) : SimplexEx() {}

SimplexEx::SimplexEx(Vertex* a, Vertex* b, Vertex* c) : SimplexEx(new Simplex(a, b, c), false) {}

// Takes the corners and normal indices of src into a new triangle. Sides and the stored normal are
// not copied.
SimplexEx::SimplexEx(const SimplexEx* src) : SimplexEx()
{
    if (src) {
        m_pSimplex->Copy(src->m_pSimplex);
    }
}

SimplexEx::SimplexEx(Simplex* s, bool)
{
    m_pSimplex = s;
    if (s) {
        s->AttachEx(this);
    }
}

SimplexEx::~SimplexEx()
{
    if (m_pExLayer) {
        m_pExLayer->Release();
    }
    // A layer destroyed on its own leaves no dangling link in its simplex.
    if (m_pSimplex && m_pSimplex->GetEx() == this) {
        m_pSimplex->DetachEx();
    }
}

// Returns the existing layer if there is one, so a triangle never gets a second layer here.
SimplexEx* SimplexEx::Upgrade(Simplex* s)
{
    if (!s) {
        return nullptr;
    }
    if (SimplexEx* layer = s->GetEx()) {
        return layer;
    }
    return new SimplexEx(s, false);
}

SimplexEx* SimplexEx::GetEx(const Simplex* s)
{
    return s ? s->GetEx() : nullptr;
}

void SimplexEx::SetPosition(Simplex* s, POSITION pos)
{
    if (SimplexEx* layer = GetEx(s)) {
        layer->m_pos = pos;
    }
}

void SimplexEx::Construct()
{
    m_pSimplex = nullptr;
    m_pSide[0] = m_pSide[1] = m_pSide[2] = nullptr;
    m_pos = nullptr;
    m_dwData = 0;
    m_pNormal.reset();
    // Goes through SetExLayer so that an object still held is released, not just forgotten.
    SetExLayer(nullptr);
    m_btFlags = 0;
}

void SimplexEx::CreateAttributes()
{
    m_pSimplex->CreateAttributes();
    CreateAttributesNoBase();
}

// The corners must be set beforehand, since the new segments take their ends from them: side 2
// runs from corner 2 to corner 0. Side 0 stands for all three, so a layer that has it is left
// unchanged.
void SimplexEx::CreateAttributesNoBase()
{
    if (m_pSide[0]) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        m_pSide[i] = new VertexSegment(m_pSimplex->Vtx(i), m_pSimplex->Vtx(Z(i + 1)));
    }
    UpdateSides();
}

SimplexEx* SimplexEx::CreateReplica()
{
    auto* replica = new SimplexEx();
    // Gives the replica its own vertices, which CopyVal needs as targets for the values.
    replica->CreateAttributes();
    replica->m_pSimplex->CopyVal(m_pSimplex);
    return replica;
}

bool SimplexEx::IsValidMin() const
{
    return m_pSimplex && m_pSimplex->GetEx() == this;
}

// Removes the layer but keeps its triangle. With m_pSimplex cleared, the destructor has no link
// left to undo, and the caller must not use the layer afterwards.
void SimplexEx::Delete()
{
    Detach();
    if (m_pSimplex && m_pSimplex->GetEx() == this) {
        m_pSimplex->DetachEx();
    }
    m_pSimplex = nullptr;
    delete this;
}

void SimplexEx::ClearExLayer()
{
    m_pSide[0] = m_pSide[1] = m_pSide[2] = nullptr;
    SetExLayer(nullptr);
}

// Forgets o without releasing it, unlike SetExLayer(nullptr). If another object is held, nothing
// happens.
void SimplexEx::DetachExLayer(ObjectEx* o)
{
    if (m_pExLayer == o) {
        m_pExLayer = nullptr;
    }
}

void SimplexEx::SetExLayer(ObjectEx* o)
{
    // Setting the object already held must not release it, as it stays in use.
    if (m_pExLayer && m_pExLayer != o) {
        m_pExLayer->Release();
    }
    m_pExLayer = o;
}

bool SimplexEx::GetFlag(BYTE f) const
{
    return TWBitArray::GetFlagByte(m_btFlags, f);
}

void SimplexEx::SetFlag(BYTE f, bool v)
{
    TWBitArray::SetFlagByte(m_btFlags, f, v);
}

void SimplexEx::Reset()
{
    m_pSimplex->Reset();
}

void SimplexEx::Reset(EInitStatus st)
{
    if (st < eInitStatusNormals) {
        Reset();
    } else if (st == eInitStatusNormals && m_pNormal) {
        // A zero normal counts as not stored, so the next request computes it afresh while the
        // memory is kept.
        m_pNormal[0] = m_pNormal[1] = m_pNormal[2] = 0.0;
    }
}

Vertex*& SimplexEx::Vtx(int i)
{
    return m_pSimplex->Vtx(i);
}

// Takes over the side pointers without telling the segments about this triangle. The caller has to
// do that next, as Copy does with UpdateSides and Divide by rewiring the sides itself.
void SimplexEx::CopyNoSideUpdate(SimplexEx* src)
{
    if (!src) {
        return;
    }
    Detach();
    m_pSimplex->Copy(src->m_pSimplex);
    for (int i = 0; i < 3; ++i) {
        m_pSide[i] = src->m_pSide[i];
    }
}

void SimplexEx::Copy(SimplexEx* src)
{
    if (!src) {
        return;
    }
    CopyNoSideUpdate(src);
    UpdateSides(src->m_pSimplex);
}

const SMat& SimplexEx::Point(int i) const
{
    return m_pSimplex->Vtx(Z(i))->GetPoint();
}

int SimplexEx::FindCorner(const Vertex* v) const
{
    for (int i = 0; i < 3; ++i) {
        // The test of v keeps a null argument from matching an empty corner.
        if (v && m_pSimplex->GetVtx(i) == v) {
            return i;
        }
    }
    return -1;
}

} // namespace svgeom
