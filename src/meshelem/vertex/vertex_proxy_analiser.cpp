/*
 * Sorts the simplexes that meet at one vertex into chains, in which neighbours share a second
 * vertex. Compile fixes the central vertex, places the starting simplex, then gathers the others
 * from the simplex list and passes them to AddSimplex. That method asks FindGroup for a chain end
 * matching either side of the simplex, then starts a chain, extends one or joins two. The chains
 * are heap lists held in m_listGroups until Clear deletes them. A map of placed simplexes lets
 * Compile skip those already in a chain.
 */
#include "svgeom/meshelem/vertex/vertex_proxy_analiser.h"

#include "svgeom/meshelem/vertex/vertex.h"

#include <vector>

namespace svgeom {

VertexProxyAnaliser::VertexProxyAnaliser(bool bStopAtFirst)
{
    Construct();
    m_bStopAtFirst = bStopAtFirst;
}

VertexProxyAnaliser::~VertexProxyAnaliser()
{
    Clear();
}

void VertexProxyAnaliser::Construct()
{
    m_pVertex = nullptr;
    m_pSimplexes = nullptr;
    m_pContext = nullptr;
    m_pfnCounterpart = nullptr;
    m_bStopAtFirst = false;
}

// Deletes the chains but not the simplexes in them. GetNext moves the position on before the chain
// is deleted.
void VertexProxyAnaliser::Clear()
{
    for (POSITION p = m_listGroups.GetHeadPosition(); p;) {
        SimplexList* group = m_listGroups.GetNext(p);
        group->RemoveAll();
        delete group;
    }
    m_listGroups.RemoveAll();
}

Vertex* VertexProxyAnaliser::After(const Simplex* s) const
{
    return s->GetVtx(s->GetNextCorner(m_pVertex, true));
}

Vertex* VertexProxyAnaliser::Before(const Simplex* s) const
{
    return s->GetVtx(s->GetNextCorner(m_pVertex, false));
}

void VertexProxyAnaliser::GetProxyVertices(const Simplex* s, Vertex** const out) const
{
    out[0] = After(s);
    out[1] = Before(s);
}

// Bars a simplex from a chain that already holds its counterpart, even if the ends match. Without
// a callback no chain is barred.
bool VertexProxyAnaliser::IsCounterpartGroup(SimplexList* g, Simplex* s) const
{
    if (!m_pfnCounterpart) {
        return false;
    }
    Simplex* counterpart = m_pfnCounterpart(s, m_pContext);
    return counterpart && g->Find(counterpart);
}

// The open ends of a chain are the vertex after its head and the vertex before its tail. The first
// chain with a matching end wins, its head being tried first. Without a match bAtHead is left
// unset, so callers initialise it.
POSITION VertexProxyAnaliser::FindGroup(Simplex* s, BYTE side, bool& bAtHead)
{
    Vertex* a = side == kSideAfter ? After(s) : Before(s);
    for (POSITION p = m_listGroups.GetHeadPosition(); p; m_listGroups.GetNext(p)) {
        SimplexList* group = m_listGroups.GetAt(p);
        // The check for an empty chain comes first, because the head and tail read below must
        // exist.
        if (group->IsEmpty() || IsCounterpartGroup(group, s)) {
            continue;
        }
        if (After(group->GetHead()) == a) {
            bAtHead = true;
            return p;
        }
        if (Before(group->GetTail()) == a) {
            bAtHead = false;
            return p;
        }
    }
    return nullptr;
}

void VertexProxyAnaliser::AddToGroup(SimplexList* g, Simplex* s, bool bAtHead)
{
    g->Add(s, bAtHead);
    m_mapPlaced[s] = nullptr;
}

void VertexProxyAnaliser::MoveMembers(SimplexList& from, SimplexList& to, bool bAtHead)
{
    std::vector<Simplex*> members;
    for (POSITION p = from.GetHeadPosition(); p;) {
        members.push_back(from.GetNext(p));
    }
    // Prepending runs backwards to keep the members in order. Moving A, B to the head of C, D adds
    // B, then A, and gives A, B, C, D. The emptied list is left for the caller to delete.
    if (bAtHead) {
        for (auto it = members.rbegin(); it != members.rend(); ++it) {
            to.AddHead(*it);
        }
    } else {
        for (Simplex* s : members) {
            to.AddTail(s);
        }
    }
    from.RemoveAll();
}

// Say s has P after and Q before the vertex, one chain ends in P and another starts with Q. Then s
// goes to the tail of the first, the second's members follow it, and the emptied second list is
// deleted.
bool VertexProxyAnaliser::AddSimplex(Simplex* s)
{
    bool head0 = false;
    bool head1 = false;
    POSITION g0 = FindGroup(s, kSideAfter, head0);
    POSITION g1 = FindGroup(s, kSideBefore, head1);
    if (!g0 && !g1) {
        auto* group = new SimplexList();
        AddToGroup(group, s, false);
        m_listGroups.AddTail(group);
        return false;
    }
    if (g0 && g1) {
        SimplexList* first = m_listGroups.GetAt(g0);
        AddToGroup(first, s, head0);
        // When both sides match the same chain, s is added once and nothing is merged. Merging
        // would delete the chain just extended.
        if (g1 != g0) {
            SimplexList* second = m_listGroups.GetAt(g1);
            MoveMembers(*second, *first, head0);
            m_listGroups.RemoveAt(g1);
            delete second;
        }
        return m_bStopAtFirst && g0 == m_listGroups.GetHeadPosition();
    }
    const bool atHead = g0 ? head0 : head1;
    AddToGroup(m_listGroups.GetAt(g0 ? g0 : g1), s, atHead);
    return false;
}

void VertexProxyAnaliser::ListVertexProxy(SimplexList& out) const
{
    if (!m_pSimplexes) {
        return;
    }
    for (POSITION p = m_pSimplexes->GetHeadPosition(); p;) {
        Simplex* s = m_pSimplexes->GetNext(p);
        for (int i = 0; i < 3; ++i) {
            if (s && s->GetVtx(i) == m_pVertex) {
                out.AddTail(s);
                // Leaves the corner loop, so a simplex is listed once at most.
                break;
            }
        }
    }
}

// Without a simplex list only s itself is placed. A true result from AddSimplex, possible only
// with m_bStopAtFirst, ends the work early and leaves the remaining simplexes unplaced.
void VertexProxyAnaliser::Compile(Simplex* s, BYTE corner)
{
    m_pVertex = s->GetVtx(corner);
    if (AddSimplex(s)) {
        return;
    }
    SimplexList around;
    ListVertexProxy(around);
    for (POSITION p = around.GetHeadPosition(); p;) {
        Simplex* next = around.GetNext(p);
        if (next == s || m_mapPlaced.count(next)) {
            continue;
        }
        if (AddSimplex(next)) {
            break;
        }
    }
    around.RemoveAll();
}

} // namespace svgeom
