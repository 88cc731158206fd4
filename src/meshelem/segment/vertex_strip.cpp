/*
 * Builds, clears and walks a strip held as two lists: the edges in the strip itself and their
 * vertices, the connectors, in m_listConn. Some builders fill both lists and others add edges
 * alone, so GetBoundingBox calls UpdateState when it finds no connectors. Side and position data
 * sit in the VertexSegment layer that an edge may carry, and the walks over these layers stop at
 * the first edge without one. Clear destroys edges and vertices according to its flags.
 */
#include "svgeom/meshelem/segment/vertex_strip.h"

#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

#include <unordered_set>
#include <vector>

namespace svgeom {

POSITION VertexStrip::AddElem(VertexSegmentBase* e, bool)
{
    return e ? Strip::AddElem(e, true) : nullptr;
}

POSITION VertexStrip::AddElemOriented(VertexSegmentBase* e, bool bTail)
{
    if (!e) {
        return nullptr;
    }
    if (!IsEmpty()) {
        VertexSegmentBase* end = bTail ? GetTail() : GetHead();
        if (end == e) {
            return nullptr;
        }
        // At the tail the new edge must start where the strip ends: after A-B, an edge C-B is
        // turned into B-C. At the head it must end where the strip starts.
        const bool turn = bTail ? end->GetQ() != e->GetP() : end->GetP() != e->GetQ();
        if (turn) {
            e->Reverse(true);
        }
    }
    return Strip::AddElem(e, bTail);
}

POSITION VertexStrip::AddSegment(VertexSegmentBase* e)
{
    if (!e) {
        return nullptr;
    }
    POSITION pos = AddTail(e);
    if (e->GetEx()) {
        VertexSegment::SetStripPosn(e, pos);
    }
    return pos;
}

void VertexStrip::SetSegmentAt(POSITION pos, VertexSegmentBase* e)
{
    SetAt(pos, e);
    if (e && e->GetEx()) {
        VertexSegment::SetStripPosn(e, pos);
    }
}

void VertexStrip::AddPoint(const SMat& p)
{
    auto* v = new Vertex(p);
    // The new edge needs the old last connector, so it is made before v joins the list. The first
    // point yields a connector and no edge.
    if (!m_listConn.IsEmpty()) {
        AddTail(new VertexSegmentBase(m_listConn.GetTail(), v));
    }
    m_listConn.AddTail(v);
}

void VertexStrip::CopyPointStrip(const CArray<SMat>& pts)
{
    if (pts.size() < 2) {
        return;
    }
    Vertex* previous = nullptr;
    for (const SMat& p : pts) {
        auto* v = new Vertex(p);
        if (previous) {
            AddTail(new VertexSegmentBase(previous, v));
        }
        previous = v;
    }
    UpdateState(true);
}

void VertexStrip::CopyArray(const CTypedPtrArray<CObArray, VertexSegmentBase*>& arr)
{
    RemoveAll();
    const int n = static_cast<int>(arr.GetSize());
    if (n == 0) {
        return;
    }
    Vertex* link = nullptr;
    if (n >= 2) {
        const VertexSegmentBase* first = arr.GetAt(0);
        const VertexSegmentBase* second = arr.GetAt(1);
        // The strip must begin at the end of the first edge that the second does not touch. For
        // B-A followed by B-C, P is shared, link becomes A, and the first copy is turned into A-B.
        const bool pIsShared = first->GetP() == second->GetP() || first->GetP() == second->GetQ();
        link = pIsShared ? first->GetQ() : first->GetP();
    }
    for (int i = 0; i < n; ++i) {
        auto* copy = new VertexSegmentBase(arr.GetAt(i)->GetP(), arr.GetAt(i)->GetQ());
        // A single edge leaves link null and keeps its direction. After the first copy, link is
        // the end of the latest one. Only copies are turned, though they share their vertices with
        // the source edges.
        if (link && copy->GetP() != link) {
            copy->Reverse(true);
        }
        link = copy->GetQ();
        AddTail(copy);
    }
}

void VertexStrip::CopyTo(SampledLine* sl) const
{
    if (!sl) {
        return;
    }
    sl->SetPointCount(GetConnectorCount());
    int i = 0;
    for (POSITION p = m_listConn.GetHeadPosition(); p; ++i) {
        sl->SetPoint(i, m_listConn.GetNext(p)->GetPoint());
    }
}

namespace {

/// The list's entries, each once, in list order; empty entries left out.
template <typename T>
std::vector<T*> DistinctEntries(const TWPtrList<T>& list)
{
    std::vector<T*> entries;
    std::unordered_set<T*> seen;
    for (POSITION p = list.GetHeadPosition(); p;) {
        T* entry = list.GetNext(p);
        if (entry && seen.insert(entry).second) {
            entries.push_back(entry);
        }
    }
    return entries;
}

} // namespace

void VertexStrip::Clear(bool bSegments, bool bVertexes, bool bRelease)
{
    // An edge or vertex may be listed twice (a closed strip's first vertex, say): it is destroyed
    // once, and only after both lists have been read.
    const std::vector<VertexSegmentBase*> edges =
        bSegments ? DistinctEntries(*this) : std::vector<VertexSegmentBase*>();
    const std::vector<Vertex*> vertices = bVertexes ? DistinctEntries(m_listConn) : std::vector<Vertex*>();
    RemoveAll();
    for (VertexSegmentBase* e : edges) {
        delete e;
    }
    for (Vertex* v : vertices) {
        // Release gives back one reference, the counterpart of AddRef in GetVertices, while delete
        // destroys the vertex whoever else refers to it.
        if (bRelease) {
            v->Release();
        } else {
            delete v;
        }
    }
}

void VertexStrip::ClearAll()
{
    Clear(true, true, false);
}

template <typename Fn>
void VertexStrip::ForEachLayer(Fn&& fn) const
{
    for (POSITION p = GetHeadPosition(); p;) {
        VertexSegmentBase* e = GetNext(p);
        VertexSegment* layer = e ? e->GetEx() : nullptr;
        if (!layer) {
            return;
        }
        fn(e, layer);
    }
}

void VertexStrip::ClearPositions(bool, bool bStrip)
{
    if (bStrip) {
        ForEachLayer([](VertexSegmentBase* e, VertexSegment*) { VertexSegment::SetStripPosn(e, nullptr); });
    }
}

void VertexStrip::ClearSides()
{
    ForEachLayer([](VertexSegmentBase*, VertexSegment* layer) { layer->SetSides(nullptr, nullptr); });
}

void VertexStrip::ReverseSegments()
{
    for (POSITION p = GetHeadPosition(); p;) {
        if (VertexSegmentBase* e = GetNext(p)) {
            e->Reverse(true);
        }
    }
}

void VertexStrip::SwapVertices()
{
    for (POSITION p = m_listConn.GetHeadPosition(); p; m_listConn.GetNext(p)) {
        if (Vertex* twin = m_listConn.GetAt(p) ? m_listConn.GetAt(p)->GetTwin() : nullptr) {
            m_listConn.SetAt(p, twin);
        }
    }
}

void VertexStrip::MakePositive(const SimplexEx* x, bool bFirst, POSITION from, POSITION to)
{
    // Null bounds stand for head and tail, and both bounds are included. The walk does not wrap:
    // if to lies before from, it runs on to the tail.
    POSITION p = from ? from : GetHeadPosition();
    POSITION last = to ? to : GetTailPosition();
    while (p) {
        const POSITION current = p;
        VertexSegment* layer = GetNext(p)->GetEx();
        if (!layer) {
            return;
        }
        layer->MakePositive(x ? x->GetSimplex() : nullptr, bFirst);
        if (current == last) {
            return;
        }
    }
}

Vertex* VertexStrip::GetEndVtx(bool bFirst) const
{
    // Ends marked through SetEnds take precedence over the connector list. They name edges, so the
    // outer vertex is taken: P of the first or Q of the last.
    if (POSITION end = m_posEnds[bFirst ? 0 : 1]) {
        const VertexSegmentBase* e = GetAt(end);
        return bFirst ? e->GetP() : e->GetQ();
    }
    if (m_listConn.IsEmpty()) {
        return nullptr;
    }
    return bFirst ? m_listConn.GetHead() : m_listConn.GetTail();
}

void VertexStrip::SetEnds(POSITION first, POSITION last)
{
    m_posEnds[0] = first;
    m_posEnds[1] = last;
}

VertexSegmentBase* VertexStrip::FindSegmEndPos(POSITION pos, bool b)
{
    return pos ? FindSegmEnd(m_listConn.GetAt(pos), b) : nullptr;
}

VertexSegmentBase* VertexStrip::GetNextCyclic(POSITION& pos) const
{
    return TWPtrList<VertexSegmentBase>::GetNextCyclic(pos);
}

VertexSegmentBase* VertexStrip::GetNextCyclic(POSITION& pos, bool bFwd) const
{
    return bFwd ? GetNextCyclic(pos) : GetPrevCyclic(pos);
}

VertexSegmentBase* VertexStrip::GetPrevCyclic(POSITION& pos) const
{
    if (!pos) {
        return nullptr;
    }
    // GetPrev returns the entry at pos and moves pos back, to null from the head. Resetting it to
    // the tail means a loop on pos does not end by itself, so the caller must count or compare.
    VertexSegmentBase* e = GetPrev(pos);
    if (!pos) {
        pos = GetTailPosition();
    }
    return e;
}

bool VertexStrip::GetPoint(POSITION pos, SMat& out) const
{
    const Vertex* v = m_listConn.GetAt(pos);
    if (!v) {
        return false;
    }
    out = v->GetPoint();
    return true;
}

void VertexStrip::GetVertices(CPtrArray* arr) const
{
    if (!arr) {
        return;
    }
    arr->SetSize(GetConnectorCount());
    int i = 0;
    for (POSITION p = m_listConn.GetHeadPosition(); p;) {
        Vertex* v = m_listConn.GetNext(p);
        if (v) {
            // One reference is added per stored vertex, which whoever takes the array has to
            // release. Empty connectors keep their place, so indexes match the list.
            v->AddRef();
        }
        arr->SetAt(i++, v);
    }
}

void VertexStrip::GetBoundingBox(Box& box)
{
    if (IsEmpty()) {
        return;
    }
    // The box is grown from the connectors, which may be absent although there are edges. It is
    // not reset first.
    if (m_listConn.IsEmpty()) {
        UpdateState(false);
    }
    for (POSITION p = m_listConn.GetHeadPosition(); p;) {
        box.Include(m_listConn.GetNext(p)->GetPoint());
    }
}

bool VertexStrip::IsEdge() const
{
    for (POSITION p = GetHeadPosition(); p;) {
        const VertexSegmentBase* e = GetNext(p);
        const VertexSegment* layer = e ? e->GetEx() : nullptr;
        // One edge that is internal or has no layer decides against the whole strip. An empty
        // strip passes, and IsInternal also answers true for it; that method otherwise looks at
        // the head alone.
        if (!layer || layer->IsInternal()) {
            return false;
        }
    }
    return true;
}

bool VertexStrip::IsInternal() const
{
    if (IsEmpty()) {
        return true;
    }
    const VertexSegment* layer = GetHead() ? GetHead()->GetEx() : nullptr;
    return layer && layer->IsInternal();
}

} // namespace svgeom
