#pragma once
// A private folder of named objects for each test, and helpers for a second process made by fork.

#include "scratch_environment.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace svgeom::testing {

class NamedObjectsTest : public ::testing::Test
{
protected:
    /// A name that no other test run uses.
    std::string UniqueName(const std::string& stem) const
    {
        return stem + "_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    std::string ObjectFolder() const { return m_runtime / "svgeom"; }

    ScratchFolder m_runtime;
    ScopedVariable m_runtimeVariable{"XDG_RUNTIME_DIR", m_runtime.Path()};
};

/// A pipe on which a child process tells its parent one byte.
class Signal
{
public:
    Signal()
    {
        if (::pipe(m_fds) != 0) {
            m_fds[0] = m_fds[1] = -1;
        }
    }
    ~Signal()
    {
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Send(char c) { (void)!::write(m_fds[1], &c, 1); }
    /// The byte sent, or 0 when the writer went without sending.
    char Receive()
    {
        ::close(m_fds[1]);
        m_fds[1] = -1;
        char c = 0;
        return ::read(m_fds[0], &c, 1) == 1 ? c : 0;
    }

private:
    int m_fds[2];
};

/// Runs `body` in a child process, which ends with the code that `body` returns.
template <typename Body>
pid_t RunInChild(Body body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body());
    }
    return child;
}

/// The exit code of `child`, or 128 plus the signal that ended it.
inline int WaitForChild(pid_t child)
{
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace svgeom::testing
