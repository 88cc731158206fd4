// A short host of the library. It uses only the public headers and shows what the library offers:
// 2D arcs, frames, and the archive that model files are written in.

#include <svgeom/foundation/geo2d/cm_arc.h>
#include <svgeom/foundation/math/mframe.h>
#include <svgeom/foundation/math/smat.h>
#include <svgeom/foundation/platform/archive.h>
#include <svgeom/foundation/platform/file.h>

#include <cmath>
#include <cstdio>

using namespace svgeom;

namespace {

void ShowArc()
{
    // The minor arc from (0,2) to (10,2) bulging upwards, with curvature -0.1 (radius 10).
    const CMArc arc(C2DPoint(0, 2), C2DPoint(10, 2), -0.1);
    std::printf("arc: length %.6f, height %.6f at x = 5\n", arc.GetLength(), arc.GetValAt(5));
}

void ShowFrame()
{
    MFrame frame;
    frame.Rotate(std::acos(-1.0) / 2, 2); // a quarter turn about z
    SMat point(1, 0, 0);
    frame.ToGlobal(point);
    std::printf("frame: (1,0,0) turned about z is (%.3f, %.3f, %.3f)\n", point[0], point[1], point[2]);
}

void ShowArchive()
{
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        store << std::string("svgeom") << 3.25;
        store.Close();
    }
    file.Seek(0, CFile::begin);
    CArchive load(&file, CArchive::load);
    std::string text;
    double value = 0;
    load >> text >> value;
    std::printf("archive: %llu bytes hold \"%s\" and %.2f\n", static_cast<unsigned long long>(file.GetLength()),
                text.c_str(), value);
}

} // namespace

int main()
{
    ShowArc();
    ShowFrame();
    ShowArchive();
    return 0;
}
