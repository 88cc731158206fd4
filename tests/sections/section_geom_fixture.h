#pragma once
// Unit-cube sections and a recording export target for the tests of a section's geometry: merging,
// exporting and its extent.

#include "mesh/mesh_fixture.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/sections/export/export_context.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom::test {

/// A section whose own geometry is the unit cube [0,1]³ in its coordinates.
class CubeSection : public Section
{
public:
    CubeSection() { AddCube(m_mesh); }
    explicit CubeSection(const SMat& origin) : CubeSection() { GetFrame().SetOrigin(origin); }

    Mesh* GetMesh() override { return &m_mesh; }
    void MergeMeshPrimary(Mesh& mesh, RM& /*render*/) override
    {
        mesh.MergeReplica(&m_mesh, /*bSaveState=*/true, /*bBySimplexes=*/false, /*bAddVertices=*/false, nullptr,
                          nullptr, nullptr, /*bByPositions=*/false);
    }
    bool GetLocDims(Box& box) override
    {
        box.SetEmpty();
        ForEachCorner(m_mesh, [&box](const SMat& p) { box.Include(p); });
        const bool valid = Section::GetLocDims(box);
        StoreDims(box);
        return valid;
    }

    template <typename Visit>
    static void ForEachCorner(const Mesh& mesh, Visit visit)
    {
        for (POSITION pos = mesh.GetHeadPosition(); pos;) {
            const Simplex* s = mesh.GetNext(pos);
            for (int i = 0; i < 3; ++i) {
                visit(s->GetVtx(i)->GetPoint());
            }
        }
    }

private:
    Mesh m_mesh;
};

/// The triangles of `mesh` placed by `frame`; a left-handed frame turns them over, as it turns a
/// mesh that it transforms.
inline void AppendPlaced(const Mesh& mesh, const MFrame& frame, std::vector<TriangleCorners>& out)
{
    const bool reverse = !frame.GetOrientation();
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        TriangleCorners t{};
        for (int i = 0; i < 3; ++i) {
            SMat p = s->GetVtx(i)->GetPoint();
            frame.ToGlobal(p);
            t[static_cast<std::size_t>(reverse ? 2 - i : i)] = {p[0], p[1], p[2]};
        }
        out.push_back(t);
    }
}

inline std::vector<TriangleCorners> Corners(const Mesh& mesh)
{
    std::vector<TriangleCorners> out;
    AppendPlaced(mesh, MFrame(), out);
    return out;
}

/// Records what an export hands over: the calls in order, and the exported triangles in global
/// coordinates, placed by the context's frame when the target transforms, else by the section's.
class RecordingTarget : public IExportTarget
{
public:
    struct Call
    {
        enum Kind
        {
            Begin,
            Draw,
            End
        } kind;
        SceneItem* object;
        bool orientation = true;
        MFrame frame;
        double area = 0;
    };

    HRESULT QueryInterface(REFIID, void**) override { return status::kNoInterface; }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT BeginTransform(SceneItem* object, ExportContext* context) override
    {
        m_calls.push_back({Call::Begin, object, context->m_bOrientation, context->m_frame, 0.0});
        return status::kOk;
    }
    HRESULT EndTransform(SceneItem* object) override
    {
        m_calls.push_back({Call::End, object, true, MFrame(), 0.0});
        return status::kOk;
    }
    HRESULT Export(SceneItem* object, ExportContext* context) override
    {
        const auto* section = dynamic_cast<Section*>(object);
        const MFrame& frame = context->m_bTargetTransforms || !section ? context->m_frame : section->GetFrame();
        std::vector<TriangleCorners> placed;
        if (section && context->m_pCurrentMesh) {
            AppendPlaced(*context->m_pCurrentMesh, frame, placed);
        }
        m_calls.push_back({Call::Draw, object, context->m_bOrientation, frame, Audit(placed).area});
        m_triangles.insert(m_triangles.end(), placed.begin(), placed.end());
        return status::kOk;
    }

    int Count(Call::Kind kind) const
    {
        int n = 0;
        for (const Call& call : m_calls) {
            n += call.kind == kind ? 1 : 0;
        }
        return n;
    }

    std::vector<Call> m_calls;
    std::vector<TriangleCorners> m_triangles;
};

/// Every triangle's centroid lies within a unit cube's reach of exactly one of `centres`, and each
/// centre gathers the twelve triangles of one cube.
inline void ExpectCubesAt(const std::vector<TriangleCorners>& triangles, const std::vector<SMat>& centres)
{
    constexpr double kReach = 0.8; // a cube triangle's centroid lies at most √(1/4 + 1/4 + 1/36) from the centre
    std::vector<int> counts(centres.size(), 0);
    for (const TriangleCorners& t : triangles) {
        const SMat centroid((t[0][0] + t[1][0] + t[2][0]) / 3, (t[0][1] + t[1][1] + t[2][1]) / 3,
                            (t[0][2] + t[1][2] + t[2][2]) / 3);
        int near = -1;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            if (centroid.Dist(centres[i]) < kReach) {
                near = static_cast<int>(i);
            }
        }
        ASSERT_GE(near, 0) << "a triangle far from every cube, at " << centroid[0] << ", " << centroid[1] << ", "
                           << centroid[2];
        ++counts[static_cast<std::size_t>(near)];
    }
    for (std::size_t i = 0; i < centres.size(); ++i) {
        EXPECT_EQ(counts[i], 12) << "cube " << i;
    }
}

} // namespace svgeom::test
