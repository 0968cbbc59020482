// game_bench: the game's speed figures, each printed with its threshold and whether it passes.
//
// Plays one seeded quick match by touches (the automatic player on the in-process host) twice:
//  - without drawing, in a child process of its own: how much faster than real time the match runs
//    (the player's own work between frames included), the heap allocations of every frame of play
//    from the first, and the process's peak resident memory;
//  - drawing at 960x640 on Mesa's software renderer, from the launch: the time to the title's first
//    frame, the longest single call outside the frames of play (start-up, menus, loading a match),
//    and the 99th percentile of the match's frame times, each frame waiting for its drawing.
// The library's own share of a drawn frame is the time the same frames take without a GL context (GL
// calls then go to the dispatcher's no-op functions) over their time drawing: the clock is the
// game's only source of chance, so both runs play the same frames, which the frame counts confirm.
//
// Usage: game_bench [--seed N] [--overs N]; ORV_CONTENT_DIR names the content. Exit code 0 when both
// runs finished, 1 when a run failed, 2 for a bad command line.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/game/MatchProbe.h"
#include "tests/autoplay/AutoPlayer.h"
#include "tests/autoplay/AutoplayOptions.h"

namespace {

constexpr double kMatchSpeedAtLeast = 100;
constexpr double kFrameMsBelow = 33;
constexpr double kFramePercentile = 0.99;
constexpr double kLibraryShareBelow = 0.10;
constexpr double kTitleMsBelow = 1000;
constexpr double kLoadingStepMsBelow = 100;
constexpr double kPeakMegabytesBelow = 64;

struct BenchOptions {
    std::uint64_t seed = 1;
    std::int32_t overs = 1;
};

/// What the run without drawing sends back to the parent.
struct UndrawnRun {
    bool finished = false;
    double gameMs = 0;
    double wallMs = 0;
    double cpuMs = 0;
    std::int64_t countedFrames = 0;
    std::uint64_t allocations = 0;
    double peakMegabytes = 0;
    std::vector<double> matchFrames;
};

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<BenchOptions> ParseBenchOptions(int argc, char** argv) {
    BenchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string_view value = argv[++i];
        bool ok = false;
        if (flag == "--seed") ok = ParseNumber(value, options.seed);
        if (flag == "--overs") ok = ParseNumber(value, options.overs) && options.overs > 0;
        if (!ok) return std::nullopt;
    }
    return options;
}

AutoplayOptions PlayerOptions(const BenchOptions& bench, bool draw) {
    AutoplayOptions options;
    options.mode = PlayMode::kQuick;
    options.seed = bench.seed;
    options.overs = bench.overs;
    options.draw = draw;
    return options;
}

/// Plays the match without drawing in this process and writes the figures to `out`.
int PlayUndrawn(const BenchOptions& bench, std::FILE* out) {
    MatchProbe probe(false, true);
    AutoPlayer player(PlayerOptions(bench, false), &probe);
    const int code = player.Run();
    std::cout.flush();
    std::fprintf(out, "%.3f %.3f %.3f %lld %llu %zu", probe.matchGameMs(), probe.matchWallMs(),
                 probe.matchCpuMs(), static_cast<long long>(probe.countedFrames()),
                 static_cast<unsigned long long>(probe.allocations()), probe.matchFrames().size());
    for (const double ms : probe.matchFrames())
        std::fprintf(out, " %.4f", ms);
    std::fputc('\n', out);
    return code;
}

/// The run without drawing, in a child process so that its peak memory is its own.
UndrawnRun RunUndrawn(const BenchOptions& bench) {
    UndrawnRun run;
    std::array<int, 2> pipeEnds{-1, -1};
    if (pipe(pipeEnds.data()) != 0) return run;
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) return run;
    if (child == 0) {
        close(pipeEnds[0]);
        std::FILE* out = fdopen(pipeEnds[1], "w");
        const int code = out != nullptr ? PlayUndrawn(bench, out) : 1;
        if (out != nullptr) std::fclose(out);
        std::exit(code);
    }
    close(pipeEnds[1]);
    std::FILE* in = fdopen(pipeEnds[0], "r");
    std::size_t frames = 0;
    long long counted = 0;
    unsigned long long allocations = 0;
    bool read = in != nullptr && std::fscanf(in, "%lf %lf %lf %lld %llu %zu", &run.gameMs, &run.wallMs,
                                             &run.cpuMs, &counted, &allocations, &frames) == 6;
    for (std::size_t i = 0; read && i < frames; ++i) {
        double ms = 0;
        read = std::fscanf(in, "%lf", &ms) == 1;
        run.matchFrames.push_back(ms);
    }
    if (in != nullptr) std::fclose(in);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return run;
    run.countedFrames = counted;
    run.allocations = allocations;
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    run.finished = read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

std::string Fixed(double value, int decimals) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(decimals);
    text << value;
    return text.str();
}

