/*
 * Takes the calls that the scenes make on a scorecard and keeps their effect in plain public
 * fields, while its queries answer from those fields or with fixed values. A test sets a field to
 * steer a scene, runs frames, then reads the fields the scene wrote. Nothing here resets them, so
 * a test that runs several cases on one log sets back what it checks.
 */
#pragma once
// A scorecard for the cut-scene tests that records what the scenes did to it.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/scenes/SceneScorecard.h"

class ScorecardLog : public SceneScorecard {
public:
    [[nodiscard]] bool UserBowling() const override { return userBowling; }
    void SetUserBowling(bool bowls) override { userBowling = bowls; }
    void SetResultCode(std::int32_t code) override { resultCode = code; }
    void CopyRosterNames(std::int32_t batting, std::int32_t bowling) override {
        // Keeps the pairs in call order with repeats, so order and count can both be checked.
        namesCopied.emplace_back(batting, bowling);
    }
    void StartFirstSession() override { ++sessionsStarted; }
    void ClearInningsOver() override { inningsOverCleared = true; }
    void SetSession(std::int32_t value) override { session = value; }
    void RestartScoreStrip() override { ++stripRestarts; }
    [[nodiscard]] std::int32_t DismissedBatsman() const override { return dismissed; }
    [[nodiscard]] std::int32_t NewBatsman() const override { return incoming; }
    [[nodiscard]] bool AllOut() const override { return allOut; }
    void ClearEndOfOver() override { endOfOver = false; }
    [[nodiscard]] const char* RosterName(std::int32_t /*team*/, std::int32_t /*slot*/) const override {
        return "roster";
    }
    [[nodiscard]] const char* BatsmanName(std::int32_t /*slot*/) const override { return "batsman"; }
    [[nodiscard]] bool RightHanded(std::int32_t /*slot*/) const override { return true; }
    [[nodiscard]] std::optional<BatsmanFigures> Figures(std::int32_t /*slot*/) const override {
        return std::nullopt;
    }

    bool userBowling = true;
    std::int32_t resultCode = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> namesCopied;
    std::int32_t session = 1;
    int stripRestarts = 0;
    int sessionsStarted = 0;
    bool inningsOverCleared = false;
    std::int32_t dismissed = 0;
    // Slot 2, because SessionBreakScenes has slots 0 and 1 as striker and non-striker.
    std::int32_t incoming = 2;
    bool endOfOver = true;
    bool allOut = false;
};
