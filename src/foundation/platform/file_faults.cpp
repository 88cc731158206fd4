#include "svgeom/foundation/platform/file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace svgeom {

namespace {

struct FaultPlan
{
    std::atomic<int> count{0};
    std::atomic<int> failAt{0}; ///< 0 when disarmed
    std::atomic<int> error{0};
};

constexpr std::size_t kOperationCount = 3;

std::array<FaultPlan, kOperationCount>& Plans()
{
    static std::array<FaultPlan, kOperationCount> plans;
    return plans;
}

FaultPlan& PlanOf(FileFaults::Operation kind)
{
    return Plans()[static_cast<std::size_t>(kind)];
}

} // namespace

void FileFaults::FailNth(Operation kind, int n, int osError)
{
    FaultPlan& plan = PlanOf(kind);
    plan.failAt = 0;
    plan.count = 0;
    plan.error = osError;
    plan.failAt = n > 0 ? n : 0;
}

void FileFaults::Reset()
{
    for (FaultPlan& plan : Plans()) {
        plan.failAt = 0;
        plan.count = 0;
        plan.error = 0;
    }
}

int FileFaults::Check(Operation kind)
{
    FaultPlan& plan = PlanOf(kind);
    const int number = ++plan.count;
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

bool RenameFile(const std::string& from, const std::string& to)
{
    if (const int fault = FileFaults::Check(FileFaults::Operation::Rename)) {
        errno = fault;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace svgeom
