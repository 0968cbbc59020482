// Seeded random touches over the whole menu, driven through the game object as the host drives it:
// taps, holds and drags near every button, icon, arrow and prompt button and anywhere on the screen.
// Whenever the menus ask for the match module the run comes back to the menus as a finished match
// does. After every frame the page must be one that exists and no slide may run for long; every few
// thousand frames the finger lifts and Back must lead to the main menu. A failure names the seed
// and the frame that replay it. Now and then the run changes to one of the pages that no button leads
// to and touches it for a while.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>

#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "tests/menus/MenuRig.h"

namespace {

constexpr int kTotalFrames = 100000;
constexpr std::array<std::uint32_t, 4> kSeeds{0x3e900001U, 0x3e900002U, 0x3e900003U, 0x3e900004U};
/// The longest slide runs 32 frames.
constexpr int kLongestSlide = 40;
constexpr int kEscapeEvery = 2500;
constexpr int kEscapeTries = 40;
/// The pages that no button leads to, entered by a page change, in turn, after this share of the
/// escapes; those without an update of their own are passed over.
constexpr std::array<std::uint8_t, 10> kUnreachablePages{kPageGameModes,
                                                         kPageOptions,
                                                         kPageSoundQuestion,
                                                         kPageFacebookMatch,
                                                         kPageTestMatchDescription,
                                                         kPageNameEntry,
                                                         kPagePassAndPlayTeams,
                                                         kPageTestSeriesStart,
                                                         kPageNewOptions,
                                                         kPageMatchDescription};
constexpr int kDirectEntryPercent = 40;

// Where the menus' buttons are: the four mode buttons, the bottom row, the prompts' two buttons,
// the Back and Select arrows, the tutorial buttons, the team selection's carousels and lists.
constexpr std::array<std::pair<int, int>, 22> kHotSpots{{
    {77, 118},  {186, 118}, {295, 118}, {404, 118}, {124, 270}, {185, 270}, {250, 270}, {326, 270},
    {385, 270}, {86, 267},  {400, 270}, {20, 300},  {455, 300}, {156, 175}, {324, 175}, {90, 90},
    {380, 90},  {240, 150}, {240, 220}, {400, 300}, {300, 110}, {420, 160},
}};

class RandomMenuTouches : public MenuTest {
protected:
    void Run(std::uint32_t seed, int frames) {
        random_.seed(seed);
        seed_ = seed;
        if (frame_ == 0) {
            ToMainMenu();
        }
        while (frame_ < frames && !HasFatalFailure()) {
            Gesture();
            if (frame_ >= nextEscape_) {
                if (enteredDirectly_) {
                    // A page that no button leads to need not lead back either (some have no way
                    // out on this screen): the menu is sent back as it was sent there.
                    enteredDirectly_ = false;
                    Menu().pages.Request(kPageMainMenu);
                    Frame();
                }
                Escape();
                nextEscape_ += kEscapeEvery;
                if (Chance(kDirectEntryPercent)) {
                    // Now and then the touches go to a page that no button leads to.
                    const std::uint8_t page = kUnreachablePages[nextDirect_++ % kUnreachablePages.size()];
                    if (CMenu::PageTable()[page].update != nullptr) {
                        Menu().pages.Request(page);
                        enteredDirectly_ = true;
                    }
                }
            }
        }
    }

    std::array<int, kMenuPageCount> visits{};  ///< Frames on each page.
    int matchesStarted = 0;
    int tutorialsStarted = 0;

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    [[nodiscard]] std::string Where() const {
        return "seed " + std::to_string(seed_) + ", frame " + std::to_string(frame_);
    }

