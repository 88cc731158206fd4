// Reads every file of a folder as the named fuzzer would: a crash, a leak or a sanitizer report
// fails the run. A missing or empty folder passes.
//
//   svgeom_fuzz_replay archive|xml FOLDER

#include "fuzz_inputs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Reader = void (*)(const std::uint8_t*, std::size_t);

std::vector<std::uint8_t> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s archive|xml FOLDER\n", argv[0]);
        return 2;
    }
    const std::string_view kind = argv[1];
    Reader read = kind == "archive" ? svgeom::fuzz::ReadArchive : kind == "xml" ? svgeom::fuzz::ReadXml : nullptr;
    if (!read) {
        std::fprintf(stderr, "unknown input kind: %s\n", argv[1]);
        return 2;
    }
    for (const fs::path& file : FilesIn(argv[2])) {
        std::printf("%s\n", file.filename().c_str());
        std::fflush(stdout);
        const std::vector<std::uint8_t> bytes = ReadFile(file);
        read(bytes.data(), bytes.size());
    }
    return 0;
}
