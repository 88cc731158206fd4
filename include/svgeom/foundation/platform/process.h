#pragma once
/// Starting other programs and knowing the machine's processors.

#include "types.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace svgeom {

class Process;

/// Starts the program at the absolute path `program` without waiting, with `arguments` as its
/// argument vector (the program's name first), in `workingFolder` when one is given, without a
/// shell and without a search. Nothing, with `*error` set to the system's error number when
/// given, when it cannot be started.
std::optional<Process> StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                                    const std::string& workingFolder = {}, int* error = nullptr);

/// A program started by `StartProgram`. One that is neither waited for nor killed runs on after its
/// handle goes, and its exit is collected as soon as it ends.
class Process
{
public:
    Process(Process&& other) noexcept
        : m_pid(std::exchange(other.m_pid, -1)), m_exitStatus(std::exchange(other.m_exitStatus, std::nullopt))
    {}
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t GetId() const { return m_pid; }
    /// Waits at most `timeoutMs` milliseconds for the program to end; its exit status, or 128 plus the
    /// signal that ended it, or nothing while it still runs.
    std::optional<int> Wait(DWORD timeoutMs);
    /// Ends the program at once (SIGKILL) unless it has ended, and collects its exit.
    void Kill();

private:
    friend std::optional<Process> StartProgram(const std::string&, const std::vector<std::string>&, const std::string&,
                                               int*);
    explicit Process(pid_t pid) : m_pid(pid) {}

    pid_t m_pid = -1;
    std::optional<int> m_exitStatus; ///< set once the exit has been collected
};

/// The number of processors the system has online, at least 1.
UINT GetProcessorCount();

} // namespace svgeom
