#pragma once
// The game object on a fake engine with the real module framework, so that the menu module runs as
// the game starts it: made by the game's factory, driven by `Game::Tick` and by touches through
// `Game::HandleEvent`. Files go to a temporary folder through the engine's real file manager; every
// picture cut the menus draw is logged.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commonSrc/core/InputEvent.h"
#include "commonSrc/core/PCFileManager.h"
#include "game/menus/Menu.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "tests/commondata/SaveFolderHost.h"
#include "tests/shell/FakeEngine.h"

/// A picture draw: the image's file name, where and how large, and the source rectangle.
struct Cut {
    std::string image;
    int x = 0;
    int y = 0;
    int sx = 0;
    int sy = 0;
    int sw = 0;
    int sh = 0;
    int w = 0;
    int h = 0;
    bool operator==(const Cut&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Cut& cut);

using CutLog = std::vector<Cut>;

/// A 2D image that logs its draws into a shared log; whole-picture draws log a source of 0 x 0.
class CutImage : public C2DImage {
public:
    explicit CutImage(CutLog& log) : log_(log) {}
    using C2DImage::RenderScale;
    int LoadImage(const char* fileName, int /*unused*/) override;
    int LoadImage(std::uint16_t /*resourceId*/, int /*unused*/) override { return 0; }
    void Render(int x, int y) override;
    void Render(int x, int y, int sx, int sy) override;
    void Render(int x, int y, int sx, int sy, int w, int h) override;
    void RenderScale(int x, int y, int sx, int sy, int sw, int sh, int w, int h) override;

    std::string name;

private:
    CutLog& log_;
};

class CutImageManager : public C2DImageManager {
public:
    C2DImage* Get2DImage() override {
        ++live;
        return new CutImage(log);
    }
    void Free2DImage(C2DImage* image) override {
        if (image != nullptr) {
            --live;
        }
        delete image;
    }

    CutLog log;
    int live = 0;  ///< Images made and not yet given back.
};

/// The files host, remembering the addresses it was asked to open.
class MenuHost : public SaveFolderHost {
public:
    using SaveFolderHost::SaveFolderHost;
    void openLinkInBrowser(const char* url) override { openedLinks.emplace_back(url); }

    std::vector<std::string> openedLinks;
};

class MenuTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kFrameMs = 16;

    MenuTest();
    ~MenuTest() override;

    /// Starts the game: its title and boot ticks, then the modules, with the menu module current.
    void Start();
    /// Ticks until the main menu shows its buttons (past the title picture's wait).
    void ToMainMenu();
    /// Runs `count` ticks of `frameMs` each.
    void Ticks(int count, std::int64_t frameMs = kFrameMs);
    /// Ticks until no slide runs (at most `limit` ticks); how many it took.
    int FinishSlide(int limit = 200);

    void Down(int x, int y) { Touch(kTouchDown, x, y); }
    void Up(int x, int y) { Touch(kTouchUp, x, y); }
    void Move(int x, int y) { Touch(kTouchMoved, x, y); }
    /// A press, a tick, a release at the same point and a tick.
    void Tap(int x, int y);
    /// Taps a main-menu button (0 to 3) and ticks until its action has run.
    void ChooseMainButton(int button);

    [[nodiscard]] CMenu& Menu() const;
    [[nodiscard]] ICommonModuleDataBase& Data() const;
    /// The draws since the last call.
    CutLog TakeCuts();

    void Put(std::string_view name, std::string_view contents) const { host->Put(name, contents); }
    [[nodiscard]] std::optional<std::string> Get(std::string_view name) const { return host->Get(name); }

    TemporaryFolder folder;
    std::unique_ptr<MenuHost> host;
    FakeEngine engine;
    PCFileManager files;
    CutImageManager images;
    std::unique_ptr<Game> game;

private:
    void Touch(TouchAction action, int x, int y);
};
