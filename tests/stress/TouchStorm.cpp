#include "tests/stress/TouchStorm.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <ostream>
#include <utility>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchState.h"
#include "game/scoring/InningData.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "tests/autoplay/CardCheck.h"
#include "tests/autoplay/MatchSavesCheck.h"
#include "tests/autoplay/MenuView.h"

namespace {

constexpr jint kBackKey = 13;
/// The one archive the game looks for and does without.
constexpr std::string_view kOptionalArchive = "extradata.dat";
/// Keys a host may pass on besides the back key.
constexpr std::array<jint, 6> kOtherKeys{0, 4, 19, 24, 66, 82};
/// Codes the contract does not name, which the game must ignore.
constexpr std::array<jint, 7> kUnknownCodes{-1, 3, 5, 9, 13, 99, 0x7fffffff};
/// Surface sizes of phones and tablets held either way, the virtual screen itself, and none.
constexpr std::array<ScreenPoint, 9> kSurfaces{{{800, 480},
                                                {960, 640},
                                                {480, 320},
                                                {1920, 1080},
                                                {1080, 1920},
                                                {2048, 1536},
                                                {320, 240},
                                                {1, 1},
                                                {0, 0}}};
/// A touch this far outside the surface, as a drag off its edge gives.
constexpr int kOffEdge = 60;
/// The pause button's corner of the match, in virtual pixels, and how often a touch there is kept.
constexpr ScreenPoint kPauseCorner{420, 270};
constexpr std::int64_t kPauseKeptOneIn = 10;
/// Where a match's controls are, in virtual pixels: the speed button (which also stops the swing
/// arrow), the middle (the next ball, the hand-over pop-up), the batsman's swipe, the take-run button,
/// the scenes' Continue, the toss's Bat, Skip, the tutorials' Skip, the Continue of a hint that holds
/// play and the scoreboard's Continue. In a match one touch in kAimedOneIn starts near one of them, so
/// that balls are bowled and played among the random touches.
constexpr std::array<ScreenPoint, 10> kMatchControls{{{37, 264},
                                                      {240, 160},
                                                      {240, 210},
                                                      {380, 90},
                                                      {428, 284},
                                                      {150, 224},
                                                      {450, 24},
                                                      {435, 302},
                                                      {392, 272},
                                                      {420, 264}}};
constexpr std::int64_t kAimedOneIn = 3;
/// The narrowest surface, in pixels, on which touches still reach separate controls.
constexpr int kSmallestTouchable = 32;
constexpr int kAimJitter = 8;
/// The frames the game needs to reach its menus after a start.
constexpr int kStartFrames = 120;
/// Pauses last from a moment to a night; a jump forward goes up to two months on, which crosses the
/// wrap of the low 32 bits of the millisecond clock.
constexpr std::int64_t kLongestPauseMs = 12LL * 3600 * 1000;
constexpr std::int64_t kLongestJumpBackMs = 3600LL * 1000;
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
constexpr std::int64_t kLongestJumpDays = 60;
constexpr std::int64_t kLongestStill = 300;

Game* TheGame(const Rig& rig) {
    const AndroidFramework* bridge = instance_registry::Find(rig.handle());
    if (bridge == nullptr || bridge->getPCFramework() == nullptr) return nullptr;
    return bridge->getPCFramework()->game.get();
}

IProgramModule* Current(const Rig& rig) {
    const Game* game = TheGame(rig);
    return game != nullptr && game->moduleHandler != nullptr ? game->moduleHandler->currentModule : nullptr;
}

CGamePlayModule* TheMatch(const Rig& rig) {
    IProgramModule* module = Current(rig);
    if (module == nullptr || module->GetSelfID() != kModuleMatch) return nullptr;
    return static_cast<CGamePlayModule*>(module);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const StormCounts& c) {
    return out << "{\"frames\":" << c.frames << ",\"taps\":" << c.taps << ",\"presses\":" << c.presses
               << ",\"drags\":" << c.drags << ",\"swipes\":" << c.swipes << ",\"bursts\":" << c.bursts
               << ",\"chords\":" << c.chords << ",\"keys\":" << c.keys << ",\"otherEvents\":" << c.otherEvents
               << ",\"surfacesLost\":" << c.surfacesLost << ",\"resizes\":" << c.resizes
               << ",\"pauses\":" << c.pauses << ",\"resumes\":" << c.resumes
               << ",\"clockBack\":" << c.clockBack << ",\"clockForward\":" << c.clockForward
               << ",\"clockStill\":" << c.clockStill << ",\"frees\":" << c.frees
               << ",\"completions\":" << c.completions << ",\"matches\":" << c.matches
               << ",\"matchFrames\":" << c.matchFrames << ",\"cardsChecked\":" << c.cardsChecked
               << ",\"savesChecked\":" << c.savesChecked << ",\"faults\":" << c.faults << "}";
}

TouchStorm::TouchStorm(StormOptions options) : options_(std::move(options)), random_(options_.seed) {}

TouchStorm::~TouchStorm() {
    if (rig_ != nullptr && rig_->created()) rig_->Free();
}

bool TouchStorm::OneIn(std::int64_t n) {
    return n <= 1 || std::uniform_int_distribution<std::int64_t>(0, n - 1)(random_) == 0;
}

std::int64_t TouchStorm::Between(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
}

ScreenPoint TouchStorm::RandomPoint() {
    const std::int64_t w = std::max(width_, 1);
    const std::int64_t h = std::max(height_, 1);
    if (OneIn(50)) {
        return {static_cast<int>(Between(-kOffEdge, w + kOffEdge)),
                static_cast<int>(Between(-kOffEdge, h + kOffEdge))};
    }
    if (inMatch_ && OneIn(kAimedOneIn)) {
        const ScreenPoint aim =
            kMatchControls[static_cast<std::size_t>(Between(0, kMatchControls.size() - 1))];
        const std::int64_t x = aim.x + Between(-kAimJitter, kAimJitter);
        const std::int64_t y = aim.y + Between(-kAimJitter, kAimJitter);
        return {static_cast<int>(x * w / Rig::kVirtualWidth), static_cast<int>(y * h / Rig::kVirtualHeight)};
    }
    ScreenPoint point{static_cast<int>(Between(0, w - 1)), static_cast<int>(Between(0, h - 1))};
    // In a match most touches of the pause button's corner land above it instead, so that matches
    // are played on for a while rather than left at once from the pause menu.
    const bool inPauseCorner = std::int64_t{point.x} * Rig::kVirtualWidth >= kPauseCorner.x * w &&
                               std::int64_t{point.y} * Rig::kVirtualHeight >= kPauseCorner.y * h;
    if (inMatch_ && inPauseCorner && !OneIn(kPauseKeptOneIn)) {
        point.y -= static_cast<int>(kPauseCorner.y * h / Rig::kVirtualHeight);
    }
    return point;
}

bool TouchStorm::Start() {
    RigOptions rigOptions;
    rigOptions.seed = random_();
    rigOptions.checkCalls = false;
    rigOptions.host.saveFolder = options_.saves;
    width_ = rigOptions.width;
    height_ = rigOptions.height;
    if (rigOptions.host.contentFolder.empty()) {
        std::cerr << "touchstorm: ORV_CONTENT_DIR is not set\n";
        return false;
    }
    rig_ = std::make_unique<Rig>(rigOptions);
    if (!rig_->Start()) {
        std::cerr << "touchstorm: the game did not start: " << rig_->error() << " (seed " << options_.seed
                  << ")\n";
        return false;
    }
    ++counts_.savesChecked;
    for (const std::string& name : DamagedMatchSaves(*rig_)) {
        Fault("the game opened again on its saves reads " + name + " as damaged");
    }
    planned_.clear();
    stillFrames_ = 0;
    framesUnchanged_ = 0;
    lastShown_.clear();
    lastCard_.clear();
    lastState_ = -1;
    inMatch_ = false;
    // A damaged save is reported once: the game opened again would find it so again.
    restartDue_ = false;
    return true;
}

bool TouchStorm::Restart() {
    rig_->Free();
    // Only one rig, and with it one clock, may exist at a time.
    rig_.reset();
    return Start();
}

int TouchStorm::Run() {
    if (!Start()) return 1;
    // The first frames reach the menus before the storm begins.
    rig_->Frame(kStartFrames);
    while (counts_.frames < options_.frames) {
        if (planned_.empty()) PlanGesture();
        for (const Touch& touch : planned_.front())
            rig_->Event(touch.code, touch.a, touch.b);
        planned_.pop_front();
        if (stillFrames_ > 0 && --stillFrames_ == 0) rig_->clock().SetJitter();
        rig_->Frame();
        ++counts_.frames;
        if (rig_->host().Completed()) {
            // The game has ended itself: a host frees it, and the user opens it again.
            ++counts_.completions;
            restartDue_ = true;
        }
        if (!restartDue_) CheckResources();
        if (!restartDue_) Watch();
        if (!restartDue_) Disturb();
        if (restartDue_ && !Restart()) return 1;
    }
    return counts_.faults == 0 ? 0 : 1;
}

void TouchStorm::PlanGesture() {
    const std::int64_t roll = Between(0, 99);
    const ScreenPoint at = RandomPoint();
    const auto down = [](ScreenPoint p) { return Touch{kEventDown, p.x, p.y}; };
    const auto up = [](ScreenPoint p) { return Touch{kEventUp, p.x, p.y}; };
    const auto move = [](ScreenPoint p) { return Touch{kEventDrag, p.x, p.y}; };
    const auto between = [](ScreenPoint from, ScreenPoint to, std::int64_t step, std::int64_t steps) {
        return ScreenPoint{static_cast<int>(from.x + (to.x - from.x) * step / steps),
                           static_cast<int>(from.y + (to.y - from.y) * step / steps)};
    };
    if (roll < 30) {
        ++counts_.taps;
        planned_.push_back({down(at)});
        planned_.push_back({up(at)});
    } else if (roll < 35) {
        ++counts_.presses;
        planned_.push_back({down(at)});
        for (std::int64_t i = Between(2, 60); i > 0; --i)
            planned_.emplace_back();
        planned_.push_back({up(at)});
    } else if (roll < 50) {
        ++counts_.drags;
        const ScreenPoint to = RandomPoint();
        const std::int64_t steps = Between(2, 40);
        planned_.push_back({down(at)});
        for (std::int64_t i = 1; i <= steps; ++i)
            planned_.push_back({move(between(at, to, i, steps))});
        planned_.push_back({up(to)});
    } else if (roll < 65) {
        ++counts_.swipes;
        const ScreenPoint to = RandomPoint();
        const std::int64_t steps = Between(2, 8);
        FrameEvents moves;
        for (std::int64_t i = 1; i <= steps; ++i)
            moves.push_back(move(between(at, to, i, steps)));
        planned_.push_back({down(at)});
        planned_.push_back(std::move(moves));
        planned_.push_back({up(to)});
    } else if (roll < 70) {
        ++counts_.bursts;
        planned_.push_back({down(at), up(at)});
    } else if (roll < 75) {
        ++counts_.chords;
        const ScreenPoint second = RandomPoint();
        planned_.push_back({down(at)});
        planned_.push_back({down(second)});
        planned_.push_back({move(between(at, second, 1, 2))});
        planned_.push_back({up(second)});
        planned_.push_back({up(at)});
    } else if (roll < 77) {
        ++counts_.keys;
        const jint key =
            OneIn(10) ? kBackKey : kOtherKeys[static_cast<std::size_t>(Between(0, kOtherKeys.size() - 1))];
        planned_.push_back({Touch{kEventKey, key, 0}});
    } else if (roll < 80) {
        ++counts_.otherEvents;
        const jint code = kUnknownCodes[static_cast<std::size_t>(Between(0, kUnknownCodes.size() - 1))];
        planned_.push_back({Touch{code, static_cast<jint>(random_()), static_cast<jint>(random_())}});
    } else {
        for (std::int64_t i = Between(1, 30); i > 0; --i)
            planned_.emplace_back();
    }
}

void TouchStorm::Disturb() {
    const std::int64_t every = options_.disturbEvery;
    if (OneIn(every)) {
        ++counts_.surfacesLost;
        rig_->LoseSurface();
    }
    if (OneIn(every)) Resize();
    if (OneIn(every)) Pause();
    if (OneIn(every * 2)) {
        // A resume the host sends without a pause before it.
        ++counts_.resumes;
        rig_->Event(kEventResume, 0, 0);
    }
    if (OneIn(every / 2)) JumpClock();
    if (OneIn(every * 6)) {
        ++counts_.frees;
        restartDue_ = true;
    }
}

void TouchStorm::Resize() {
    ++counts_.resizes;
    ScreenPoint size = kSurfaces[static_cast<std::size_t>(Between(0, kSurfaces.size() - 1))];
    if (OneIn(3)) size = {static_cast<int>(Between(1, 2560)), static_cast<int>(Between(1, 2560))};
    width_ = size.x;
    height_ = size.y;
    rig_->Resize(size.x, size.y);
}

void TouchStorm::Pause() {
    // The host stops its frames, and often loses its surface while in the background.
    ++counts_.pauses;
    rig_->clock().Jump(Between(1, kLongestPauseMs));
    if (OneIn(2)) {
        ++counts_.surfacesLost;
        rig_->LoseSurface();
    }
    ++counts_.resumes;
    rig_->Event(kEventResume, 0, 0);
}

void TouchStorm::JumpClock() {
    switch (Between(0, 2)) {
        case 0:
            ++counts_.clockBack;
            rig_->clock().Jump(-Between(1, kLongestJumpBackMs));
            break;
        case 1:
            ++counts_.clockForward;
            rig_->clock().Jump(Between(1, kLongestJumpDays) * kDayMs + Between(0, kDayMs));
            break;
        default:
            ++counts_.clockStill;
            rig_->clock().SetFixedStep(0);
            stillFrames_ = Between(1, kLongestStill);
            break;
    }
}

void TouchStorm::CheckResources() {
    FakeHost& host = rig_->host();
    for (const Upcall& call : host.Upcalls()) {
        const bool asksForContent = call.method == HostMethod::kSelectResourceLoader ||
                                    call.method == HostMethod::kReadFile ||
                                    call.method == HostMethod::kLoadSound;
        if (!asksForContent) continue;
        const std::string name = call.StringArgument(0);
        if (!name.empty() && name != kOptionalArchive && host.content().Find(name) == nullptr) {
            const std::string what =
                "the game asked for \"" + name + "\", which the content lacks (" + call.ToString() + ")";
            host.ClearUpcalls();
            Fault(what);
            return;
        }
    }
    // The record is read each frame and dropped, so that a storm of millions of frames keeps none.
    host.ClearUpcalls();
}

void TouchStorm::Watch() {
    const Game* game = TheGame(*rig_);
    const CGamePlayModule* match = TheMatch(*rig_);
    if (match != nullptr && !inMatch_) ++counts_.matches;
    inMatch_ = match != nullptr;
    if (inMatch_) ++counts_.matchFrames;
    IProgramModule* module = Current(*rig_);
    shown_.clear();
    shown_.push_back(game == nullptr ? -2 : module == nullptr ? -1 : module->GetSelfID());
    shown_.push_back(MenuPage(*rig_));
    shown_.push_back(MenuSliding(*rig_) ? 1 : 0);
    if (match != nullptr) {
        shown_.push_back(match->currentState);
        if (const MatchStatistics* stats = match->matchStats.get()) {
            shown_.insert(shown_.end(), {stats->teamScore, stats->numWicketDown, stats->ballsBowled,
                                         stats->oversBowled, stats->currentInning});
            if (const InningData* innings = stats->currentInnings) {
                card_.assign({reinterpret_cast<std::intptr_t>(innings), innings->totalBallsBowled,
                              innings->totalRuns, innings->wicketsDown, innings->oversPlayed,
                              innings->ballsThisOver});
                if (card_ != lastCard_) {
                    lastCard_ = card_;
                    ++counts_.cardsChecked;
                    const std::string wrong = CheckCardSums(*innings);
                    if (!wrong.empty()) {
                        Fault("the card does not add up: " + wrong + "\n" + DescribeCard(*innings));
                        return;
                    }
                }
                const bool runUpStarts = match->currentState == STATE_RUN_UP && lastState_ != STATE_RUN_UP;
                if (runUpStarts && match->commonData != nullptr) {
                    const std::string wrong =
                        CheckBatsmenIn(*innings, match->commonData->striker, match->commonData->nonStriker);
                    if (!wrong.empty()) {
                        Fault("the batsmen in do not stand: " + wrong + "\n" + DescribeCard(*innings));
                        return;
                    }
                }
            }
        }
        lastState_ = match->currentState;
    } else {
        lastState_ = -1;
    }
    // On a surface a few pixels across every touch lands on the same spot, so a page that waits for
    // its button cannot be answered there: such frames are not frames of touches.
    const bool touchable = width_ >= kSmallestTouchable && height_ >= kSmallestTouchable;
    framesUnchanged_ = shown_ == lastShown_ && touchable ? framesUnchanged_ + 1 : 0;
    std::swap(shown_, lastShown_);
    if (framesUnchanged_ >= options_.stuckFrames) {
        Fault("stuck: the game's page, state and score did not change for " +
              std::to_string(framesUnchanged_) + " frames of touches");
    }
}

std::string TouchStorm::Describe() const {
    std::string text = "seed " + std::to_string(options_.seed) + ", frame " + std::to_string(counts_.frames);
    if (rig_ == nullptr || !rig_->created()) return text;
    if (const CGamePlayModule* match = TheMatch(*rig_)) {
        text += ", match state " + std::to_string(match->currentState);
        if (const MatchStatistics* stats = match->matchStats.get()) {
            text += ", innings " + std::to_string(stats->currentInning) + ", score " +
                    std::to_string(stats->teamScore) + "/" + std::to_string(stats->numWicketDown) +
                    " after " + std::to_string(stats->oversBowled) + "." +
                    std::to_string(stats->ballsBowled) + " overs";
        }
    } else {
        text += ", menu page " + std::to_string(MenuPage(*rig_));
    }
    return text;
}

void TouchStorm::Fault(const std::string& what) {
    ++counts_.faults;
    std::cerr << "touchstorm: FAULT " << what << " (" << Describe() << ")" << std::endl;
    // The game is closed and opened again, and the storm goes on.
    restartDue_ = true;
}
