#pragma once
// The library started on Mesa through its real entry points with the generated content, run to the
// main menu, for the tests that reach menu screens by touches and take screenshots of them. With
// ORV_SCREENSHOT_DIR set the screenshots go there, else to the working folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/menus/Menu.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "tests/support/Rig.h"

/// Where a screenshot named `name` is written.
inline std::filesystem::path ShotPath(const std::string& name) {
    const char* dir = std::getenv("ORV_SCREENSHOT_DIR");
    return (dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path()) / name;
}

/// The main menu's buttons on the small layout.
namespace main_menu_points {
inline constexpr ScreenPoint kQuickMatch{77, 118};
inline constexpr ScreenPoint kPowerPlay{186, 118};
inline constexpr ScreenPoint kPassAndPlay{295, 118};
inline constexpr ScreenPoint kCup{404, 118};
inline constexpr ScreenPoint kTutorialIcon{124, 270};
inline constexpr ScreenPoint kStoreIcon{252, 270};
inline constexpr ScreenPoint kCreditsIcon{326, 270};
}  // namespace main_menu_points

class MenuScreenFixture : public ::testing::Test {
protected:
    /// `seed` drives the rig's clock and the game's random draws; with `loadingShot` set, `Start`
    /// takes a screenshot of that name of the loading page on the way to the main menu.
    explicit MenuScreenFixture(std::uint32_t seed, const char* loadingShot = nullptr)
        : seed_(seed), loadingShot_(loadingShot) {}

    /// Starts the library with `saves` written into its save folder first, and runs it to the main
    /// menu.
    void Start(std::initializer_list<std::pair<const char*, const char*>> saves = {}) {
        ASSERT_FALSE(ContentFolder::FromEnvironment().empty()) << "ORV_CONTENT_DIR is not set";
        RigOptions options;
        options.draw = true;
        options.seed = seed_;
        rig = std::make_unique<Rig>(options);
        for (const auto& [name, text] : saves) {
            std::ofstream(rig->host().saves().folder() / name, std::ios::binary) << text;
        }
        ASSERT_TRUE(rig->Start()) << rig->error();
        rig->Frame(kLoadingShotFrame);
        if (loadingShot_ != nullptr) {
            ASSERT_TRUE(rig->Screenshot(ShotPath(loadingShot_)));
        }
        // The title picture stays three seconds past the loading.
        rig->Frame(kMainMenuFrame - kLoadingShotFrame);
        ASSERT_EQ(Menu().pages.currentPage, kPageMainMenu);
    }

    [[nodiscard]] Game& TheGame() const {
        return *instance_registry::Find(rig->handle())->getPCFramework()->game;
    }
    [[nodiscard]] CMenu& Menu() const { return static_cast<CMenu&>(*TheGame().moduleHandler->currentModule); }
    [[nodiscard]] ICommonModuleDataBase& Data() const { return *TheGame().moduleHandler->commonData; }
    /// Whether the menu has asked for the match module (the test factory makes none, so the menu stays).
    [[nodiscard]] bool MatchRequested() const {
        return Menu().switchPending != 0 && Menu().requestedModule == 1;
    }

    void TearDown() override {
        if (rig != nullptr) {
            EXPECT_EQ(rig->uncleanCalls(), 0);
            rig->Free();
        }
    }

    std::unique_ptr<Rig> rig;

private:
    static constexpr int kLoadingShotFrame = 10;
    static constexpr int kMainMenuFrame = 150;

    std::uint32_t seed_;
    const char* loadingShot_;
};
