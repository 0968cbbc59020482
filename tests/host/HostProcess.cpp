/*
 * Runs child processes for the tests and collects what they print in a temporary file, with small
 * helpers for PATH, text and temporary folders. StartProcess makes that file and spawns the child
 * as leader of a new process group. FinishProcess polls until the child ends or its time is up,
 * clears out the rest of the group, then reads and deletes the file. Call it once for each started
 * child, as it also reaps the process; HasEnded may be asked repeatedly before that.
 */
#include "tests/host/HostProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Leaves out each inherited variable named in the changes, then adds those that have a value, so
// no changed variable appears twice. With A=1 inherited, mapping A to 2 yields just A=2, and
// mapping it to nullopt yields no A.
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> out;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text = *entry;
        std::string name = text.substr(0, text.find('='));
        if (changes.count(name) == 0) {
            out.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            out.push_back(name + "=" + *value);
        }
    }
    return out;
}

// Builds the null-terminated array that posix_spawnp takes. The pointers lead into the strings
// themselves, so the vector must outlive the result and stay unchanged while it is used.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    out.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        out.push_back(s.data());
    }
    out.push_back(nullptr);
    return out;
}

// How long what is left in a process group is given to end of itself once asked.
constexpr auto kGroupEndLimit = std::chrono::seconds(2);

// Asks what is left in the group to end, so that an X server removes its lock file, then makes it.
void EndGroup(pid_t group) {
    // A negative id addresses the whole group. The call fails when nothing is left in it, which
    // skips the wait.
    if (kill(-group, SIGTERM) == 0) {
        const auto deadline = std::chrono::steady_clock::now() + kGroupEndLimit;
        // Signal 0 delivers nothing and only tells whether the group still has a process.
        while (kill(-group, 0) == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    kill(-group, SIGKILL);
}

}  // namespace

std::optional<RunningProcess> StartProcess(
    const std::vector<std::string>& argv,
    const std::map<std::string, std::optional<std::string>>& environment) {
    // A writable array, because mkstemp replaces the X's in place with the name it chose.
    char outputPath[] = "/tmp/orv-host-output-XXXXXX";
    const int outputFd = mkstemp(outputPath);
    if (outputFd < 0) {
        return std::nullopt;
    }
    std::vector<std::string> args = argv;
    std::vector<std::string> env = ChildEnvironment(environment);
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(env);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // A child that reads its input gets end of file at once instead of waiting on the terminal.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Both streams duplicate one descriptor and so share a file offset; opened separately, they
    // would overwrite each other.
    posix_spawn_file_actions_adddup2(&files, outputFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, outputFd, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose id is the child's pid, which is what lets kill(-pid) reach
    // the child and its descendants in that group.
    posix_spawnattr_setpgroup(&attributes, 0);
    RunningProcess running;
    running.outputPath = outputPath;
    const int spawned = posix_spawnp(&running.pid, argp[0], &files, &attributes, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    close(outputFd);
    // posix_spawnp returns the error number itself. The pid is set back to 0 because HasEnded and
    // FinishProcess take that as never started.
    if (spawned != 0) {
        running.pid = 0;
        running.startError = std::string("cannot start ") + argv[0] + ": " + std::strerror(spawned);
    }
    return running;
}

bool HasEnded(const RunningProcess& running) {
    if (running.pid <= 0) {
        return true;
    }
    // Zeroed because waitid with WNOHANG also returns 0 when the child is still running; si_pid
    // then stays 0 and the comparison fails. WNOWAIT leaves the child to be reaped later.
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(running.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == running.pid;
}

ProcessResult FinishProcess(const RunningProcess& running, std::chrono::seconds limit) {
    ProcessResult result;
    if (running.pid > 0) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        for (;;) {
            const pid_t done = waitpid(running.pid, &status, WNOHANG);
            if (done == running.pid) {
                break;
            }
            // Tested after waitpid, so a child that has already ended is not counted as late even
            // with a limit of 0.
            if (std::chrono::steady_clock::now() > deadline) {
                result.timedOut = true;
                kill(-running.pid, SIGKILL);
                // Can block without a limit of its own, as SIGKILL has just been sent; it reaps
                // the child.
                waitpid(running.pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Whatever the child left running in its group (an X server) goes with it.
        EndGroup(running.pid);
        // After a timeout or a death by signal the status keeps its default of -1.
        if (!result.timedOut && WIFEXITED(status)) {
            result.exitStatus = WEXITSTATUS(status);
        }
    } else {
        // The start error stands in for the output; the temporary file is still read and removed
        // below.
        result.output = running.startError;
    }
    std::ifstream in(running.outputPath);
    std::stringstream text;
    text << in.rdbuf();
    result.output += text.str();
    std::filesystem::remove(running.outputPath);
    return result;
}

ProcessResult RunProcess(const std::vector<std::string>& argv,
                         const std::map<std::string, std::optional<std::string>>& environment,
                         std::chrono::seconds limit) {
    const std::optional<RunningProcess> running = StartProcess(argv, environment);
    if (!running) {
        // Without an output file nothing was started: status -1, no output, not timed out.
        return ProcessResult{};
    }
    return FinishProcess(*running, limit);
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) {
        return false;
    }
    std::stringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::string candidate = folder;
        candidate += "/";
        candidate += program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// A last line without a line feed counts and a final line feed adds no empty line: "a\nb" and
// "a\nb\n" both give two lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Both variables must be set, or the command comes back unchanged. Going through env limits the
// settings to this command, and since env replaces itself with it, the pid still belongs to the
// command.
std::vector<std::string> WithJvmSanitizers(std::vector<std::string> command) {
    const char* preload = std::getenv("ORV_JVM_LD_PRELOAD");
    const char* options = std::getenv("ORV_JVM_ASAN_OPTIONS");
    if (preload == nullptr || options == nullptr) {
        return command;
    }
    std::vector<std::string> wrapped = {"env", std::string("LD_PRELOAD=") + preload,
                                        std::string("ASAN_OPTIONS=") + options};
    wrapped.insert(wrapped.end(), command.begin(), command.end());
    return wrapped;
}

TempFolder::TempFolder() {
    char pattern[] = "/tmp/orv-host-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    // The path is left empty when no folder could be made.
    path_ = made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

TempFolder::~TempFolder() {
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
