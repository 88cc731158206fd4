// Saving one attribute of every element of a mesh, and writing it back.

#include "svgeom/mesh/mesh_snapshot.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

namespace svgeom {

namespace {

/// One bit of `m_saved` per buffer.
enum ESaved : std::uint32_t
{
    eSavedVtxData = 1U << 0,
    eSavedVtxColor = 1U << 1,
    eSavedSimplexExData = 1U << 2,
    eSavedSimplexExFlags = 1U << 3,
    eSavedSimplexFlags = 1U << 4,
    eSavedSegmPos = 1U << 5,
    eSavedSegmTwin = 1U << 6,
    eSavedSimplexPos = 1U << 7,
    eSavedVtxState = 1U << 8,
    eSavedVtxFlags = 1U << 9,
    eSavedSegmFlags = 1U << 10,
};

/// The attributes that `Push(kind, mask, bClear)` visits, in order.
constexpr MeshState::EAttribute kMaskAttributes[] = {
    MeshState::eAttrData,         MeshState::eAttrPosition, MeshState::eAttrTwin,  MeshState::eAttrFlags,
    MeshState::eAttrSimplexFlags, MeshState::eAttrGeometry, MeshState::eAttrColor,
};

/// Calls f on every listed element until it answers false.
template <typename List, typename F>
void ForEach(const List& list, F&& f)
{
    for (POSITION p = list.GetHeadPosition(); p;) {
        if (!f(list.GetNext(p))) {
            return;
        }
    }
}

/// Calls f(element, i) for the first `count` listed elements, stopping early when f answers false.
template <typename List, typename F>
void ForEachIndexed(const List& list, std::size_t count, F&& f)
{
    std::size_t i = 0;
    for (POSITION p = list.GetHeadPosition(); p && i < count;) {
        if (!f(list.GetNext(p), i)) {
            return;
        }
        ++i;
    }
}

} // namespace

MeshState::MeshState(Mesh* m, bool bPopOnDestroy)
{
    Construct();
    m_pMesh = m;
    m_bPopOnDestroy = bPopOnDestroy;
}

MeshState::~MeshState()
{
    if (m_bPopOnDestroy) {
        Pop();
    }
}

void MeshState::Construct()
{
    m_pMesh = nullptr;
    m_bPopOnDestroy = false;
    m_saved = 0;
}

void MeshState::Push(BYTE kind, EAttribute a, bool bClear)
{
    if (!m_pMesh) {
        return;
    }
    switch (kind) {
    case kKindVertices:
        PushVertices(a, bClear);
        break;
    case kKindSegments:
        PushSegments(a, bClear);
        break;
    case kKindSimplexes:
        PushSimplexes(a, bClear);
        break;
    default:
        break;
    }
}

void MeshState::Push(BYTE kind, DWORD mask, bool bClear)
{
    for (const EAttribute a : kMaskAttributes) {
        if (mask & (DWORD{1} << a)) {
            Push(kind, a, bClear);
        }
    }
}

void MeshState::Push(Mesh* m, bool bClear)
{
    if (!m) {
        return;
    }
    m_pMesh = m;
    Push(kKindVertices, eAttrData, bClear);
}

void MeshState::Push(BYTE kind, Mesh* m)
{
    if (kind == kKindVertices) {
        Push(m, false);
    } else if (kind == kKindSimplexes && m) {
        m_pMesh = m;
        Push(kKindSimplexes, eAttrData, false);
    }
}

void MeshState::PushVertices(EAttribute a, bool bClear)
{
    const VertexListBase& list = m_pMesh->m_listVtx;
    if (list.IsEmpty() && !m_pMesh->IsEmpty()) {
        return; // the list is not built
    }
    const auto keep = [](const Vertex* v) { return v != nullptr; };
    switch (a) {
    case eAttrData:
        m_pVtxData.clear();
        ForEach(list, [&](Vertex* v) {
            if (!keep(v)) {
                return false;
            }
            m_pVtxData.push_back(v->GetData());
            if (bClear) {
                v->SetData(0);
            }
            return true;
        });
        m_saved |= eSavedVtxData;
        break;
    case eAttrFlags:
        m_pVtxFlags.clear();
        ForEach(list, [&](Vertex* v) {
            if (!keep(v)) {
                return false;
            }
            m_pVtxFlags.push_back(v->GetFlags());
            if (bClear) {
                v->SetFlags(0);
            }
            return true;
        });
        m_saved |= eSavedVtxFlags;
        break;
    case eAttrGeometry:
        PushVertexGeometry();
        break;
    case eAttrColor:
        if (!m_pMesh->GetFormat().IsColor()) {
            return;
        }
        m_pVtxColor.clear();
        ForEach(list, [&](Vertex* v) {
            VertexDword* c = v ? VertexDword::FromVertex(v) : nullptr;
            if (!c) {
                return false;
            }
            std::uint32_t packed = 0;
            for (int k = 0; k < 4; ++k) {
                packed |= std::uint32_t{c->m_color[k]} << (8 * k);
            }
            m_pVtxColor.push_back(packed);
            if (bClear) {
                c->SetColor(0, 0, 0, 0);
            }
            return true;
        });
        m_saved |= eSavedVtxColor;
        break;
    default:
        break;
    }
}

void MeshState::PushVertexGeometry()
{
    const VertexListBase& list = m_pMesh->m_listVtx;
    std::size_t size = 0;
    m_vtxStateSizes.clear();
    ForEach(list, [&](const Vertex* v) {
        if (v) {
            m_vtxStateSizes.push_back(v->PushState(0, nullptr));
            size += m_vtxStateSizes.back();
        }
        return v != nullptr;
    });
    m_pVtxState.assign(size, 0.0);
    std::size_t at = 0;
    ForEach(list, [&](const Vertex* v) {
        if (v) {
            at += v->PushState(0, m_pVtxState.data() + at);
        }
        return v != nullptr;
    });
    m_saved |= eSavedVtxState;
}

void MeshState::PushSegments(EAttribute a, bool bClear)
{
    const SegmentList& list = m_pMesh->m_listSegm;
    if (list.IsEmpty()) {
        return;
    }
    switch (a) {
    case eAttrPosition:
        // An edge without a topological layer keeps an entry of its own, so that the entries stay
        // in step with the list.
        m_pSegmPos.clear();
        ForEach(list, [&](VertexSegmentBase* e) {
            VertexSegment* x = e->GetEx();
            m_pSegmPos.push_back(x ? x->GetListPosn() : nullptr);
            if (x && bClear) {
                x->SetListPosn(nullptr);
            }
            return true;
        });
        m_saved |= eSavedSegmPos;
        break;
    case eAttrTwin:
        m_pSegmTwin.clear();
        ForEach(list, [&](VertexSegmentBase* e) {
            if (VertexSegment* x = e->GetEx()) {
                m_pSegmTwin.push_back(x->GetData(eObjDataLinked));
                if (bClear) {
                    x->SetData(0, eObjDataLinked);
                }
            }
            return true;
        });
        m_saved |= eSavedSegmTwin;
        break;
    case eAttrFlags:
        m_pSegmFlags.clear();
        ForEach(list, [&](VertexSegmentBase* e) {
            m_pSegmFlags.push_back(e->GetFlags());
            if (bClear) {
                e->SetFlags(0);
            }
            return true;
        });
        m_saved |= eSavedSegmFlags;
        break;
    default:
        break;
    }
}

void MeshState::PushSimplexes(EAttribute a, bool bClear)
{
    const Mesh& list = *m_pMesh;
    if (list.IsEmpty()) {
        return;
    }
    switch (a) {
    case eAttrData:
        m_pSimplexExData.clear();
        ForEach(list, [&](Simplex* s) {
            SimplexEx* x = s->GetEx();
            if (x) {
                m_pSimplexExData.push_back(x->GetData());
                if (bClear) {
                    x->SetData(0);
                }
            }
            return x != nullptr;
        });
        m_saved |= eSavedSimplexExData;
        break;
    case eAttrPosition:
        m_pSimplexPos.clear();
        ForEach(list, [&](Simplex* s) {
            SimplexEx* x = s->GetEx();
            if (x) {
                m_pSimplexPos.push_back(x->GetPosition());
                if (bClear) {
                    SimplexEx::SetPosition(s, nullptr);
                }
            }
            return x != nullptr;
        });
        m_saved |= eSavedSimplexPos;
        break;
    case eAttrFlags:
        m_pSimplexExFlags.clear();
        ForEach(list, [&](Simplex* s) {
            SimplexEx* x = s->GetEx();
            if (x) {
                m_pSimplexExFlags.push_back(x->GetFlags());
                if (bClear) {
                    x->SetFlags(0);
                }
            }
            return x != nullptr;
        });
        m_saved |= eSavedSimplexExFlags;
        break;
    case eAttrSimplexFlags:
        m_pSimplexFlags.clear();
        ForEach(list, [&](Simplex* s) {
            m_pSimplexFlags.push_back(s->GetFlags());
            if (bClear) {
                s->SetFlags(0);
            }
            return true;
        });
        m_saved |= eSavedSimplexFlags;
        break;
    default:
        break;
    }
}

void MeshState::Pop()
{
    if (!m_pMesh) {
        return;
    }
    using PopStep = bool (MeshState::*)();
    static constexpr PopStep kOrder[] = {
        &MeshState::PopVertexData,       &MeshState::PopSimplexExData,    &MeshState::PopSimplexExFlags,
        &MeshState::PopSimplexFlags,     &MeshState::PopSegmentPositions, &MeshState::PopSegmentTwins,
        &MeshState::PopVertexGeometry,   &MeshState::PopVertexFlags,      &MeshState::PopSegmentFlags,
        &MeshState::PopSimplexPositions, &MeshState::PopVertexColors,
    };
    for (const PopStep step : kOrder) {
        if (!(this->*step)()) {
            return;
        }
    }
}

// Each step answers true when it had nothing saved; otherwise it writes back, releases its buffer,
// and answers whether its list still had elements.

bool MeshState::PopVertexData()
{
    if (!(m_saved & eSavedVtxData)) {
        return true;
    }
    m_saved &= ~eSavedVtxData;
    const VertexListBase& list = m_pMesh->m_listVtx;
    ForEachIndexed(list, m_pVtxData.size(), [&](Vertex* v, std::size_t i) {
        if (v) {
            v->SetData(m_pVtxData[i]);
        }
        return v != nullptr;
    });
    std::vector<DWORD_PTR>().swap(m_pVtxData);
    return !list.IsEmpty();
}

bool MeshState::PopSimplexExData()
{
    if (!(m_saved & eSavedSimplexExData)) {
        return true;
    }
    m_saved &= ~eSavedSimplexExData;
    ForEachIndexed(*m_pMesh, m_pSimplexExData.size(), [&](Simplex* s, std::size_t i) {
        SimplexEx* x = s->GetEx();
        if (x) {
            x->SetData(m_pSimplexExData[i]);
        }
        return x != nullptr;
    });
    std::vector<DWORD_PTR>().swap(m_pSimplexExData);
    return !m_pMesh->IsEmpty();
}

bool MeshState::PopSimplexExFlags()
{
    if (!(m_saved & eSavedSimplexExFlags)) {
        return true;
    }
    m_saved &= ~eSavedSimplexExFlags;
    ForEachIndexed(*m_pMesh, m_pSimplexExFlags.size(), [&](Simplex* s, std::size_t i) {
        SimplexEx* x = s->GetEx();
        if (x) {
            x->SetFlags(m_pSimplexExFlags[i]);
        }
        return x != nullptr;
    });
    std::vector<BYTE>().swap(m_pSimplexExFlags);
    return !m_pMesh->IsEmpty();
}

bool MeshState::PopSimplexFlags()
{
    if (!(m_saved & eSavedSimplexFlags)) {
        return true;
    }
    m_saved &= ~eSavedSimplexFlags;
    ForEachIndexed(*m_pMesh, m_pSimplexFlags.size(), [&](Simplex* s, std::size_t i) {
        s->SetFlags(m_pSimplexFlags[i]);
        return true;
    });
    std::vector<BYTE>().swap(m_pSimplexFlags);
    return !m_pMesh->IsEmpty();
}

bool MeshState::PopSegmentPositions()
{
    if (!(m_saved & eSavedSegmPos)) {
        return true;
    }
    m_saved &= ~eSavedSegmPos;
    ForEachIndexed(m_pMesh->m_listSegm, m_pSegmPos.size(), [&](VertexSegmentBase* e, std::size_t i) {
        if (VertexSegment* x = e->GetEx()) {
            x->SetListPosn(m_pSegmPos[i]);
        }
        return true;
    });
    std::vector<POSITION>().swap(m_pSegmPos);
    return !m_pMesh->m_listSegm.IsEmpty();
}

bool MeshState::PopSegmentTwins()
{
    if (!(m_saved & eSavedSegmTwin)) {
        return true;
    }
    m_saved &= ~eSavedSegmTwin;
    std::size_t i = 0;
    ForEach(m_pMesh->m_listSegm, [&](VertexSegmentBase* e) {
        VertexSegment* x = e->GetEx();
        if (x && i < m_pSegmTwin.size()) {
            x->SetData(m_pSegmTwin[i++], eObjDataLinked);
        }
        return i < m_pSegmTwin.size();
    });
    std::vector<DWORD_PTR>().swap(m_pSegmTwin);
    return !m_pMesh->m_listSegm.IsEmpty();
}

bool MeshState::PopVertexGeometry()
{
    if (!(m_saved & eSavedVtxState)) {
        return true;
    }
    m_saved &= ~eSavedVtxState;
    // Each vertex reads its own block: a vertex whose normal count changed since gets its position
    // back, and the blocks of the others stay in step.
    std::size_t at = 0;
    ForEachIndexed(m_pMesh->m_listVtx, m_vtxStateSizes.size(), [&](Vertex* v, std::size_t i) {
        if (!v) {
            return false;
        }
        const double* block = m_pVtxState.data() + at;
        if (v->PushState(0, nullptr) == m_vtxStateSizes[i]) {
            v->PopState(0, block);
        } else {
            v->Set(block[0], block[1], block[2]);
        }
        at += m_vtxStateSizes[i];
        return true;
    });
    std::vector<double>().swap(m_pVtxState);
    std::vector<unsigned long>().swap(m_vtxStateSizes);
    return !m_pMesh->m_listVtx.IsEmpty();
}

bool MeshState::PopVertexFlags()
{
    if (!(m_saved & eSavedVtxFlags)) {
        return true;
    }
    m_saved &= ~eSavedVtxFlags;
    ForEachIndexed(m_pMesh->m_listVtx, m_pVtxFlags.size(), [&](Vertex* v, std::size_t i) {
        if (v) {
            v->SetFlags(m_pVtxFlags[i]);
        }
        return v != nullptr;
    });
    std::vector<BYTE>().swap(m_pVtxFlags);
    return !m_pMesh->m_listVtx.IsEmpty();
}

bool MeshState::PopSegmentFlags()
{
    if (!(m_saved & eSavedSegmFlags)) {
        return true;
    }
    m_saved &= ~eSavedSegmFlags;
    ForEachIndexed(m_pMesh->m_listSegm, m_pSegmFlags.size(), [&](VertexSegmentBase* e, std::size_t i) {
        e->SetFlags(m_pSegmFlags[i]);
        return true;
    });
    std::vector<BYTE>().swap(m_pSegmFlags);
    return !m_pMesh->m_listSegm.IsEmpty();
}

bool MeshState::PopSimplexPositions()
{
    if (!(m_saved & eSavedSimplexPos)) {
        return true;
    }
    m_saved &= ~eSavedSimplexPos;
    ForEachIndexed(*m_pMesh, m_pSimplexPos.size(), [&](Simplex* s, std::size_t i) {
        if (!s->GetEx()) {
            return false;
        }
        SimplexEx::SetPosition(s, m_pSimplexPos[i]);
        return true;
    });
    std::vector<POSITION>().swap(m_pSimplexPos);
    return !m_pMesh->IsEmpty();
}

bool MeshState::PopVertexColors()
{
    if (!(m_saved & eSavedVtxColor)) {
        return true;
    }
    m_saved &= ~eSavedVtxColor;
    if (m_pMesh->GetFormat().IsColor()) {
        ForEachIndexed(m_pMesh->m_listVtx, m_pVtxColor.size(), [&](Vertex* v, std::size_t i) {
            VertexDword* c = v ? VertexDword::FromVertex(v) : nullptr;
            if (!c) {
                return false;
            }
            const std::uint32_t packed = m_pVtxColor[i];
            c->SetColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF, packed >> 24);
            return true;
        });
    }
    std::vector<std::uint32_t>().swap(m_pVtxColor);
    return !m_pMesh->m_listVtx.IsEmpty();
}

} // namespace svgeom
