#pragma once
// The touch storm: the game driven for a long time through its real entry points on the in-process
// host by random touches, with the host's rough moments mixed in at random: the GL surface lost and
// made again, the surface resized, the game paused and resumed, the clock jumping back, far forward
// or standing still, and nativeFree followed by a fresh start on the same saves.
//
// A fault is a state stuck for too long, a scorecard that does not add up, a resource the game asks
// for that the content lacks, or a match save that the game opened again on its saves reads as
// damaged. Each is printed on standard error with the seed and
// the frame, the game is closed and opened again, and the storm goes on; Run() then answers 1. A crash
// or a sanitizer report ends the process itself.

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/support/Rig.h"

struct StormOptions {
    std::uint64_t seed = 1;
    std::int64_t frames = 1'000'000;
    /// The mean frames between two of each rough moment (lost surface, resize, pause); clock jumps
    /// come twice as often, a resume without a pause half as often and nativeFree a sixth as often.
    std::int64_t disturbEvery = 4000;
    /// Frames with the game's state and score unchanged, while touches keep coming, that make it stuck:
    /// over ten minutes of play at 30 frames a second.
    std::int64_t stuckFrames = 20'000;
    /// Where the saves live; it must exist and outlives the storm.
    std::string saves;
};

/// What the storm did, for its report.
struct StormCounts {
    std::int64_t frames = 0;
    std::int64_t taps = 0;
    std::int64_t presses = 0;  ///< a finger held still
    std::int64_t drags = 0;    ///< a slow move, one step a frame
    std::int64_t swipes = 0;   ///< a fast move, several steps a frame
    std::int64_t bursts = 0;   ///< a down and its up before one frame
    std::int64_t chords = 0;   ///< a second finger's down and up within the first one's
    std::int64_t keys = 0;
    std::int64_t otherEvents = 0;
    std::int64_t surfacesLost = 0;
    std::int64_t resizes = 0;
    std::int64_t pauses = 0;
    std::int64_t resumes = 0;
    std::int64_t clockBack = 0;
    std::int64_t clockForward = 0;
    std::int64_t clockStill = 0;
    std::int64_t frees = 0;
    std::int64_t completions = 0;  ///< the game ended itself (the back key on the main menu)
    std::int64_t matches = 0;      ///< matches entered
    std::int64_t matchFrames = 0;  ///< frames run in a match
    std::int64_t cardsChecked = 0;
    std::int64_t savesChecked = 0;
    std::int64_t faults = 0;
};

/// The counts as one JSON object on one line.
std::ostream& operator<<(std::ostream& out, const StormCounts& counts);

class TouchStorm {
public:
    explicit TouchStorm(StormOptions options);
    ~TouchStorm();
    TouchStorm(const TouchStorm&) = delete;
    TouchStorm& operator=(const TouchStorm&) = delete;

    /// 0 when the storm found no fault, 1 when it did or the game would not start.
    int Run();
    [[nodiscard]] const StormCounts& counts() const { return counts_; }

private:
    struct Touch {
        jint code = 0;
        jint a = 0;
        jint b = 0;
    };
    /// The events delivered before one frame.
    using FrameEvents = std::vector<Touch>;

    bool Start();
    /// nativeFree, then a fresh start on the same saves, whose match saves must read whole.
    bool Restart();
    void PlanGesture();
    void Disturb();
    /// A resource the game asked for and the content lacks is a fault.
    void CheckResources();
    void Pause();
    void JumpClock();
    void Resize();
    /// After each frame: the match entered, the card, and whether the state has stuck.
    void Watch();
    void Fault(const std::string& what);
    [[nodiscard]] ScreenPoint RandomPoint();
    [[nodiscard]] bool OneIn(std::int64_t n);
    [[nodiscard]] std::int64_t Between(std::int64_t low, std::int64_t high);
    [[nodiscard]] std::string Describe() const;

    StormOptions options_;
    StormCounts counts_;
    std::mt19937_64 random_;
    std::unique_ptr<Rig> rig_;
    std::deque<FrameEvents> planned_;
    int width_ = 960;
    int height_ = 640;
    /// Frames still to run with the clock standing still.
    std::int64_t stillFrames_ = 0;
    /// What the stuck check compares, and for how many frames it has not changed.
    std::vector<std::int64_t> shown_;
    std::vector<std::int64_t> lastShown_;
    std::int64_t framesUnchanged_ = 0;
    bool inMatch_ = false;
    std::vector<std::int64_t> card_;
    std::vector<std::int64_t> lastCard_;
    std::int32_t lastState_ = -1;
    bool restartDue_ = false;
};
