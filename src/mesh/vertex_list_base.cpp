/*
 * Keeps an ordered list of vertices, with walks that measure, flag, number, filter and copy them.
 * Duplicate checks and position lookups go through a hash map that is refreshed only on demand: a
 * signature of the list is compared with the one taken when the map was last filled, so code that
 * edits the list directly does not touch the map. `AddRefAll`, `AddTailRef` and `Clear` look after
 * the vertices' references.
 */
#include "svgeom/mesh/vertex_list_base.h"

#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/meshelem/segment/vertex_strip.h"

namespace svgeom {

VertexListBase::MemberSignature VertexListBase::CurrentSignature() const
{
    if (IsEmpty()) {
        return {};
    }
    return {GetCount(), GetChangeStamp(), GetHeadPosition(), GetTailPosition(), GetHead(), GetTail()};
}

void VertexListBase::SyncMembers()
{
    const MemberSignature current = CurrentSignature();
    if (current == m_memberSignature) {
        return;
    }
    m_members.clear();
    m_members.reserve(static_cast<std::size_t>(GetCount()));
    for (POSITION p = GetHeadPosition(); p;) {
        const POSITION at = p;
        // `emplace` keeps the first node of a vertex listed twice, so `FindPosition` gives the
        // earliest.
        m_members.emplace(GetNext(p), at);
    }
    m_memberSignature = current;
}

POSITION VertexListBase::AddVertex(Vertex* v)
{
    SyncMembers();
    // One hash lookup both tests for the vertex and reserves its entry; the null position is
    // replaced once the node exists.
    const auto [entry, added] = m_members.emplace(v, nullptr);
    if (!added) {
        return nullptr;
    }
    entry->second = AddTail(v);
    // `AddTail` has changed the signature; taking it again keeps the next call from rebuilding the
    // whole map.
    m_memberSignature = CurrentSignature();
    return entry->second;
}

POSITION VertexListBase::FindPosition(const Vertex* v)
{
    SyncMembers();
    const auto entry = m_members.find(v);
    return entry == m_members.end() ? nullptr : entry->second;
}

void VertexListBase::AddRefAll()
{
    for (POSITION p = GetHeadPosition(); p;) {
        GetNext(p)->AddRef();
    }
}

void VertexListBase::AddTailRef(VertexListBase* other)
{
    if (!other) {
        return;
    }
    // The vertices gain the reference that this list will hold; `other` keeps its own nodes.
    other->AddRefAll();
    for (POSITION p = other->GetHeadPosition(); p;) {
        AddTail(other->GetNext(p));
    }
}

void VertexListBase::Clear()
{
    for (POSITION p = GetHeadPosition(); p;) {
        if (Vertex* v = GetNext(p)) {
            v->Release();
        }
    }
    RemoveAll();
}

void VertexListBase::Copy(VertexStrip* strip)
{
    if (!strip || strip->GetConnectorCount() == 0) {
        return;
    }
    // The head connector's node is the first that holds it.
    for (POSITION p = strip->FindConnector(strip->GetConnector(0)); p;) {
        AddTail(strip->GetNextConnector(p, true));
    }
}

void VertexListBase::Create(unsigned n)
{
    for (unsigned i = 0; i < n; ++i) {
        AddTail(new Vertex());
    }
}

// The keep flag spares the object once: the first call clears it and the next deletes the list,
// which must therefore come from `new`.
void VertexListBase::Detach()
{
    if (m_bKeep) {
        m_bKeep = 0;
        return;
    }
    delete this;
}

Vertex* VertexListBase::GetAtIndex(unsigned i) const
{
    if (i >= static_cast<unsigned>(GetCount())) {
        return nullptr;
    }
    return GetAt(FindIndex(static_cast<int>(i)));
}

void VertexListBase::ListUnique(Vertex* v, CMapPtrToPtr& seen, bool bAddRef)
{
    TWPtrList<Vertex>::ListUnique(v, seen);
    if (bAddRef && v) {
        v->AddRef();
    }
}

void VertexListBase::MarkListed() const
{
    for (POSITION p = GetHeadPosition(); p;) {
        Vertex* v = GetNext(p);
        // Stops at the first marked vertex, so A, B, C, A ends at the second A. Marks left by an
        // earlier walk would stop it too soon, hence `ClearListedMarks`.
        if (v->GetFlag(Vertex::eFlagListed)) {
            return;
        }
        v->SetFlag(Vertex::eFlagListed, true);
    }
}

void VertexListBase::ClearListedMarks() const
{
    for (POSITION p = GetHeadPosition(); p;) {
        GetNext(p)->SetFlag(Vertex::eFlagListed, false);
    }
}

double VertexListBase::GetMinSegmentLength() const
{
    double shortest = kNoSegmentLength;
    POSITION p = GetHeadPosition();
    // Fewer than two vertices skip the loop and give `kNoSegmentLength`.
    const Vertex* previous = p ? GetNext(p) : nullptr;
    while (p) {
        const Vertex* v = GetNext(p);
        shortest = std::min(shortest, previous->Dist2(v, kSegmentTolerance));
        previous = v;
    }
    return shortest;
}

double VertexListBase::GetAxiPosn() const
{
    return IsEmpty() ? 0.0 : (*GetHead())[2];
}

// Compares each third coordinate with the head's, not with the neighbour's, so small steps cannot
// add up unnoticed. An empty list passes.
bool VertexListBase::IsVertical() const
{
    const double z = GetAxiPosn();
    for (POSITION p = GetHeadPosition(); p;) {
        if (std::abs((*GetNext(p))[2] - z) > Vertex::kTolerance) {
            return false;
        }
    }
    return true;
}

void VertexListBase::SetAll(BYTE c, double value)
{
    if (c >= 3) {
        return;
    }
    for (POSITION p = GetHeadPosition(); p;) {
        (*GetNext(p))[c] = value;
    }
}

void VertexListBase::SetVertexFlags(BYTE flags)
{
    for (POSITION p = GetHeadPosition(); p;) {
        GetNext(p)->SetFlags(flags);
    }
}

void VertexListBase::Remove(Vertex::EFlag f, bool value)
{
    for (POSITION p = GetHeadPosition(); p;) {
        // `p` has moved on before the node is removed, so the walk survives; the vertex itself is
        // not released here.
        const POSITION at = p;
        if (GetNext(p)->GetFlag(f) == value) {
            RemoveAt(at);
        }
    }
}

void VertexListBase::RemoveInvisible(const SMat& dir)
{
    for (POSITION p = GetHeadPosition(); p;) {
        const POSITION at = p;
        if (!GetNext(p)->IsProxyFacing(dir)) {
            RemoveAt(at);
        }
    }
}

void VertexListBase::StoreIndecies(bool bInData)
{
    if (!bInData) {
        UpdateIndexMap();
        return;
    }
    DWORD_PTR index = 0;
    for (POSITION p = GetHeadPosition(); p; ++index) {
        // A vertex listed twice keeps its last index.
        GetNext(p)->SetData(index);
    }
}

void VertexListBase::IncludeInto(BoxEx& box) const
{
    for (POSITION p = GetHeadPosition(); p;) {
        box.Include(GetNext(p)->GetPoint());
    }
}

void VertexListBase::GetPoints(PointSetSV& set) const
{
    for (POSITION p = GetHeadPosition(); p;) {
        set.AddTail(new SMat(GetNext(p)->GetPoint()));
    }
}

} // namespace svgeom
