#include "svgeom/foundation/shapes/line.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"

#include <vector>

namespace svgeom {

// The triangles of a pipe from its layers: the tube, the covered ends as discs or annuli, and the
// inner wall of a solid. Rings of vertices follow the layers; a covered end adds a ring (its
// centre or its inner circle), and a closed axis returns to the first ring.

namespace {

/// Normal indices of triangle corners: 0 the vertex's own normal, 1 the one it keeps for a cap or
/// the inner wall.
using NormalIndices = BYTE[3];
constexpr BYTE kOwnNormal = 0;
constexpr BYTE kSecondNormal = 1;
constexpr int kCapRank = 2;

class TubeBuilder
{
public:
    TubeBuilder(PipeSection::MeshCreateContext& context, const Line& line, double radius, double innerRadius,
                bool solid, bool coverStart, bool coverEnd)
        : m_context(context), m_mesh(*context.m_pMesh), m_line(line), m_nLayers(context.m_nLayers),
          m_nSamples(context.m_nSamples), m_dInnerOffset(innerRadius - radius), m_bClosed(line.IsClosed()),
          m_bCoverStart(!m_bClosed && coverStart), m_bCoverEnd(!m_bClosed && coverEnd),
          m_bThin(!m_bClosed && innerRadius < PipeSection::kThinInnerRadius),
          m_bInnerWall(solid && !m_bClosed && !m_bThin && coverStart && coverEnd),
          m_previous(static_cast<std::size_t>(m_nSamples)), m_current(static_cast<std::size_t>(m_nSamples)),
          m_first(static_cast<std::size_t>(m_nSamples))
    {}

    void Build()
    {
        MakeCapCentres();
        const int rings = m_nLayers + (m_bCoverEnd || m_bClosed ? 1 : 0);
        for (int i = 0; i < rings; ++i) {
            BuildRing(i);
        }
        if (m_bInnerWall) {
            BuildInnerWall();
        }
    }

private:
    bool KeepFirst() const { return m_bClosed || m_bInnerWall; }

    Vertex* Listed(Vertex* v)
    {
        m_mesh.AddVertexBasic(v);
        return v;
    }
    Lineal& Sample(int i, int j) { return m_context.m_samples.At(i, j); }
    Vertex* Outer(int i, int j) { return Listed(new Vertex(Sample(i, j))); }
    /// The sample's point at the inner radius; its normal is still the outward direction.
    Vertex* Inner(int i, int j)
    {
        Lineal slid = Sample(i, j);
        slid.Slide(m_dInnerOffset);
        return Listed(new Vertex(slid));
    }
    static SMat NormalOf(const Vertex* v, int i)
    {
        SMat n;
        v->GetNormal(i, n);
        return n;
    }
    /// Gives `v` a second normal.
    static void AddCapNormal(Vertex* v, const SMat& normal)
    {
        v->SetRank(kCapRank, /*fill=*/false);
        v->SetNormal(kSecondNormal, normal);
    }

    void MakeCapCentres()
    {
        if (m_bCoverStart) {
            Lineal start;
            m_line.GetTangent(0.0, start);
            start.SwapDirection();
            m_pStartCentre = Listed(new Vertex(start));
        }
        if (m_bCoverEnd) {
            Lineal end;
            m_line.GetTangent(m_line.GetNormalisedStripLength(), end);
            m_pEndCentre = Listed(new Vertex(end));
        }
    }

    void BuildRing(int i)
    {
        const bool startRing = i == 0 && m_bCoverStart;
        const bool lastRing = i == m_nLayers - 1 && m_bCoverEnd;
        const bool extraRing = i == m_nLayers && m_bCoverEnd;
        const bool closingRing = i == m_nLayers && m_bClosed;
        for (int j = 0; j < m_nSamples; ++j) {
            const auto k = static_cast<std::size_t>(j);
            if (i == 0) {
                StartRingVertex(j);
            } else if (closingRing) {
                m_current[k] = m_first[k];
            } else if (extraRing) {
                m_current[k] = EndRingVertex(j);
            } else {
                m_current[k] = Outer(i, j);
            }
            if (startRing || lastRing) {
                AddCapNormal(m_current[k], NormalOf(startRing ? m_pStartCentre : m_pEndCentre, 0));
            }
        }
        if (i > 0 || startRing) {
            JoinRing(startRing, extraRing);
        }
        m_previous.swap(m_current);
    }

    /// Ring 0: the outer vertex, and for a covered start that is not a disc its inner vertex
    /// behind it, facing the start.
    void StartRingVertex(int j)
    {
        const auto k = static_cast<std::size_t>(j);
        m_current[k] = Outer(0, j);
        if (m_bClosed) {
            m_first[k] = m_current[k];
        }
        if (!m_bCoverStart || m_bThin) {
            return;
        }
        m_previous[k] = Inner(0, j);
        if (KeepFirst()) {
            m_first[k] = m_previous[k];
            AddCapNormal(m_previous[k], -NormalOf(m_current[k], 0));
        }
        m_previous[k]->SetNormal(0, NormalOf(m_pStartCentre, 0));
    }

