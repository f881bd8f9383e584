/*
 * Runs a program through two processes. runChild spawns this same executable as a helper, whose
 * main has to pass its arguments to runChildMode to reach runPeakRssHelper. The helper forks,
 * execs the program, reaps it and prints one line of figures, which runChild reads from a pipe to
 * its end before it reaps the helper and parses the line. The program's failures travel in that
 * line as an exit code; the helper's own failures become exceptions.
 */
#include "ChildProcess.h"

#include "RawLedger.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fenmoor::bench {
namespace {

constexpr unsigned kChildTimeLimitSeconds = 120;

pid_t waitFor(pid_t pid, int& status, rusage& usage) {
    pid_t done;
    while ((done = wait4(pid, &status, 0, &usage)) < 0 && errno == EINTR) {
    }
    return done;
}

} // namespace

std::vector<std::string> childEnvironmentIn(const std::string& folder) {
    const std::string home = folder + "/home";
    std::filesystem::create_directories(home);
    return {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
            "XDG_DATA_HOME=" + home + "/data"};
}

std::optional<int> runChildMode(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], kPeakRssHelperOption) == 0)
        return runPeakRssHelper(argv + 2);
    if (argc == 4 && std::strcmp(argv[1], kPrintLedgerWithSqlite) == 0)
        return printLedgerWithSqlite(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], kReadLedgerWithSqlite) == 0)
        return readLedgerWithSqlite(argv[2], argv[3]);
    return std::nullopt;
}

int runPeakRssHelper(char** argv) {
    // Taken before the fork, so the time covers the fork and exec as well as the run.
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        // The helper's stdout is the pipe that runChild reads, so program output left there would
        // mix with the report line.
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0)
            _exit(127);
        close(devNull);
        // A program that hangs (on a message box no one sees, say) ends the benchmark with an
        // error instead of holding up the run; the alarm outlives the exec.
        alarm(kChildTimeLimitSeconds);
        execv(argv[0], argv);
        std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
        // Leaves without flushing stdio buffers copied from the helper; the 127 reaches runChild's
        // caller as the program's exit code.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (waitFor(pid, status, usage) < 0)
        return 1;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%d %ld %.6f\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss,
                seconds);
    // Output to a pipe is buffered, so a failed write may show only here; the nonzero code makes
    // runChild throw.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

ChildRun runChild(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment) {
    std::vector<std::string> helperArguments{executablePath(), kPeakRssHelperOption};
    helperArguments.insert(helperArguments.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (const std::string& argument : helperArguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // These pointers borrow from helperArguments, which must not change until the spawn.
    argv.push_back(nullptr);

    std::vector<char*> envp;
    for (char** entry = environ; *entry; ++entry) {
        // An inherited "HOME=/a" gives "HOME=", which an added "HOME=/b" starts with but
        // "HOMEPAGE=x" does not.
        const std::string_view name(*entry, std::strcspn(*entry, "=") + 1); // with its '='
        bool overridden = false;
        for (const std::string& added : environment)
            overridden = overridden || std::string_view(added).starts_with(name);
        if (!overridden)
            envp.push_back(*entry);
    }
    for (const std::string& added : environment)
        envp.push_back(const_cast<char*>(added.c_str()));
    envp.push_back(nullptr);

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end open, the read loop below would never meet the end of
    // the file.
    close(pipeFds[1]);
    // posix_spawn returns its error number, hence strerror(rc) and not errno.
    if (rc != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + helperArguments[0] + ": " + std::strerror(rc));
    }

    std::string report;
    char buffer[256];
    ssize_t got;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        report.append(buffer, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    waitFor(pid, status, usage);

    ChildRun run;
    // The report is parsed only after a clean helper exit, and all three fields must be there.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(report.c_str(), "%d %ld %lf", &run.exitCode, &run.peakRssKiB, &run.seconds) !=
            3)
        throw std::runtime_error("the helper that runs " + arguments[0] + " failed");
    return run;
}

std::string executablePath() {
    // This link names the running file whatever argv[0] or the current folder is.
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

std::string executableFolder() {
    return std::filesystem::path(executablePath()).parent_path().string() + "/";
}

} // namespace fenmoor::bench
