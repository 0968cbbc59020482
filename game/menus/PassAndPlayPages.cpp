// The two pass-and-play pages: the name page with the two player slots, and the side page on which
// the first player takes Australia against England or England against Australia.

#include <array>
#include <cstdio>

#include "commonSrc/core/Engine.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/menus/widgets/TeamFlagScroller.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/ScreenPictures.h"

namespace {

// Placed in both labels and both stored names on entry, so a stored name is not empty when the
// page opens.
constexpr std::string_view kEnterName = "Enter Name";
constexpr unsigned char kMeasureFont = 1;
constexpr unsigned char kHeadingFont = 3;
/// The side page writes with the heading font through this id.
constexpr unsigned char kSidesFont = 4;
// Where the key boxes sit, in percent of the screen.
constexpr int kKeyBoxX = 0;
constexpr int kKeyBoxY = 87;

}  // namespace

/// Where one layout draws the name page and takes its releases.
struct NamePageLayout {
    // The boxes are in screen pixels and are tested against the touch, while the captions and
    // labels below have positions of their own; moving a field means changing both.
    TouchBox firstName, secondName;
    const char* firstCaption{};
    const char* secondCaption{};
    std::int32_t firstCaptionX{}, firstCaptionY{}, secondCaptionX{}, secondCaptionY{};
    std::int32_t firstLabelX{}, firstLabelY{}, secondLabelX{}, secondLabelY{};
};
/// Where one layout draws the side page.
struct SidesPageLayout {
    // The centre values are the x of a text's middle, not of its left edge; DrawPassAndPlaySides
    // works out the left edge from the text's width.
    std::int32_t titleCentre, titleY;
    std::int32_t firstNameCentre, secondNameCentre, namesY;
    bool versus;
    std::int32_t versusX, versusY;
};

namespace {

constexpr NamePageLayout kSmallNames{{303, 108, 438, 138},
                                     {303, 181, 438, 211},
                                     "PLAYER-1",
                                     "PLAYER-2",
                                     109,
                                     115,
                                     109,
                                     188,
                                     322,
                                     115,
                                     322,
                                     188};
constexpr NamePageLayout kLargeNames{{617, 332, 937, 402},
                                     {617, 448, 937, 518},
                                     "PLAYER 1",
                                     "PLAYER 2",
                                     290,
                                     342,
                                     290,
                                     456,
                                     677,
                                     341,
                                     677,
                                     453};

/// A fixed match of the side page: who bats, where, over how many overs.
struct SideChoice {
    // One box per layout for the same choice. The small one also positions the flag, so moving it
    // moves the picture along with the touch area.
    TouchBox smallBox, largeBox;
    std::int32_t userTeam{}, opponent{};
    std::uint8_t stadium{};
};
constexpr std::uint8_t kSidesOvers = 9;
/// A flag of the atlas at its own size.
constexpr std::int32_t kFlagWidth = 72;
constexpr std::int32_t kFlagHeight = 71;
// The index carries meaning: entry 0 sets leftSideChosen and entry 1 rightSideChosen. The boxes do
// not overlap in either layout (small: x 75 to 205 and 289 to 419), so one release picks at most
// one side.
constexpr std::array<SideChoice, 2> kSides{{
    {{75, 68, 205, 148}, {154, 167, 428, 354}, kTeamAustralia, kTeamEngland, 2},
    {{289, 68, 419, 148}, {585, 167, 859, 354}, kTeamEngland, kTeamAustralia, 0},
}};

constexpr SidesPageLayout kSmallSides{230, 23, 128, 343, 171, false, 0, 0};
constexpr SidesPageLayout kLargeSides{490, 58, 319, 696, 420, true, 486, 246};

}  // namespace

