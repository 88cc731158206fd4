// Loads the model of every kind of section after every truncation and after single-byte changes,
// and prints what came of them.
//
//   svgeom_fuzz_damage [CHANGES [SEED]]   100000 changes and seed 1 by default

#include "damaged_files.h"
#include "seed_model_kinds.h"

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/model/model.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace svgeom;
using namespace svgeom::fuzz;

constexpr std::size_t kDefaultChanges = 100000;

// The columns "lost" and "hung" show the tally's `partial` and `slow`. The peak is cut to whole
// megabytes, so 2047 KB prints as 1 MB.
void Print(const char* run, std::size_t loads, const DamageTally& tally)
{
    std::printf("%-12s %8zu loads: %8d refused, %8d loaded whole, %d object part alone, %d lost, %d harmed, %d hung "
                "(slowest %.2f s), peak %ld MB\n",
                run, loads, tally.refused, tally.loadedWhole, tally.objectPart, tally.partial, tally.harmed, tally.slow,
                tally.slowestSeconds, tally.peakKilobytes / 1024);
    for (const std::size_t at : tally.lostAt) {
        std::printf("  lost at %zu\n", at);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number reads as 0, which asks for no changes at all.
    const std::size_t changes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : kDefaultChanges;
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
    // Answers OK to every message and prints nothing, so no message waits for a user during the
    // sweeps.
    SetMessageHandler([](std::string_view, std::string_view, UINT) { return IDOK; });
    PrLineStrip::InitClass();
    std::vector<BYTE> file;
    ModelShape whole;
    // Only the truncations are compared with this shape; the byte changes get the whole one alone.
    ModelShape objectPart;
    {
        Model model;
        AddEveryKind(model);
        CMemFile memory;
        model.Persist(memory, /*storing=*/true, nullptr);
        file = memory.Detach();
        // Both shapes are read from the live model, so they must be taken before this block
        // destroys it.
        whole = ShapeOf(model);
        objectPart = ObjectPartShapeOf(model);
    }
    theState.Reset();
    const DamageTally cuts = SweepTruncations(file, whole, objectPart);
    Print("truncations", file.size(), cuts);
    const DamageTally changed = SweepByteChanges(file, whole, changes, seed);
    Print("byte changes", changes, changed);
    // Refused, whole and object-part loads are acceptable; a single lost, harmed or hung load in
    // either sweep makes the exit code 1.
    const bool sound = cuts.partial + cuts.harmed + cuts.slow + changed.partial + changed.harmed + changed.slow == 0;
    return sound ? 0 : 1;
}
