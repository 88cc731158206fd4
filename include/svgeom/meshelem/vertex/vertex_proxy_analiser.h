#pragma once
/// Sorts the triangles around one vertex into groups, each a chain of triangles joined across the
/// edges through that vertex, so that a caller can tell how many separate sheets of surface meet
/// there. In a group s1 … sn, before(sk) = after(sk+1), where after(s) is the vertex that follows
/// the analysed vertex in s and before(s) the one that precedes it.

#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/platform/types.h"
#include "svgeom/meshelem/simplex/simplex_list.h"

namespace svgeom {

class Vertex;

class VertexProxyAnaliser
{
public:
    /// The counterpart of a simplex (its twin across a seam, say), or null.
    using CounterpartFn = Simplex* (*)(Simplex*, void*);
    /// `FindGroup`'s side: the group that s extends at its tail, or at its head.
    static constexpr BYTE kSideAfter = 0;
    static constexpr BYTE kSideBefore = 1;

    VertexProxyAnaliser() { Construct(); }
    explicit VertexProxyAnaliser(bool bStopAtFirst);
    VertexProxyAnaliser(const VertexProxyAnaliser&) = delete;
    VertexProxyAnaliser& operator=(const VertexProxyAnaliser&) = delete;
    ~VertexProxyAnaliser();

    /// No vertex, simplexes, context or counterpart function; no early stop.
    void Construct();
    /// Destroys the groups; the placed simplexes stay recorded.
    void Clear();
    /// out[0] = after(s), out[1] = before(s).
    void GetProxyVertices(const Simplex* s, Vertex** const out) const;
    /// g holds s's counterpart; false without a counterpart function or counterpart.
    bool IsCounterpartGroup(SimplexList* g, Simplex* s) const;
    /// The first group that s continues across the given side, and whether at its head.
    POSITION FindGroup(Simplex* s, BYTE side, bool& bAtHead);
    void AddToGroup(SimplexList* g, Simplex* s, bool bAtHead);
    /// Places s, merging the groups it bridges; true when the early stop is reached.
    bool AddSimplex(Simplex* s);
    /// Appends every simplex of the searched list that has the vertex as a corner.
    void ListVertexProxy(SimplexList& out) const;
    /// Groups the simplexes around s's vertex at corner, starting from s.
    void Compile(Simplex* s, BYTE corner);

    int GetGroupCount() const { return m_listGroups.GetCount(); }
    TWPtrListBase2<SimplexList>& GetGroups() { return m_listGroups; }

    Vertex* m_pVertex = nullptr;
    SimplexList* m_pSimplexes = nullptr;
    TWPtrListBase2<SimplexList> m_listGroups;
    bool m_bStopAtFirst = false;
    void* m_pContext = nullptr;
    CounterpartFn m_pfnCounterpart = nullptr;
    CMapPtrToPtr m_mapPlaced;

private:
    Vertex* After(const Simplex* s) const;
    Vertex* Before(const Simplex* s) const;
    /// Moves the members of from into to, before the present ones when bAtHead.
    static void MoveMembers(SimplexList& from, SimplexList& to, bool bAtHead);
};

} // namespace svgeom
