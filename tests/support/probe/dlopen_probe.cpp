// Opens the library with dlopen in a process that does not link it, starts it twice through the
// exported start function and closes it again, so that its load and unload really run. The exit
// code names the step that failed; the library must be gone after the close. Like every host of a
// C++ library the probe runs on the C++ runtime, which is loaded before the library and so never
// binds to it.

#include <dlfcn.h>
#include <iostream>

namespace {

enum ProbeResult : int
{
    kProbeOk = 0,
    kProbeNoLibraryArgument = 1,
    kProbeOpenFailed = 2,
    kProbeNoStartFunction = 3,
    kProbeStartFailed = 4,
    kProbeCloseFailed = 5,
    kProbeStillLoaded = 6,
};

constexpr int kStandardConfiguration = 3;
using StartFunction = int (*)(void*, int, void*);

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " LIBRARY\n";
        return kProbeNoLibraryArgument;
    }
    void* library = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::cerr << ::dlerror() << '\n';
        return kProbeOpenFailed;
    }
    auto start = reinterpret_cast<StartFunction>(::dlsym(library, "InitGeomDll"));
    if (!start) {
        return kProbeNoStartFunction;
    }
    if (start(nullptr, kStandardConfiguration, nullptr) != 1 || start(nullptr, kStandardConfiguration, nullptr) != 1) {
        return kProbeStartFailed;
    }
    if (::dlclose(library) != 0) {
        std::cerr << ::dlerror() << '\n';
        return kProbeCloseFailed;
    }
    if (void* stillThere = ::dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD)) {
        ::dlclose(stillThere);
        return kProbeStillLoaded;
    }
    return kProbeOk;
}
