/*
 * Runs the menu module inside a real Game on a fake engine and records what it draws. The fixture
 * hands its file and image managers to the engine, builds the game and then drives it by moving
 * the fake clock and calling Tick. Images made by the manager append their draws to one shared
 * log, which TakeCuts hands over and empties. Start has to run before Menu or Data is used, since
 * both reach through the module handler.
 */
#include "tests/menus/MenuRig.h"

#include <ostream>

#include "commonSrc/core/InputEvent.h"
#include "game/shell/GameClock.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"

std::ostream& operator<<(std::ostream& out, const Cut& cut) {
    return out << cut.image << " at (" << cut.x << ", " << cut.y << ") " << cut.w << "x" << cut.h << " from ("
               << cut.sx << ", " << cut.sy << ") " << cut.sw << "x" << cut.sh;
}

// No file is opened; the name is only kept to label later draws. A null name reports failure and
// leaves the earlier name as it was.
int CutImage::LoadImage(const char* fileName, int /*unused*/) {
    if (fileName == nullptr) {
        return 0;
    }
    name = fileName;
    return 1;
}

void CutImage::Render(int x, int y) { log_.push_back({name, x, y, 0, 0, 0, 0, 0, 0}); }

void CutImage::Render(int x, int y, int sx, int sy) { log_.push_back({name, x, y, sx, sy, 0, 0, 0, 0}); }

// An unscaled draw logs its size twice, as source and as drawn size, so it compares equal to a
// scaled draw at the same size.
void CutImage::Render(int x, int y, int sx, int sy, int w, int h) {
    log_.push_back({name, x, y, sx, sy, w, h, w, h});
}

void CutImage::RenderScale(int x, int y, int sx, int sy, int sw, int sh, int w, int h) {
    log_.push_back({name, x, y, sx, sy, sw, sh, w, h});
}

// The launch counter and the clock live outside the fixture, so they are put back to zero for each
// test. Both managers must be in the engine before the game is built on it.
MenuTest::MenuTest() : host(std::make_unique<MenuHost>(folder.path())) {
    launchCounter = 0;
    ResetGameClock(0);
    engine.fileManager = &files;
    engine.imageManager2D = &images;
    game = std::make_unique<Game>(&engine);
    game->Init();
}

// The game goes first, while the engine, the image manager and the host are all still alive for
// its clean-up.
MenuTest::~MenuTest() {
    game.reset();
    host.reset();
}

void MenuTest::Start() {
    Ticks(5);
    ASSERT_NE(game->moduleHandler, nullptr);
    ASSERT_NE(game->moduleHandler->currentModule, nullptr);
    ASSERT_EQ(game->moduleHandler->currentModule->GetSelfID(), kModuleMenu);
}

void MenuTest::ToMainMenu() {
    Start();
    // Waits for the ready flag as well as the page, because the page number changes before the
    // buttons can be relied on. The cap is 400 ticks of 100 ms, or 40 seconds of fake time.
    for (int i = 0; i < 400 && !(Menu().pages.currentPage == kPageMainMenu && Data().mainMenuReady != 0);
         ++i) {
        Ticks(1, 100);
    }
    ASSERT_EQ(Menu().pages.currentPage, kPageMainMenu);
    ASSERT_EQ(Data().mainMenuReady, 1);
    TakeCuts();
}

void MenuTest::Ticks(int count, std::int64_t frameMs) {
    for (int i = 0; i < count; ++i) {
        // Time moves before the tick, so the game sees the new time within that same tick.
        engine.fakeTimer().nowMs += frameMs;
        game->Tick();
    }
}

// A result equal to the limit can mean that the slide was still running when the wait gave up.
int MenuTest::FinishSlide(int limit) {
    int ticks = 0;
    while (game->updateSuspended != 0 && ticks < limit) {
        Ticks(1);
        ++ticks;
    }
    return ticks;
}

void MenuTest::Touch(TouchAction action, int x, int y) {
    InputEvent event;
    event.x = x;
    event.y = y;
    event.action = action;
    game->HandleEvent(kInputEventTouch, &event);
}

void MenuTest::Tap(int x, int y) {
    Down(x, y);
    Ticks(1);
    Up(x, y);
    Ticks(1);
}

void MenuTest::ChooseMainButton(int button) {
    // The tap points are 107 apart: button 2 is tapped at 40 + 214 = 254.
    Tap(40 + 107 * button, 100);
    for (int i = 0; i < 40 && Menu().mainMenu.buttonReleased != 0; ++i) {
        Ticks(1);
    }
}

// The cast is unchecked and relies on the menu module being the current one, which Start asserts.
CMenu& MenuTest::Menu() const { return static_cast<CMenu&>(*game->moduleHandler->currentModule); }

ICommonModuleDataBase& MenuTest::Data() const { return *game->moduleHandler->commonData; }

CutLog MenuTest::TakeCuts() { return std::exchange(images.log, {}); }
