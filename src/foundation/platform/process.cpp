/*
 * Starts programs with posix_spawn and follows each through a handle that holds its pid until the
 * exit has been collected. Wait collects it and remembers the status, and Kill sends the signal
 * and then waits. A handle that goes while its program runs leaves the collecting to a detached
 * thread.
 */
#include "svgeom/foundation/platform/process.h"

#include "svgeom/foundation/platform/named_mutex.h"

#include "named_object.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace svgeom {

namespace {

// A program ended by a signal reports 128 plus the signal number, as shells do: SIGKILL, number 9,
// gives 137.
constexpr int kSignalledBase = 128;

/// Collects the exit of a program whose handle went while it still ran, as soon as it ends, so that
/// it does not linger as a zombie. A host that collects it first leaves nothing to wait for.
void ReapWhenEnded(pid_t pid)
{
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

int ExitStatusOf(int status)
{
    return WIFSIGNALED(status) ? kSignalledBase + WTERMSIG(status) : WEXITSTATUS(status);
}

/// Spawn settings that give the program default signal handling and no blocked signals.
class SpawnAttributes
{
public:
    SpawnAttributes()
    {
        ::posix_spawnattr_init(&m_attributes);
        // Blocked and ignored signals would otherwise pass from the caller to the new program,
        // which might then not react to a request to end.
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        ::posix_spawnattr_setsigmask(&m_attributes, &none);
        ::posix_spawnattr_setsigdefault(&m_attributes, &all);
        ::posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&m_attributes); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* Get() const { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes;
};

class SpawnActions
{
public:
    SpawnActions() { ::posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    /// The program starts in `folder`; the caller's current folder stays as it is.
    int ChangeFolder(const std::string& folder)
    {
        return ::posix_spawn_file_actions_addchdir_np(&m_actions, folder.c_str());
    }
    const posix_spawn_file_actions_t* Get() const { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

} // namespace

std::optional<Process> StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                                    const std::string& workingFolder, int* error)
{
    // The error is written on failure alone; on success the caller's variable keeps its value.
    auto fail = [error](int code) {
        if (error) {
            *error = code;
        }
        return std::nullopt;
    };
    // posix_spawn does not search PATH, and a relative path would depend on the current folder, so
    // an absolute one is required.
    if (program.empty() || program.front() != '/') {
        return fail(EINVAL);
    }
    std::vector<char*> argv;
    // The arguments include the program's own name as the first entry; when none are given, the
    // path takes that place.
    if (arguments.empty()) {
        argv.push_back(const_cast<char*>(program.c_str()));
    }
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    SpawnActions actions;
    if (!workingFolder.empty()) {
        if (const int code = actions.ChangeFolder(workingFolder); code != 0) {
            return fail(code);
        }
    }
    const SpawnAttributes attributes;
    pid_t pid = -1;
    // posix_spawn returns its error code instead of setting errno. The argument pointers refer to
    // the caller's strings, which outlast the call.
    if (const int code = ::posix_spawn(&pid, program.c_str(), actions.Get(), attributes.Get(), argv.data(), environ);
        code != 0) {
        return fail(code);
    }
    return Process(pid);
}

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
        // The old program passes to a local handle, whose destructor deals with it at the end of
        // this block.
        Process gone(std::move(*this));
        m_pid = std::exchange(other.m_pid, -1);
        m_exitStatus = std::exchange(other.m_exitStatus, std::nullopt);
    }
    return *this;
}

Process::~Process()
{
    if (m_pid < 0 || m_exitStatus) {
        return;
    }
    // This collects a program that has already ended; 0 means that it still runs.
    if (::waitpid(m_pid, nullptr, WNOHANG) == 0) {
        ReapWhenEnded(m_pid);
    }
}

std::optional<int> Process::Wait(DWORD timeoutMs)
{
    if (m_pid < 0 || m_exitStatus) {
        return m_exitStatus;
    }
    const auto deadline = named::Deadline(timeoutMs);
    std::chrono::milliseconds pause{1};
    // Without a deadline waitpid itself blocks; with one it only looks, and the pauses lie between
    // the looks. The loop looks before it checks the time, so a timeout of 0 still notices a
    // program that has ended.
    const int options = deadline ? WNOHANG : 0;
    do {
        int status = 0;
        const pid_t ended = ::waitpid(m_pid, &status, options);
        if (ended == m_pid) {
            m_exitStatus = ExitStatusOf(status);
            return m_exitStatus;
        }
        // An interrupted call is tried again; other errors, such as an exit collected elsewhere,
        // leave no status to report.
        if (ended < 0 && errno != EINTR) {
            return std::nullopt;
        }
    } while (named::PauseUntilRetry(deadline, pause));
    return std::nullopt;
}

void Process::Kill()
{
    // Once the exit is collected the system may give the pid to another process, so no signal may
    // be sent to it.
    if (m_pid < 0 || m_exitStatus) {
        return;
    }
    ::kill(m_pid, SIGKILL);
    // Collects the exit, so that the killed program does not stay a zombie.
    Wait(kInfinite);
}

UINT GetProcessorCount()
{
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<UINT>(online) : 1;
}

} // namespace svgeom
