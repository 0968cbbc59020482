#pragma once
// A scorecard on a fresh common data, a recording stand-in for the match module, and the ways the
// tests fill and read a hand-worked card.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/scoring/MatchStatistics.h"
#include "game/scoring/ScreenDrawList.h"
#include "game/shell/CommonModuleData.h"
#include "game/simulation/ButtonPressBlock.h"

/// The match module's part in the screens, recorded.
class RecordingServices : public ScreenServices {
public:
    ButtonPressBlock& Button() override { return button; }
    void AdvanceButtonPulse() override { ++pulseAdvances; }
    void DrawFlag(int x, int y, int team, int mode) override { flags.push_back({x, y, team, mode}); }
    void DrawBox(int x1, int y1, int x2, int y2, const std::array<std::int32_t, 4>& rgba) override {
        boxes.push_back({x1, y1, x2, y2, rgba[3]});
    }

    ButtonPressBlock button;
    int pulseAdvances = 0;
    std::vector<std::array<int, 4>> flags;
    std::vector<std::array<int, 5>> boxes;
};

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.overs = 20;
        data.limitedOvers = 1;
        stats.InitialiseStats();
    }

    /// Sets a batsman's line of the current innings.
    static void Batted(InningData& innings, int slot, std::uint32_t runs, std::uint32_t balls,
                       OutType howOut = OutType::kNone) {
        BatsmanStats& b = innings.batsmanStats[static_cast<std::size_t>(slot)];
        b.runs = runs;
        b.balls = balls;
        b.howOut = howOut;
    }
    static void Bowled(InningData& innings, int index, std::uint32_t overs, std::uint32_t maidens,
                       std::uint32_t runs, std::uint32_t wickets) {
        BowlerStats& b = innings.bowlerStats[static_cast<std::size_t>(index)];
        b.overs = overs;
        b.maidens = maidens;
        b.runsConceded = runs;
        b.wickets = wickets;
    }

    /// The text drawn at (x, y), or "<none>".
    static std::string At(const ScreenDrawList& list, int x, int y) {
        const ScreenOp* op = list.TextAt(x, y);
        return op != nullptr ? std::string(op->Text()) : std::string("<none>");
    }
    static bool Shows(const ScreenDrawList& list, const std::string& text) {
        return list.FindText(text) != nullptr;
    }
    static int CountTexts(const ScreenDrawList& list, int x) {
        int n = 0;
        for (const ScreenOp& op : list) {
            n += op.kind == ScreenOp::Kind::kText && op.x == x ? 1 : 0;
        }
        return n;
    }

    CCommonModuleData data;
    MatchStatistics stats{&data};
    RecordingServices services;
};