    /// The ring after the last layer: the end's centre for a disc, else the inner circle.
    Vertex* EndRingVertex(int j)
    {
        if (m_bThin) {
            return m_pEndCentre;
        }
        Vertex* v = Inner(m_nLayers - 1, j);
        if (KeepFirst()) {
            AddCapNormal(v, -NormalOf(m_previous[static_cast<std::size_t>(j)], 0));
        }
        v->SetNormal(0, NormalOf(m_pEndCentre, 0));
        return v;
    }

    void JoinRing(bool startRing, bool extraRing)
    {
        for (int j = 0; j < m_nSamples; ++j) {
            const auto k = static_cast<std::size_t>(j);
            const auto k1 = static_cast<std::size_t>((j + 1) % m_nSamples);
            if (startRing && m_bThin) {
                NormalIndices fan = {kOwnNormal, kSecondNormal, kSecondNormal};
                m_mesh.AddTriangle(m_pStartCentre, m_current[k1], m_current[k], fan);
            } else if (extraRing && m_bThin) {
                NormalIndices fan = {kSecondNormal, kSecondNormal, kOwnNormal};
                m_mesh.AddTriangle(m_previous[k], m_previous[k1], m_pEndCentre, fan);
            } else if (startRing) {
                NormalIndices a = {kOwnNormal, kOwnNormal, kSecondNormal};
                NormalIndices b = {kOwnNormal, kSecondNormal, kSecondNormal};
                AddQuad(k, k1, a, b);
            } else if (extraRing) {
                NormalIndices a = {kSecondNormal, kSecondNormal, kOwnNormal};
                NormalIndices b = {kSecondNormal, kOwnNormal, kOwnNormal};
                AddQuad(k, k1, a, b);
            } else {
                AddQuad(k, k1, nullptr, nullptr);
            }
        }
    }

    /// The two triangles between samples k and k1 of the previous and the current ring.
    void AddQuad(std::size_t k, std::size_t k1, BYTE* first, BYTE* second)
    {
        m_mesh.AddTriangle(m_previous[k], m_previous[k1], m_current[k1], first);
        m_mesh.AddTriangle(m_previous[k], m_current[k1], m_current[k], second);
    }

    /// From the end's inner circle back to the start's, facing the axis.
    void BuildInnerWall()
    {
        for (int i = m_nLayers - 2; i >= 0; --i) {
            for (int j = 0; j < m_nSamples; ++j) {
                const auto k = static_cast<std::size_t>(j);
                if (i == 0) {
                    m_current[k] = m_first[k];
                } else {
                    m_current[k] = Inner(i, j);
                    m_current[k]->SetNormal(0, -Sample(i, j).GetDirection());
                }
            }
            const BYTE previousIndex = i == m_nLayers - 2 ? kSecondNormal : kOwnNormal;
            const BYTE currentIndex = i == 0 ? kSecondNormal : kOwnNormal;
            const bool indexed = i == m_nLayers - 2 || i == 0;
            NormalIndices a = {previousIndex, previousIndex, currentIndex};
            NormalIndices b = {previousIndex, currentIndex, currentIndex};
            for (int j = 0; j < m_nSamples; ++j) {
                AddQuad(static_cast<std::size_t>(j), static_cast<std::size_t>((j + 1) % m_nSamples),
                        indexed ? a : nullptr, indexed ? b : nullptr);
            }
            m_previous.swap(m_current);
        }
    }

    PipeSection::MeshCreateContext& m_context;
    Mesh& m_mesh;
    const Line& m_line;
    const int m_nLayers;
    const int m_nSamples;
    const double m_dInnerOffset;
    const bool m_bClosed;
    const bool m_bCoverStart;
    const bool m_bCoverEnd;
    const bool m_bThin;
    const bool m_bInnerWall;
    Vertex* m_pStartCentre = nullptr;
    Vertex* m_pEndCentre = nullptr;
    std::vector<Vertex*> m_previous;
    std::vector<Vertex*> m_current;
    std::vector<Vertex*> m_first;
};

} // namespace

void PipeSection::BuildMesh(MeshCreateContext& context)
{
    if (!m_pLine || !context.m_pMesh || context.m_nLayers < 2 || context.m_nSamples < kMinSamples) {
        return;
    }
    TubeBuilder(context, *m_pLine, GetWallOuterRad(), GetWallInnerRad(), m_bSolid, GetCoverEdgeFlag(0),
                GetCoverEdgeFlag(1))
        .Build();
}

} // namespace svgeom
