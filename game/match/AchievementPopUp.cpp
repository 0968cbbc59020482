// The achievement pop-up: the Facebook hint the first time, then the unlocked achievement itself.

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "commonSrc/render/Quad.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/scoring/Achievements.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/TouchBox.h"

namespace {

constexpr unsigned char kPopUpFont = 2;
constexpr unsigned char kTextFont = match_pictures::kDetailFont;

constexpr TouchBox kSkipBox{81, 509, 456, 659};
constexpr TouchBox kPublishBox{637, 492, 1661, 1147};

/// The green panel behind the Facebook hint's words.
constexpr int kPanelLeft = 51;
constexpr int kPanelTop = 152;
constexpr int kPanelRight = 973;
constexpr int kPanelBottom = 493;
constexpr Fixed kPanelAlpha = 20000;

struct Line {
    const char* text;
    int x;
    int y;
};
// Each entry is the text with its x and y. The words are placed by hand to lie over the panel, so
// a change to the panel's edges means moving these too.
constexpr std::array<Line, 7> kHintLines{{
    {"CONGRATULATIONS!", 321, 148},
    {"You have unlocked a new achievement!", 108, 216},
    {"You can share this on Facebook by pressing", 65, 252},
    {"the \"Publish\" button.", 305, 288},
    {"More than 45 achievements to be unlocked", 76, 360},
    {"throughout the game! Go get them and share", 54, 396},
    {"it with your friends on Facebook.", 170, 432},
}};

/// The title, then the description's lines.
constexpr std::size_t kNameLines = 4;
constexpr std::size_t kLineLength = 99;
constexpr std::array<std::array<int, 2>, kNameLines> kNamePlaces{
    {{315, 268}, {298, 369}, {298, 394}, {298, 419}}};
constexpr int kButtonLabelsPercent = 72;

/// The name split at each '|': at most four pieces, each of letters, digits and blanks only and at
/// most 99 characters; the rest is dropped.
std::array<std::string, kNameLines> NameLines(std::string_view name) {
    // Pieces that the name does not supply stay empty, so the caller can draw all four without
    // checking. For example, "A-B|C||D|E" gives "AB", "C", an empty piece and "D"; the fourth bar
    // ends the loop before E.
    std::array<std::string, kNameLines> lines;
    std::size_t line = 0;
    for (const char c : name) {
        if (c == '|') {
            if (++line == kNameLines) {
                break;
            }
            continue;
        }
        // The character test is undefined for negative values, which a plain char can hold for
        // bytes above 127, so the byte is made unsigned first.
        const auto u = static_cast<unsigned char>(c);
        if ((std::isalnum(u) != 0 || c == ' ') && lines[line].size() < kLineLength) {
            lines[line].push_back(c);
        }
    }
    return lines;
}

}  // namespace

// Draws the pop-up and handles its touches in the same call. While the Facebook hint is pending,
// the method returns before the achievement part, so the two are not shown together; the
// achievement follows on a later call, once the hint has been dismissed.
void CGamePlayModule::RenderGameAchievements() {
    if (commonData == nullptr || achievementPopUp.pending == 0) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    if (data.facebookHintPending != 0) {
        RenderTickSelection();
        CFont::DrawText(data.GetFont(kPopUpFont), "Achievements", 69, 41, false);
        if (boxQuad != nullptr) {
            boxQuad->SetColor(0, kFixedOne, 0, kPanelAlpha);
            // The quad takes a corner and a size, not two corners: the panel is 973 - 51 = 922
            // wide and 493 - 152 = 341 high.
            boxQuad->Render2D(kPanelLeft * kFixedOne, kPanelTop * kFixedOne,
                              (kPanelRight - kPanelLeft) * kFixedOne, (kPanelBottom - kPanelTop) * kFixedOne);
            // The quad is a member that outlives this call, so its colour is put back to full
            // white; otherwise the green tint would stay on it.
            boxQuad->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
        }
        for (const Line& line : kHintLines) {
            CFont::DrawText(data.GetFont(kTextFont), line.text, line.x, line.y, false);
        }
        if (updateTickSelection() != 0) {
            // The tick box asks not to show the hint again, while the stored flag means the
            // opposite, hence the inversion.
            data.facebookHint = hint.dontShowAgain == 0 ? 1 : 0;
            // The release is used up before the hint closes, so one release counts once. Saving
            // comes last, after both hint flags have their new values.
            if (skipReleased != 0) {
                skipReleased = 0;
                data.facebookHintPending = 0;
                SaveTickStartUpFile();
            }
        }
        return;
    }
    const std::array<std::string, kNameLines> lines =
        NameLines(Achievements::GetAchievementName(achievementPopUp.lastUnlocked));
    for (std::size_t i = 0; i < kNameLines; ++i) {
        CFont::DrawText(data.GetFont(kPopUpFont), lines[i].c_str(), kNamePlaces[i][0], kNamePlaces[i][1],
                        false);
    }
    const int labelsY = data.GetY(kButtonLabelsPercent);
    CFont::DrawText(data.GetFont(kPopUpFont), "Skip", 213, labelsY, false);
    CFont::DrawText(data.GetFont(kPopUpFont), "Publish", 772, labelsY, false);
    const Game* game = data.game;
    // Nothing below runs until a finger has been lifted, so the pop-up stays up while the screen
    // is merely held.
    if (game == nullptr || game->touchPhase != kTouchPhaseUp || game->touchReleased == 0) {
        return;
    }
    // The start of the touch decides the button, not the point where the finger was lifted.
    const bool skip = kSkipBox.Holds(game->touchStartX, game->touchStartY);
    const bool publish = kPublishBox.Holds(game->touchStartX, game->touchStartY);
    if (!skip && !publish) {
        return;
    }
    // Both buttons close the pop-up. Clearing the pending flag makes the next call return at the
    // top, and the name is no longer needed because it was drawn above.
    achievementPopUp.pending = 0;
    achievementPopUp.lastUnlocked = 0;
    data.achievementBanner = 0;
    if (data.soundOn != 0 && data.gameSound != nullptr) {
        data.gameSound->PlayButtonClickSound();
        // Publish also stops the menu sound; Skip leaves it playing. With sound off, neither call
        // is made.
        if (publish) {
            data.gameSound->StopMenuSound();
        }
    }
}
