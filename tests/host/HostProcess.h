#pragma once
// Runs the desktop host (or anything else) as a child process for the tests: its own process group,
// its output captured, killed when it overstays.

#include <chrono>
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

/// Runs `argv` (searched on PATH) with this process's environment, less the variables mapped to
/// nullopt and with the others set, and waits at most `limit`.
ProcessResult RunProcess(const std::vector<std::string>& argv,
                         const std::map<std::string, std::optional<std::string>>& environment,
                         std::chrono::seconds limit);

/// Whether `program` is an executable found on PATH.
bool OnPath(const std::string& program);

/// The lines of `text`, without their line feeds.
std::vector<std::string> Lines(const std::string& text);
