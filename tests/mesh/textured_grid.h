#pragma once
// A flat grid whose texture is uv = (x, y) at every corner, and the check that it still is.

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/mesh/mesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom::test {

/// An nx × ny grid of unit quads in the plane z = 0 from (x0, 0), two triangles each; with
/// `textured` a texture mesh whose point per vertex is its (x, y).
inline void AddGrid(Mesh& mesh, int nx, int ny, bool textured, double x0 = 0.0)
{
    std::vector<Vertex*> v;
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            Vertex* w = mesh.CreateTempVertex();
            w->Set(x0 + i, j, 0.0);
            w->SetNormal(0, 0.0, 0.0, 1.0);
            v.push_back(w);
        }
    }
    const auto at = [nx](int i, int j) { return static_cast<std::size_t>(j * (nx + 1) + i); };
    std::vector<std::array<std::size_t, 3>> triangles;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            triangles.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            triangles.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    for (const auto& t : triangles) {
        mesh.AddTriangle(v[t[0]], v[t[1]], v[t[2]]);
    }
    if (!textured) {
        return;
    }
    Mesh2Df* texture = mesh.GetTexMesh(true);
    texture->CreateVertexBuffer(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        texture->SetVertex(k, (*v[k])[0], (*v[k])[1]);
    }
    texture->CreateSimplexBufferAuto(triangles.size());
    for (std::size_t row = 0; row < triangles.size(); ++row) {
        const auto& t = triangles[row];
        texture->SetSimplex(row, static_cast<DWORD>(t[0]), static_cast<DWORD>(t[1]), static_cast<DWORD>(t[2]));
    }
}

/// The texel of corner i of row j.
inline bool TexelAt(const Mesh& mesh, std::size_t row, int corner, float& u, float& v)
{
    const Mesh2Df* texture = mesh.GetTexMesh();
    return texture && texture->GetVertex(texture->GetVertexIndex(row, corner), u, v);
}

/// One texture row per triangle, and at each corner of the triangles whose first corner has x in
/// [fromX, toX) the texel (x, y); the others lie on the blank texel (0, 0).
/// Texels made by cuts are interpolated in single precision, which `tol` allows for.
inline void ExpectTextureFollows(const Mesh& mesh, double fromX = -1e300, double toX = 1e300, float tol = 0.0F)
{
    ASSERT_NE(mesh.GetTexMesh(), nullptr);
    ASSERT_EQ(mesh.GetTexMesh()->GetSimplexCount(), static_cast<std::size_t>(mesh.GetCount()));
    std::size_t row = 0;
    for (POSITION pos = mesh.GetHeadPosition(); pos; ++row) {
        const Simplex* s = mesh.GetNext(pos);
        const double x = (*s->GetVtx(0))[0];
        const bool textured = x >= fromX && x < toX;
        for (int i = 0; i < 3; ++i) {
            float u = -1.0F;
            float v = -1.0F;
            ASSERT_TRUE(TexelAt(mesh, row, i, u, v)) << "row " << row;
            const float x = textured ? static_cast<float>((*s->GetVtx(i))[0]) : 0.0F;
            const float y = textured ? static_cast<float>((*s->GetVtx(i))[1]) : 0.0F;
            if (tol > 0.0F) {
                EXPECT_NEAR(u, x, tol) << "row " << row;
                EXPECT_NEAR(v, y, tol) << "row " << row;
            } else {
                EXPECT_FLOAT_EQ(u, x) << "row " << row;
                EXPECT_FLOAT_EQ(v, y) << "row " << row;
            }
        }
    }
}

} // namespace svgeom::test
