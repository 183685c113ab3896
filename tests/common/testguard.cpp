// testguard <command> [<argument>...]
// Runs a test entry's command so that nothing of it outlives the entry:
// where CTest is stopped (SIGTERM, which it does not pass on) or the guard
// is told to stop (SIGTERM, SIGINT, SIGHUP), every process the command
// started, its children and theirs, orphaned ones too, is killed; and so is
// what is left of them once the command ends. Exits as the command did.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

#include <dirent.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The parent of each process, as /proc gives it.
std::map<pid_t, pid_t> parents()
{
    std::map<pid_t, pid_t> of;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return of;
    while (const dirent *entry = ::readdir(proc)) {
        char *end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        FILE *stat = std::fopen(path, "re");
        if (!stat)
            continue;
        char text[1024];
        const size_t n = std::fread(text, 1, sizeof text - 1, stat);
        std::fclose(stat);
        text[n] = '\0';
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const char *close = std::strrchr(text, ')');
        char state = 0;
        long ppid = 0;
        if (close && std::sscanf(close + 1, " %c %ld", &state, &ppid) == 2)
            of[pid_t(pid)] = pid_t(ppid);
    }
    ::closedir(proc);
    return of;
}

// Every process below this one.
std::vector<pid_t> descendants()
{
    const std::map<pid_t, pid_t> of = parents();
    std::vector<pid_t> below;
    const pid_t self = ::getpid();
    for (const auto &[pid, parent] : of) {
        pid_t up = parent;
        // A chain longer than the table is a cycle of a table read as it changed.
        for (size_t steps = 0; up > 1 && up != self && steps < of.size(); ++steps) {
            const auto it = of.find(up);
            up = it == of.end() ? 0 : it->second;
        }
        if (up == self)
            below.push_back(pid);
    }
    return below;
}

// Reaps every child that ended; the command's status where it is one of them.
void reapEnded(pid_t command, int *status, bool *ended)
{
    for (;;) {
        int got = 0;
        const pid_t pid = ::waitpid(-1, &got, WNOHANG);
        if (pid <= 0)
            return;
        if (pid == command) {
            *status = got;
            *ended = true;
        }
    }
}

double now()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Kills every process below this one until none is left (orphans come to
// this one, a subreaper), for at most 30 s.
void killBelow(pid_t command, int *status, bool *ended)
{
    const double deadline = now() + 30;
    for (;;) {
        reapEnded(command, status, ended);
        const std::vector<pid_t> below = descendants();
        if (below.empty() || now() > deadline) {
            if (!below.empty())
                std::fprintf(stderr, "testguard: %zu processes of the test did not end\n", below.size());
            return;
        }
        for (const pid_t pid : below)
            ::kill(pid, SIGKILL);
        ::usleep(10000);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: testguard <command> [<argument>...]\n");
        return 2;
    }
    const pid_t ctest = ::getppid();
    sigset_t handled;
    sigemptyset(&handled);
    for (const int sig : {SIGTERM, SIGINT, SIGHUP, SIGCHLD})
        sigaddset(&handled, sig);
    sigset_t before;
    ::sigprocmask(SIG_BLOCK, &handled, &before);
    // Told as CTest ends, however it ends; the orphans of the command come here.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    if (::getppid() != ctest)
        return 128 + SIGTERM;

    const pid_t command = ::fork();
    if (command < 0) {
        std::perror("testguard: fork");
        return 2;
    }
    if (command == 0) {
        // Killed where the guard is (at CTest's own limit).
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        ::execvp(argv[1], argv + 1);
        std::fprintf(stderr, "testguard: %s: %s\n", argv[1], std::strerror(errno));
        ::_exit(127);
    }

    int status = 0;
    bool ended = false;
    int stoppedBy = 0;
    while (!ended) {
        siginfo_t info{};
        const int sig = ::sigwaitinfo(&handled, &info);
        if (sig == SIGCHLD) {
            reapEnded(command, &status, &ended);
        } else if (sig > 0) {
            stoppedBy = sig;
            break;
        }
    }
    killBelow(command, &status, &ended);
    if (stoppedBy)
        return 128 + stoppedBy;
    if (WIFSIGNALED(status)) {
        // Ended by a signal, as CTest should see it.
        const int sig = WTERMSIG(status);
        ::signal(sig, SIG_DFL);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        ::raise(sig);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