    void Frame() {
        Ticks(1);
        images.log.clear();
        ++frame_;
        const CMenu& menu = Menu();
        ASSERT_TRUE(IsMenuPage(menu.pages.currentPage)) << Where();
        ASSERT_NE(menu.pages.currentPage, kPageUnused) << Where();
        ++visits[menu.pages.currentPage];
        slideFrames_ = game->updateSuspended != 0 ? slideFrames_ + 1 : 0;
        ASSERT_LE(slideFrames_, kLongestSlide) << "a slide does not end, " << Where();
        if (menu.switchPending != 0 && game->updateSuspended == 0) {
            ASSERT_EQ(menu.requestedModule, kModuleMatch) << Where();
            ++matchesStarted;
            tutorialsStarted +=
                Data().battingTutorialRequest != 0 || Data().bowlingTutorialRequest != 0 ? 1 : 0;
            // The match is over: the menus are entered again, as its end switches back to them.
            Menu().switchPending = 0;
            game->moduleHandler->ChangeModule(kModuleMenu, 0, nullptr);
        }
    }

    void Gesture() {
        int x = 0;
        int y = 0;
        if (Chance(20)) {
            x = Uniform(-10, 490);
            y = Uniform(-10, 330);
        } else {
            const auto [hx, hy] = kHotSpots[static_cast<std::size_t>(Uniform(0, kHotSpots.size() - 1))];
            x = hx + Uniform(-12, 12);
            y = hy + Uniform(-12, 12);
        }
        Down(x, y);
        for (int held = Uniform(1, 3); held > 0; --held) {
            Frame();
        }
        for (int moves = Chance(60) ? 0 : Uniform(1, 12); moves > 0; --moves) {
            x += Uniform(-30, 30);
            y += Uniform(-20, 20);
            Move(x, y);
            Frame();
        }
        Up(x, y);
        Frame();
        for (int idle = Chance(50) ? Uniform(0, 3) : Uniform(0, 40); idle > 0; --idle) {
            Frame();
        }
    }

    /// Lifts the finger and taps Back (or No on a link confirmation, or anywhere on the start-up
    /// screen) until the main menu shows without a prompt.
    void Escape() {
        for (int i = 0; i < kEscapeTries; ++i) {
            const CMenu& menu = Menu();
            if (menu.pages.currentPage == kPageMainMenu && Data().mainMenuReady != 0 &&
                Data().resumeChoice == 0 && !menu.mainMenu.LinkConfirmOpen() && game->updateSuspended == 0) {
                return;
            }
            const bool confirm = menu.pages.currentPage == kPageMainMenu && menu.mainMenu.LinkConfirmOpen();
            const int x = confirm ? 400 : 20;
            const int y = confirm ? 270 : 300;
            Down(x, y);
            Frame();
            Up(x, y);
            for (int wait = 0; wait < 60; ++wait) {
                Frame();
            }
        }
        const CMenu& menu = Menu();
        FAIL() << "Back does not lead to the main menu from page " << int{menu.pages.currentPage} << ", "
               << Where();
    }

    std::mt19937 random_;
    std::uint32_t seed_ = 0;
    int frame_ = 0;
    int slideFrames_ = 0;
    int nextEscape_ = kEscapeEvery;
    bool enteredDirectly_ = false;
    std::size_t nextDirect_ = 0;
};

TEST_F(RandomMenuTouches, NeverStickTheMenus) {
    for (std::size_t i = 0; i < kSeeds.size(); ++i) {
        Run(kSeeds[i], kTotalFrames * static_cast<int>(i + 1) / static_cast<int>(kSeeds.size()));
        ASSERT_FALSE(HasFatalFailure());
    }
    // The run reached matches and tutorials, not only the main menu.
    EXPECT_GT(matchesStarted, 0);
    EXPECT_GT(tutorialsStarted, 0);
    EXPECT_GT(visits[kPageTutorialSelection], 0);
    EXPECT_GT(visits[kPageCredits], 0);
    for (const std::uint8_t page : kUnreachablePages) {
        if (CMenu::PageTable()[page].update != nullptr) {
            EXPECT_GT(visits[page], 0) << int{page};
        }
    }
}

}  // namespace
