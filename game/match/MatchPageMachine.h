#pragma once
// Where the match module's page machine stands.

#include <array>
#include <cstdint>

#include "game/match/MatchState.h"

/// The state the match shows, the one asked for next, and the replay that runs in its place. The
/// match module derives from it, so the pages, the bowling controllers and the cut-scene code read
/// and write these as the module's own members.
struct MatchPageMachine {
    std::int32_t currentState = STATE_INTRO;
    std::int32_t returnState = STATE_INTRO;  ///< The state the pause page goes back to.
    /// The state asked for, applied at the start of the next update while `statePending` is set.
    std::int32_t requestedState = STATE_INTRO;
    std::uint8_t statePending = 0;
    /// Set as a state is entered; its page clears it on its first frame, for its one-shot set-up.
    std::array<std::uint8_t, kMatchStateCount> stateFirstEntry{};
    std::uint8_t initialState = 0;  ///< The parameter of the last initialisation.
    /// While set the replay page runs in all three passes and `currentState` waits.
    std::uint8_t replayActive = 0;
    std::uint8_t pageParam = 0;  ///< Which pause or scoreboard screen.
};
