#pragma once
// A test that mounts a disk includes this header: the test then runs in a
// mount namespace of its own, its mounts private to it, so that the kernel
// drops what it mounted when its last process ends, also when it is killed.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sched.h>
#include <sys/mount.h>

namespace ownmounts {

// Set in a test that made a mount namespace of its own; the processes it
// starts share that namespace and make none.
constexpr const char *MadeVar = "PANEL_TEST_OWN_MOUNTS";

// Puts this process in a mount namespace of its own. Gives why it could
// not, or nothing.
inline std::string enter()
{
    if (std::getenv(MadeVar))
        return {};
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("no mount namespace of its own: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("no private mounts: ") + std::strerror(errno);
    ::setenv(MadeVar, "1", 1);
    return {};
}

// Why this test may not mount; empty where it may. Made before main(),
// while the process has one thread: unshare() refuses a process with more.
inline const std::string refused = enter();

} // namespace ownmounts
