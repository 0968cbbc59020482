#pragma once
// Watches the library's entry-point calls during a played game (the rig's call observer) and gathers
// the figures of speed: how long each call takes and where the game stood, the frames of the match,
// the game time they covered, the first title frame, and the allocations of ordinary frames of play.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/Rig.h"

/// Where the game stood as a call began.
struct CallPlace {
    enum class Module : std::uint8_t { kNone, kMenus, kMatch };
    Module module = Module::kNone;
    /// The match state in a match, the page in the menus.
    std::int32_t state = -1;
    /// The match is in a state of play: a ball being set up, run up to, bowled or played.
    bool play = false;
};

class MatchProbe final : public CallObserver {
public:
    using Clock = std::chrono::steady_clock;

    /// `draw`: the calls draw on a real context, and each frame waits for its drawing to finish as
    /// a host's buffer swap does. `countAllocations`: count the heap allocations of every frame of
    /// play, the first included.
    MatchProbe(bool draw, bool countAllocations);

    /// The launch: the title's time is measured from here.
    void Launch() { launch_ = Clock::now(); }

    void Entering(const char* name, const Rig& rig) override;
    void Left(const char* name, const Rig& rig) override;

    /// Milliseconds of each frame of the match, in order.
    [[nodiscard]] const std::vector<double>& matchFrames() const { return matchFrames_; }
    /// Game milliseconds from the match's first frame to its last, and the wall milliseconds the
    /// play took meanwhile, the player's own work between frames included.
    [[nodiscard]] double matchGameMs() const { return matchGameMs_; }
    [[nodiscard]] double matchWallMs() const { return matchWallMs_; }
    /// The processor time the process spent over the same stretch, in milliseconds: unlike the wall
    /// time, it hardly grows when other work shares the machine.
    [[nodiscard]] double matchCpuMs() const { return matchCpuMs_; }
    /// Milliseconds from Launch() to the end of the first frame that drew the title; negative when
    /// none did.
    [[nodiscard]] double titleMs() const { return titleMs_; }
    /// The longest call outside the frames of play, and where it was made.
    [[nodiscard]] double longestStepMs() const { return longestStepMs_; }
    [[nodiscard]] const std::string& longestStep() const { return longestStep_; }
    /// Frames of play whose allocations were counted, and the allocations they made.
    [[nodiscard]] std::int64_t countedFrames() const { return countedFrames_; }
    [[nodiscard]] std::uint64_t allocations() const { return allocations_; }
    /// The GL renderer and version that drew, empty without drawing.
    [[nodiscard]] const std::string& renderer() const { return renderer_; }

private:
    bool draw_;
    bool countAllocations_;
    Clock::time_point launch_ = Clock::now();
    Clock::time_point callStart_{};
    CallPlace place_;
    bool counting_ = false;
    std::uint64_t countedBefore_ = 0;

    std::vector<double> matchFrames_;
    bool matchStarted_ = false;
    std::int64_t matchFirstGameMs_ = 0;
    Clock::time_point matchFirstWall_{};
    double matchFirstCpuMs_ = 0;
    double matchCpuMs_ = 0;
    double matchGameMs_ = 0;
    double matchWallMs_ = 0;
    double titleMs_ = -1;
    double longestStepMs_ = 0;
    std::string longestStep_;
    std::int64_t countedFrames_ = 0;
    std::uint64_t allocations_ = 0;
    std::string renderer_;
};