// Runs the name page for one update: entry set-up, then the keys and logo, then the taps on the
// name fields. A tap only raises a flag in nameEntry; no name is changed by it here.
void CMenu::NameEntryPageUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    if (pages.pageFirstFrame[kPageNameEntry] != 0) {
        // The mark is cleared with the set-up, otherwise every update would put the placeholder
        // back over the names.
        pages.pageFirstFrame[kPageNameEntry] = 0;
        teamSelection.nameEntry.Clear();
        CopyCaption(teamSelection.labels.playerOneLabel, kEnterName);
        CopyCaption(teamSelection.labels.playerTwoLabel, kEnterName);
        CopyCaption(commonData->playerOneName, kEnterName);
        CopyCaption(commonData->playerTwoName, kEnterName);
    }
    // The keys and the logo are updated before the release test below, because that test returns
    // early on each update without a release.
    ProcessSelectBackTouchEvents(nullptr, kKeyBoxX, kKeyBoxY);
    UpdateContinueKey(navigation.ContinueTarget(list.selectedItem));
    UpdateBackKey(navigation.pageChangeData[1]);
    UpdateBrisvalLogo();
    if (game->touchPhase != kTouchPhaseUp || game->touchReleased == 0) {
        return;
    }
    const NamePageLayout& layout = LargeLayout() ? kLargeNames : kSmallNames;
    // The touch's start position is tested, so a finger that goes down in the field and lifts
    // elsewhere still counts as a tap on it.
    if (layout.firstName.Holds(game->touchStartX, game->touchStartY)) {
        teamSelection.nameEntry.nameOneTapped = 1;
    }
    if (layout.secondName.Holds(game->touchStartX, game->touchStartY)) {
        teamSelection.nameEntry.nameTwoTapped = 1;
    }
}

void CMenu::NameEntryPageRender2d() {
    if (LargeLayout()) {
        RenderNameEntryIpad();
    } else {
        RenderNameEntryIphone();
    }
}

void CMenu::RenderNameEntryIphone() { DrawNameEntry(kSmallNames); }

void CMenu::RenderNameEntryIpad() { DrawNameEntry(kLargeNames); }

// Shared by both layouts, which differ only in the positions and captions passed in and in the
// backdrop, drawn here for the small layout alone.
void CMenu::DrawNameEntry(const NamePageLayout& layout) {
    if (!LargeLayout()) {
        DrawPassAndPlayBackdrop();
    }
    CFont* font = Font(kHeadingFont);
    CFont::DrawText(font, layout.firstCaption, layout.firstCaptionX, layout.firstCaptionY, false);
    CFont::DrawText(font, layout.secondCaption, layout.secondCaptionX, layout.secondCaptionY, false);
    MenuSelectBack();
    if (commonData != nullptr) {
        // An emptied name gets its default here because the side page prints the stored names. The
        // placeholder is not empty, so it is left as it is.
        if (commonData->playerOneName[0] == '\0') {
            CopyCaption(commonData->playerOneName, "Player-1");
        }
        if (commonData->playerTwoName[0] == '\0') {
            CopyCaption(commonData->playerTwoName, "Player-2");
        }
    }
    // The labels are buffers separate from the stored names, so a default filled in above does not
    // show in them.
    CFont::DrawText(font, teamSelection.labels.playerOneLabel.data(), layout.firstLabelX, layout.firstLabelY,
                    false);
    CFont::DrawText(font, teamSelection.labels.playerTwoLabel.data(), layout.secondLabelX,
                    layout.secondLabelY, false);
}

