#pragma once
// The scenes that the merge and the export of sections are checked on, with what they must give.

#include "section_geom_fixture.h"

#include "svgeom/foundation/math/lineal.h"
#include "svgeom/sections/symmetry/axial_symmetry.h"
#include "svgeom/sections/symmetry/mirror_symmetry.h"
#include "svgeom/sections/symmetry/translation_symmetry.h"

namespace svgeom::test {

/// The cube at x = 1…2, shifted by (3, 0, 0) once, then turned three times a quarter about the
/// global z axis: eight cubes filling the box [−5, 5]² × [0, 1] at its rim.
struct ShiftedAndTurnedCube
{
    ShiftedAndTurnedCube()
    {
        auto* shift = static_cast<TranslationSymmetry*>(cube.GetSymmetries().AddNew(eSymmTranslation, -1));
        shift->SetTranslation(SMat(3, 0, 0));
        shift->SetRepeat(1);
        auto* turn = static_cast<AxialSymmetry*>(cube.GetSymmetries().AddNew(eSymmAxial, -1));
        // The global z axis in the cube's coordinates.
        turn->SetAxis(Lineal(SMat(-1, 0, 0), SMat(0, 0, 1)));
        turn->SetRepeat(3);
    }
    CubeSection cube{SMat(1, 0, 0)};
};

/// The cube at x = 1…2 with a child cube at (3, 0, 2) and a grandchild at (3, 2, 5), mirrored in
/// the plane x = 0 with its children.
struct MirroredFamily
{
    MirroredFamily()
    {
        EXPECT_TRUE(head.AddChild(child));
        EXPECT_TRUE(child->AddChild(grandchild));
        auto* mirror = static_cast<MirrorSymmetry*>(head.GetSymmetries().AddNew(eSymmMirror, -1));
        mirror->SetPlane(Plane(SMat(-1, 0, 0), SMat(1, 0, 0)));
        mirror->SetRepeat(1);
        mirror->SetIncludeChildren(1);
    }
    static std::vector<SMat> Centres()
    {
        std::vector<SMat> centres;
        for (const SMat& c : {SMat(1.5, 0.5, 0.5), SMat(3.5, 0.5, 2.5), SMat(3.5, 2.5, 5.5)}) {
            centres.push_back(c);
            centres.push_back(SMat(-c[0], c[1], c[2]));
        }
        return centres;
    }
    CubeSection head{SMat(1, 0, 0)};
    CubeSection* child = new CubeSection(SMat(3, 0, 2));
    CubeSection* grandchild = new CubeSection(SMat(3, 2, 5));
};

} // namespace svgeom::test
