// Line sections and pipes in a model file: the archive makes them by class, and their lines and
// sizes come back from the XML block.

#include "pipe_fixture.h"

#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/shapes/line_infinite.h"
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/line/line_section.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom {
namespace {

// Returns the bytes of the model as saved. A failed save is reported but does not stop the test,
// and Detach moves the buffer out of the file object.
std::vector<BYTE> SaveToMemory(Model& model)
{
    CMemFile file;
    EXPECT_TRUE(model.Persist(file, true, nullptr));
    return file.Detach();
}

TEST(LinePipeModelFile, LinesAndPipesComeBackWithTheirGeometry)
{
    Model source;
    auto* lineSection = new LineSection;
    auto* ray = new LineInfinite(SMat(1, 2, 3), SMat(0, 0, 1), /*ray=*/true);
    lineSection->AttachLine(ray);
    // The section holds its own reference to the line, so the creator's one is given up here.
    ray->Release();
    lineSection->GetLineStyle().SetWidth(3.0F);
    source.AddSection(lineSection, -1);
    auto* pipe = new PipeSection;
    test::Shape(*pipe, new LineEllipse(3.0, 3.0), 1.0, 16);
    pipe->SetInnnerRad(0.5);
    pipe->SetSolid(true);
    source.AddSection(pipe, -1);
    std::vector<BYTE> saved = SaveToMemory(source);

    Model loaded;
    ASSERT_TRUE(loaded.Persist(saved.data(), saved.size(), false));
    auto* readLine = dynamic_cast<LineSection*>(loaded.GetSection(0));
    ASSERT_NE(readLine, nullptr);
    ASSERT_NE(readLine->GetLine(), nullptr);
    // The type follows from the line held: a LineInfinite made as a ray gives the ray type, which
    // also backs the cast on the next line.
    EXPECT_EQ(readLine->GetTypeID(), eObjTypeLineSectionRay);
    EXPECT_TRUE(static_cast<LineInfinite*>(readLine->GetLine())->GetOrigin().Is(SMat(1, 2, 3)));
    EXPECT_FLOAT_EQ(readLine->GetLineStyle().GetWidth(), 3.0F);

    auto* readPipe = dynamic_cast<PipeSection*>(loaded.GetSection(1));
    ASSERT_NE(readPipe, nullptr);
    ASSERT_NE(readPipe->GetLine(), nullptr);
    EXPECT_DOUBLE_EQ(readPipe->GetInnerRad(), 0.5);
    EXPECT_TRUE(readPipe->IsSolid());
    EXPECT_EQ(readPipe->GetSimplPDim(), 16);
    // The mesh is built from the loaded axis and sizes before it is audited.
    ASSERT_TRUE(readPipe->Update());
    const test::MeshAudit audit = test::Audit(test::Corners(readPipe->GetMesh()));
    EXPECT_TRUE(audit.closed);
    // The solid wall has an outer and an inner surface, both rings with Euler number 0, so the sum
    // is 0 too.
    EXPECT_EQ(audit.euler, 0);
    // The comparison comes after Update, so it also shows that building the pipe's mesh leaves the
    // saved bytes as they were.
    EXPECT_EQ(SaveToMemory(loaded), saved) << "saved again, the file is the same";
}

} // namespace
} // namespace svgeom
