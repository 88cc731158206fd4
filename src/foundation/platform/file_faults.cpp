/*
 * Counts file operations and can make the nth of one kind fail or end the process at the nth of
 * all kinds. Each kind has its own plan, while the kill counter spans them all. `Check` runs once
 * ahead of an operation; the rename, remove and sync functions here turn its nonzero answer into
 * `errno` and false.
 */
#include "svgeom/foundation/platform/file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace svgeom {

namespace {

struct FaultPlan
{
    std::atomic<int> count{0};
    std::atomic<int> failAt{0}; ///< 0 when disarmed
    std::atomic<int> error{0};
};

// `SyncFolder` has to stay the last enumerator, since the array is sized by it and indexed by the
// enum's value.
constexpr std::size_t kOperationCount = static_cast<std::size_t>(FileFaults::Operation::SyncFolder) + 1;

std::array<FaultPlan, kOperationCount>& Plans()
{
    static std::array<FaultPlan, kOperationCount> plans;
    return plans;
}

FaultPlan& PlanOf(FileFaults::Operation kind)
{
    return Plans()[static_cast<std::size_t>(kind)];
}

/// The count of every kind together, and the number at which the process is ended.
struct KillPlan
{
    std::atomic<int> count{0};
    std::atomic<int> killAt{0}; ///< 0 when disarmed
};

KillPlan& Kill()
{
    static KillPlan plan;
    return plan;
}

} // namespace

// Disarms first and arms last, so a concurrent `Check` cannot match a half-set plan. With `n` 3,
// the third check from now fails; 0 or less leaves the plan disarmed.
void FileFaults::FailNth(Operation kind, int n, int osError)
{
    FaultPlan& plan = PlanOf(kind);
    plan.failAt = 0;
    plan.count = 0;
    plan.error = osError;
    plan.failAt = n > 0 ? n : 0;
}

void FileFaults::KillAtNth(int n)
{
    Kill().killAt = 0;
    Kill().count = 0;
    Kill().killAt = n > 0 ? n : 0;
}

void FileFaults::Reset()
{
    for (FaultPlan& plan : Plans()) {
        plan.failAt = 0;
        plan.count = 0;
        plan.error = 0;
    }
    Kill().killAt = 0;
    Kill().count = 0;
}

int FileFaults::Check(Operation kind)
{
    // SIGKILL cannot be caught, so no destructor or buffer flush runs.
    if (++Kill().count == Kill().killAt) {
        ::raise(SIGKILL);
    }
    FaultPlan& plan = PlanOf(kind);
    const int number = ++plan.count;
    // With `failAt` 2, the first call compares 1 and passes, the second swaps 2 for 0 and returns
    // the error, and the third compares 3 with 0 and passes.
    int expected = number;
    // Exactly one caller sees the armed number, and the plan is disarmed by it.
    if (plan.failAt.compare_exchange_strong(expected, 0)) {
        return plan.error;
    }
    return 0;
}

int FileFaults::GetCount(Operation kind)
{
    return PlanOf(kind).count;
}

int FileFaults::GetTotalCount()
{
    return Kill().count;
}

bool RenameFile(const std::string& from, const std::string& to)
{
    if (const int fault = FileFaults::Check(FileFaults::Operation::Rename)) {
        errno = fault;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveFile(const std::string& path)
{
    if (const int fault = FileFaults::Check(FileFaults::Operation::Remove)) {
        errno = fault;
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

// Makes creations, renames and removals in the folder durable, which syncing a file alone does not
// ensure.
bool SyncFolder(const std::string& folder)
{
    if (const int fault = FileFaults::Check(FileFaults::Operation::SyncFolder)) {
        errno = fault;
        return false;
    }
    int fd;
    do {
        fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    // `close` may change `errno`, so the outcome of `fsync` is saved across it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

} // namespace svgeom