/// The machine's load over the last minute, as /proc/loadavg gives it: timings taken under a load
/// above the number of cores are slowed by it.
std::string LoadAverage() {
    std::FILE* file = std::fopen("/proc/loadavg", "r");
    if (file == nullptr) return "?";
    double load = 0;
    const bool read = std::fscanf(file, "%lf", &load) == 1;
    std::fclose(file);
    return read ? Fixed(load, 1) : "?";
}

void PrintFigure(std::string_view name, const std::string& measured, const std::string& threshold,
                 bool pass) {
    std::printf("%-16s %-58s %-14s %s\n", std::string(name).c_str(), measured.c_str(), threshold.c_str(),
                pass ? "pass" : "short");
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<BenchOptions> bench = ParseBenchOptions(argc, argv);
    if (!bench) {
        std::cerr << "usage: game_bench [--seed N] [--overs N]\n";
        return 2;
    }
    const UndrawnRun undrawn = RunUndrawn(*bench);
    if (!undrawn.finished) {
        std::cerr << "game_bench: the match without drawing did not finish (seed " << bench->seed << ")\n";
        return 1;
    }

    MatchProbe drawn(true, false);
    drawn.Launch();
    AutoPlayer player(PlayerOptions(*bench, true), &drawn);
    if (player.Run() != 0) {
        std::cerr << "game_bench: the drawn match did not finish (seed " << bench->seed << ")\n";
        return 1;
    }
    std::cout.flush();

    std::printf("seed %llu, quick match of %d over(s); drawn by %s; %u cores, load average %s\n",
                static_cast<unsigned long long>(bench->seed), bench->overs, drawn.renderer().c_str(),
                std::thread::hardware_concurrency(), LoadAverage().c_str());
    const double speed = undrawn.gameMs / std::max(undrawn.wallMs, 1e-3);
    PrintFigure("match speed",
                Fixed(speed, 0) + "x real time (" + Fixed(undrawn.gameMs / 1000, 1) + " s of play in " +
                    Fixed(undrawn.wallMs / 1000, 2) + " s; " +
                    Fixed(undrawn.gameMs / std::max(undrawn.cpuMs, 1e-3), 0) + "x by processor time)",
                ">= " + Fixed(kMatchSpeedAtLeast, 0) + "x", speed >= kMatchSpeedAtLeast);
    const double perFrame = undrawn.countedFrames > 0 ? static_cast<double>(undrawn.allocations) /
                                                            static_cast<double>(undrawn.countedFrames)
                                                      : 0;
    PrintFigure("allocations",
                Fixed(perFrame, 3) + " per frame of play (" + std::to_string(undrawn.allocations) + " in " +
                    std::to_string(undrawn.countedFrames) + " frames)",
                "0", undrawn.countedFrames > 0 && undrawn.allocations == 0);
    PrintFigure("peak memory", Fixed(undrawn.peakMegabytes, 1) + " MB resident, match without drawing",
                "< " + Fixed(kPeakMegabytesBelow, 0) + " MB", undrawn.peakMegabytes < kPeakMegabytesBelow);

    const std::vector<double>& frames = drawn.matchFrames();
    const double p99 = Percentile(frames, kFramePercentile);
    PrintFigure("frame time p99",
                Fixed(p99, 1) + " ms over " + std::to_string(frames.size()) + " frames at 960x640 (median " +
                    Fixed(Percentile(frames, 0.5), 1) + " ms)",
                "< " + Fixed(kFrameMsBelow, 0) + " ms", !frames.empty() && p99 < kFrameMsBelow);
    if (undrawn.matchFrames.size() == frames.size() && !frames.empty()) {
        const double share = Sum(undrawn.matchFrames) / Sum(frames);
        PrintFigure("library share",
                    Fixed(share * 100, 1) + " % of drawn frame time (" + Fixed(Sum(undrawn.matchFrames), 0) +
                        " of " + Fixed(Sum(frames), 0) + " ms)",
                    "< " + Fixed(kLibraryShareBelow * 100, 0) + " %", share < kLibraryShareBelow);
    } else {
        PrintFigure("library share",
                    "not measured: the runs played " + std::to_string(undrawn.matchFrames.size()) + " and " +
                        std::to_string(frames.size()) + " frames",
                    "< " + Fixed(kLibraryShareBelow * 100, 0) + " %", false);
    }
    PrintFigure("title", Fixed(drawn.titleMs(), 0) + " ms from launch to the title's first frame",
                "< " + Fixed(kTitleMsBelow, 0) + " ms",
                drawn.titleMs() >= 0 && drawn.titleMs() < kTitleMsBelow);
    PrintFigure("loading step", Fixed(drawn.longestStepMs(), 1) + " ms longest: " + drawn.longestStep(),
                "< " + Fixed(kLoadingStepMsBelow, 0) + " ms", drawn.longestStepMs() < kLoadingStepMsBelow);
    return 0;
}
