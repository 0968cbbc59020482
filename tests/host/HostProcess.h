#pragma once
// Runs the desktop host (or anything else) as a child process for the tests: its own process group,
// its output captured, killed when it overstays.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ProcessResult {
    bool timedOut = false;
    int exitStatus = -1;  ///< The exit code; -1 when it was killed by a signal.
    std::string output;   ///< Standard output and standard error, interleaved (the JVM's checks print to
                          ///< standard output).
};

/// A child started by StartProcess, in a process group of its own.
struct RunningProcess {
    pid_t pid = 0;           ///< 0 when it could not start.
    std::string startError;  ///< Why, then.
    std::string outputPath;  ///< Its standard output and standard error.
};

/// Starts `argv` (searched on PATH) as RunProcess does, without waiting; nullopt when no file for its
/// output can be made.
std::optional<RunningProcess> StartProcess(
    const std::vector<std::string>& argv,
    const std::map<std::string, std::optional<std::string>>& environment);

/// Whether a started child has ended; it is left for FinishProcess to collect.
bool HasEnded(const RunningProcess& running);

/// Waits at most `limit` for a started child, then kills its group, and gives what it did.
ProcessResult FinishProcess(const RunningProcess& running, std::chrono::seconds limit);

/// Runs `argv` (searched on PATH) with this process's environment, less the variables mapped to
/// nullopt and with the others set, and waits at most `limit`.
ProcessResult RunProcess(const std::vector<std::string>& argv,
                         const std::map<std::string, std::optional<std::string>>& environment,
                         std::chrono::seconds limit);

/// Whether `program` is an executable found on PATH.
bool OnPath(const std::string& program);

/// The lines of `text`, without their line feeds.
std::vector<std::string> Lines(const std::string& text);

/// `command` started through `env` with the sanitizer runtimes that an instrumented build hands the JVM
/// (ORV_JVM_LD_PRELOAD and ORV_JVM_ASAN_OPTIONS, not the X server's), when they are set.
std::vector<std::string> WithJvmSanitizers(std::vector<std::string> command);

/// A folder under /tmp, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