// Runs the side page for one update. A release on a box settles the whole match at once: teams,
// batting order, ground and overs.
void CMenu::PTeamSelectionPageUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    if (pages.pageFirstFrame[kPagePassAndPlayTeams] != 0) {
        pages.pageFirstFrame[kPagePassAndPlayTeams] = 0;
        // Clears only the two choice flags; the match data from an earlier choice stays in
        // commonData until a box is tapped.
        passAndPlaySides = PassAndPlaySides{};
    }
    ProcessSelectBackTouchEvents(nullptr, kKeyBoxX, kKeyBoxY);
    UpdateContinueKey(navigation.ContinueTarget(list.selectedItem));
    UpdateBackKey(navigation.pageChangeData[1]);
    if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0) {
        const bool large = LargeLayout();
        for (std::size_t side = 0; side < kSides.size(); ++side) {
            const SideChoice& choice = kSides[side];
            if (!(large ? choice.largeBox : choice.smallBox).Holds(game->touchStartX, game->touchStartY)) {
                continue;
            }
            // Both flags are written on each choice, so tapping the other box moves the mark and
            // never leaves two sides chosen.
            passAndPlaySides.leftSideChosen = side == 0 ? 1 : 0;
            passAndPlaySides.rightSideChosen = side == 1 ? 1 : 0;
            // Either scroller may be absent and is then skipped; the match data below is written
            // regardless.
            if (Scroller* scroller = content.teamScroller1()) {
                scroller->currentEntry = choice.userTeam;
            }
            if (Scroller* scroller = content.teamScroller2()) {
                scroller->currentEntry = choice.opponent;
            }
            ICommonModuleDataBase& data = *commonData;
            // The player's team always bats first: the right box gives England as user and batting
            // team, Australia as bowling team, and stadium 0.
            data.userTeam = choice.userTeam;
            data.battingTeam = static_cast<std::uint8_t>(choice.userTeam);
            data.bowlingTeam = static_cast<std::uint8_t>(choice.opponent);
            data.stadium = choice.stadium;
            data.overs = kSidesOvers;
        }
    }
    UpdateBrisvalLogo();
}

void CMenu::PTeamSelectionPageRender2d() {
    if (LargeLayout()) {
        RenderPTeamSelectionIpad();
    } else {
        RenderPTeamSelectionIphone();
    }
}

void CMenu::RenderPTeamSelectionIphone() { DrawPassAndPlaySides(kSmallSides); }

void CMenu::RenderPTeamSelectionIpad() { DrawPassAndPlaySides(kLargeSides); }

// Draws the side page for either layout. The flags and backdrop are drawn for the small layout
// only, and the V/S text only where the layout asks for it.
void CMenu::DrawPassAndPlaySides(const SidesPageLayout& layout) {
    if (commonData == nullptr) {
        return;
    }
    if (!LargeLayout()) {
        DrawPassAndPlayBackdrop();
        // Each box shows the side the first player takes with it.
        for (const SideChoice& choice : kSides) {
            const TouchBox& box = choice.smallBox;
            // Centres the flag in its box: for the left one, (75 + 205 - 72) / 2 = 104 and (68 +
            // 148 - 71) / 2 = 72 after integer division.
            RenderFlags((box.left + box.right - kFlagWidth) / 2, (box.top + box.bottom - kFlagHeight) / 2,
                        choice.userTeam, 1);
        }
    }
    CFont* font = Font(kSidesFont);
    CFont* measure = Font(kMeasureFont);
    const auto centred = [&](const char* text, std::int32_t centre, std::int32_t y) {
        // Half the text's width is taken off the centre: a text 60 pixels wide centred on 128
        // starts at 98.
        CFont::DrawText(font, text, centre - CFont::GetWidthInPixel(measure, text) / 2, y, false);
    };
    char title[80];
    // The name is cut to 49 characters, so with the 17 that follow and the terminator the title
    // needs at most 67 of the 80 bytes.
    std::snprintf(title, sizeof title, "%.49s Select Your Team", commonData->playerOneName.data());
    centred(title, layout.titleCentre, layout.titleY);
    if (layout.versus) {
        CFont::DrawText(font, "V/S", layout.versusX, layout.versusY, false);
    }
    // Holds 49 characters and the terminator. It is used for both names in turn, so the first must
    // be drawn before the second is formatted.
    char name[50];
    std::snprintf(name, sizeof name, "%.49s", commonData->playerOneName.data());
    centred(name, layout.firstNameCentre, layout.namesY);
    std::snprintf(name, sizeof name, "%.49s", commonData->playerTwoName.data());
    centred(name, layout.secondNameCentre, layout.namesY);
    MenuSelectBack();
}

// Paints the backdrop first and the panel over it, at fixed positions for the small layout; both
// callers check the layout before calling.
void CMenu::DrawPassAndPlayBackdrop() {
    // The pages' texts stand on the menus' own backdrop and panel.
    DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, 480, 320}, 0, 0, 482, 322);
    const Game* game = GameObject();
    DrawCut(game != nullptr ? game->overlayImage.get() : nullptr, pictures::kPanelArt, 10, 12, 460, 297);
}
