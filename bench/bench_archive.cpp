/*
 * Times writing a million small objects to an archive in memory and reading them back. MakePoints
 * builds the objects, and Write stores their count followed by the objects, then returns the
 * file's bytes. The write benchmark times Write itself, while the read benchmark calls it once
 * beforehand and loads from the same bytes in each iteration.
 */
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace svgeom;

/// A small object of the size of a mesh vertex record.
class BenchPoint : public CObject
{
    SVGEOM_DECLARE_SERIAL(BenchPoint)
public:
    void Serialize(CArchive& ar) override
    {
        // Both branches must keep the same field order, because values are read back purely by
        // position: three floats, then the flag byte.
        if (ar.IsStoring()) {
            ar << x << y << z << flag;
        } else {
            ar >> x >> y >> z >> flag;
        }
    }
    float x = 0;
    float y = 0;
    float z = 0;
    BYTE flag = 0;
};
SVGEOM_IMPLEMENT_SERIAL(BenchPoint, CObject, CRuntimeClass::kVersionableSchema | 0x13)

constexpr std::size_t kObjects = 1'000'000;

std::vector<std::unique_ptr<BenchPoint>> MakePoints()
{
    std::vector<std::unique_ptr<BenchPoint>> points;
    points.reserve(kObjects);
    for (std::size_t i = 0; i < kObjects; ++i) {
        auto point = std::make_unique<BenchPoint>();
        point->x = static_cast<float>(i);
        points.push_back(std::move(point));
    }
    return points;
}

std::vector<BYTE> Write(const std::vector<std::unique_ptr<BenchPoint>>& points)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteCount(points.size());
    for (const auto& point : points) {
        ar << point.get();
    }
    // The archive is closed before Detach takes the bytes, so nothing is still being written to
    // the file.
    ar.Close();
    return file.Detach();
}

void ArchiveWriteObjects(benchmark::State& state)
{
    const auto points = MakePoints();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Write(points));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kObjects));
}
BENCHMARK(ArchiveWriteObjects)->Unit(benchmark::kMillisecond);

void ArchiveReadObjects(benchmark::State& state)
{
    const std::vector<BYTE> bytes = Write(MakePoints());
    for (auto _ : state) {
        CMemFile file(bytes.data(), bytes.size());
        CArchive ar(&file, CArchive::load);
        const std::size_t count = ar.ReadCountBounded(sizeof(WORD));
        std::vector<std::unique_ptr<BenchPoint>> points;
        points.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The vector owns the objects and is destroyed at the end of each iteration, so
            // freeing them is part of the measured time.
            points.emplace_back(ar.ReadOwnedObjectOf<BenchPoint>());
        }
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kObjects));
}
BENCHMARK(ArchiveReadObjects)->Unit(benchmark::kMillisecond);

} // namespace
