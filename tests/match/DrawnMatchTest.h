#pragma once
// The drawn test rig that the match's screenshot programs start from: the library loaded through its
// real entry points with the generated content, the title frames run, and the game's modules to hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/Rig.h"

/// Where a screenshot named `name` goes: ORV_SCREENSHOT_DIR when set, else the working folder.
inline std::filesystem::path ShotPath(const std::string& name) {
    const char* dir = std::getenv("ORV_SCREENSHOT_DIR");
    return (dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path()) / name;
}

class DrawnMatchTest : public ::testing::Test {
protected:
    /// The seed every match screenshot program plays with, so that their pictures agree.
    static constexpr int kSeed = 11;
    /// Frames that take the game past its title screens to the menus.
    static constexpr int kTitleFrames = 150;
    /// Menu frames before the match is asked for; the toss's draw from the clock depends on them.
    static constexpr int kFramesBeforeTheToss = 8;

    void SetUp() override {
        ASSERT_FALSE(ContentFolder::FromEnvironment().empty()) << "ORV_CONTENT_DIR is not set";
        RigOptions options;
        options.draw = true;
        options.seed = kSeed;
        rig = std::make_unique<Rig>(options);
        ASSERT_TRUE(rig->Start()) << rig->error();
        rig->Frame(kTitleFrames);
        ASSERT_NE(TheGame().moduleHandler, nullptr);
    }

    void TearDown() override {
        if (rig != nullptr) {
            EXPECT_EQ(rig->uncleanCalls(), 0);
            rig->Free();
        }
    }

    /// Starts a five-over quick match of India against Australia for a player who has taken both
    /// tutorials. The toss is drawn from the clock: after these frames the computer wins it and bowls
    /// first. Call it through ASSERT_NO_FATAL_FAILURE.
    void StartQuickMatch() {
        ICommonModuleDataBase& data = Data();
        data.quickMatch = 1;
        data.isLimitedOversMatch = 1;
        data.limitedOvers = 1;
        data.overs = 5;
        data.userTeam = kTeamIndia;
        data.battingTeam = kTeamIndia;
        data.bowlingTeam = kTeamAustralia;
        rig->Frame(kFramesBeforeTheToss);
        Current().ChangeModuleReq(kModuleMatch, 0);
        rig->Frame(2);
        ASSERT_EQ(Current().GetSelfID(), kModuleMatch);
        Match().battingTutorialPending = 0;
        Match().bowlingTutorialPending = 0;
    }

    [[nodiscard]] Game& TheGame() const {
        return *instance_registry::Find(rig->handle())->getPCFramework()->game;
    }
    [[nodiscard]] ICommonModuleDataBase& Data() const { return *TheGame().moduleHandler->commonData; }
    [[nodiscard]] IProgramModule& Current() const { return *TheGame().moduleHandler->currentModule; }
    [[nodiscard]] CGamePlayModule& Match() const { return static_cast<CGamePlayModule&>(Current()); }

    std::unique_ptr<Rig> rig;
};
