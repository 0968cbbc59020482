/*
 * Times each entry-point call in two halves: Entering notes where the game stood and starts the
 * clock, Left stops it and books the call under that starting place. The two must come in pairs,
 * because the place, the start time and the counting flag carry over from one to the other. Frame
 * calls feed the match, title and allocation figures, while a call of any name outside play can
 * become the longest step.
 */
#include "bench/game/MatchProbe.h"

#include <GLES/gl.h>

#include <ctime>
#include <string_view>

#include "bench/game/CountingAllocator.h"
#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/core/TimeOfDay.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchState.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "tests/autoplay/MenuView.h"
#include "tests/support/FakeJni.h"

namespace {

// A string_view, so that comparing it with a `const char*` name compares characters, not pointers.
constexpr std::string_view kFrameCall = "nativeLoop";

const Game* TheGame(jint handle) {
    AndroidFramework* bridge = instance_registry::Find(handle);
    if (bridge == nullptr || bridge->getPCFramework() == nullptr) return nullptr;
    return bridge->getPCFramework()->game.get();
}

bool IsPlayState(std::int32_t state) {
    return state == STATE_NEXT_BALL || state == STATE_RUN_UP || state == STATE_BALL_DELIVERED ||
           state == STATE_BALL_IN_PLAY;
}

// Keeps the defaults (kNone, state -1, not in play) while the bridge, game or current module does
// not exist yet.
CallPlace PlaceOf(const Rig& rig) {
    CallPlace place;
    const Game* game = TheGame(rig.handle());
    if (game == nullptr || game->moduleHandler == nullptr || game->moduleHandler->currentModule == nullptr)
        return place;
    IProgramModule& module = *game->moduleHandler->currentModule;
    if (module.GetSelfID() == kModuleMatch) {
        place.module = CallPlace::Module::kMatch;
        // The downcast rests on the module id just checked.
        place.state = static_cast<const CGamePlayModule&>(module).currentState;
        place.play = IsPlayState(place.state);
    } else if (module.GetSelfID() == kModuleMenu) {
        place.module = CallPlace::Module::kMenus;
        place.state = MenuPage(rig);
    }
    return place;
}

std::string Describe(const char* name, const CallPlace& place) {
    const std::string call = name;
    switch (place.module) {
        case CallPlace::Module::kMatch:
            return call + " in match state " + std::to_string(place.state);
        case CallPlace::Module::kMenus:
            return call + " on menu page " + std::to_string(place.state);
        case CallPlace::Module::kNone:
            break;
    }
    return call + " before the menus";
}

// Whole milliseconds, the rest cut off: 12 s and 345678 us give 12345.
std::int64_t GameMs() {
    const TimeOfDay now = ReadTimeOfDay();
    return now.seconds * 1000 + now.microseconds / 1000;
}

std::string GlString(GLenum name) {
    // glGetString gives null on failure, which a std::string must not be built from.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "?";
}

double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MsBetween(MatchProbe::Clock::time_point from, MatchProbe::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

MatchProbe::MatchProbe(bool draw, bool countAllocations) : draw_(draw), countAllocations_(countAllocations) {
    // What the host allocates while the library calls it is the host's: a JVM's would be its own.
    counting_allocator::Exclude(&FakeJni::InHostSide);
}

void MatchProbe::Entering(const char* name, const Rig& rig) {
    // Read before the call runs, so a call that changes the state is booked to the state it began
    // in.
    place_ = PlaceOf(rig);
    const bool frame = name == kFrameCall;
    if (frame && place_.module == CallPlace::Module::kMatch && !matchStarted_) {
        matchStarted_ = true;
        matchFirstGameMs_ = GameMs();
        matchFirstWall_ = Clock::now();
        matchFirstCpuMs_ = CpuMs();
    }
    counting_ = frame && place_.play && countAllocations_;
    // The counter is never reset, so a frame's allocations are the difference from this reading.
    if (counting_) countedBefore_ = counting_allocator::Counted();
    callStart_ = Clock::now();
    if (counting_) counting_allocator::Count(true);
}

void MatchProbe::Left(const char* name, const Rig& /*rig*/) {
    // Switched off first, so that the probe's own strings and growing vector below stay out of the
    // count.
    if (counting_) counting_allocator::Count(false);
    const bool frame = name == kFrameCall;
    // A host's buffer swap waits for the frame to be drawn; a pbuffer's does not, so wait here.
    if (draw_ && frame) {
        glFinish();
        if (renderer_.empty()) renderer_ = GlString(GL_RENDERER) + ", " + GlString(GL_VERSION);
    }
    const Clock::time_point end = Clock::now();
    const double ms = MsBetween(callStart_, end);
    if (counting_) {
        ++countedFrames_;
        allocations_ += counting_allocator::Counted() - countedBefore_;
    }
    if (frame && place_.module == CallPlace::Module::kMatch) {
        matchFrames_.push_back(ms);
        // Overwritten at each match frame, so the last one leaves the totals for the whole
        // stretch.
        matchGameMs_ = static_cast<double>(GameMs() - matchFirstGameMs_);
        matchWallMs_ = MsBetween(matchFirstWall_, end);
        matchCpuMs_ = CpuMs() - matchFirstCpuMs_;
    }
    // Negative means not yet set, so later frames leave the first time alone.
    if (frame && titleMs_ < 0 && launchCounter > 0) titleMs_ = MsBetween(launch_, end);
    // Of equally long calls the earliest is kept.
    if (!place_.play && ms > longestStepMs_) {
        longestStepMs_ = ms;
        longestStep_ = Describe(name, place_);
    }
}
