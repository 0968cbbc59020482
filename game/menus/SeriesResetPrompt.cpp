// The Test series start page's confirmation before a new series replaces the one under way: "All
// series Data will be lost." Yes empties the series match file and resets the series record, No
// closes the confirmation.

#include <string_view>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/FileManager.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/KeywordValueFile.h"

namespace {

constexpr std::string_view kSeriesMatchFile = "res\\text\\seriesmatch.txt";

// Touch areas of the two answers in one layout. The words themselves are placed separately in the
// render methods, so moving an answer means changing both.
struct AlertBoxes {
    TouchBox no;
    TouchBox yes;
};
constexpr AlertBoxes kSmallBoxes{TouchBox::At(111, 196, 115, 80), TouchBox::At(269, 196, 115, 80)};
constexpr AlertBoxes kLargeBoxes{TouchBox::At(287, 460, 200, 100), TouchBox::At(596, 460, 200, 100)};
constexpr unsigned kLayoutSmall = 1;
constexpr unsigned char kTitleFont = 3;
constexpr unsigned char kAnswerFont = 1;

}  // namespace

// Both answers are cleared because a leftover one would make CloseAnsweredAlert shut the
// confirmation the first time it is drawn.
void CMenu::OpenAlertDialogBox() {
    prompt.alertDialogOpen = 1;
    prompt.alertYes = 0;
    prompt.alertNo = 0;
    // The release that opens the confirmation must not answer it too.
    prompt.alertWaitsForNextRelease = 1;
}

// Yes takes full effect here, while No only sets alertNo and leaves the closing to
// CloseAnsweredAlert on the next draw.
void CMenu::UpdateAlertDialogBox() {
    const Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    const bool released = game->touchPhase == kTouchPhaseUp && game->touchReleased != 0;
    // The first update without a release ends the wait and is itself used up, so an answer counts
    // from the update after it at the earliest.
    if (prompt.alertWaitsForNextRelease != 0) {
        if (!released) {
            prompt.alertWaitsForNextRelease = 0;
        }
        return;
    }
    if (!released) {
        return;
    }
    const unsigned layoutId = engine != nullptr ? engine->GetDeviceId() : kLayoutSmall;
    const AlertBoxes& boxes = layoutId == kLayoutSmall ? kSmallBoxes : kLargeBoxes;
    const int x = X();
    const int y = Y();
    if (boxes.no.Holds(x, y)) {
        PlayClick();
        prompt.alertYes = 0;
        prompt.alertNo = 1;
    } else if (boxes.yes.Holds(x, y)) {
        PlayClick();
        // The page goes to its welcome view, and the other two marks are cleared to keep at most
        // one set.
        series.seriesWelcomeScreen = 1;
        series.seriesNextMatchScreen = 0;
        series.seriesResumeScreen = 0;
        prompt.alertYes = 1;
        prompt.alertNo = 0;
        prompt.alertDialogOpen = 0;
        ResetSeriesMatchFile();
        commonData->ResetTestMatchSeriesRecords();
    }
}

// Needs commonData, which UpdateAlertDialogBox has checked. The values in memory are reset before
// the file manager is looked for, so they change even when there is no file to write.
void CMenu::ResetSeriesMatchFile() {
    savedGameHandle = 0;
    commonData->testSeriesRecord.gamesPlayed = 0;
    commonData->resumeFlag2 = 0;
    FileManager* files = engine != nullptr ? engine->fileManager : nullptr;
    if (files == nullptr) {
        return;
    }
    const std::string name(kSeriesMatchFile);
    files->Delete(name);
    // Creating the file and closing it at once leaves no handle open on it when it is opened again
    // for writing.
    files->Close(files->Open(name, kOpenCreate));
    savedGameHandle = files->Open(name, kOpenWrite);
    files->Write(savedGameHandle, std::span<const char>(keyword_file::kNullFile));
    files->Close(savedGameHandle);
    // Cleared so that the member does not keep the handle just closed.
    savedGameHandle = 0;
}

void CMenu::RenderAlertDialogBoxIphone() {
    CFont* title = Font(kTitleFont);
    CFont::DrawText(title, "SAVED GAME", 146, 75, false);
    CFont::DrawText(title, "All series Data will be lost.", 169, 120, false);
    CFont::DrawText(title, "Do you want to continue?", 166, 140, false);
    // Closing in mid-draw still lets this frame show both answers; the page returns with the next
    // one.
    CloseAnsweredAlert();
    CFont::DrawText(Font(kAnswerFont), "No", 170, 210, false);
    CFont::DrawText(Font(kAnswerFont), "Yes", 299, 210, false);
}

// The line heights come from commonData, so without it nothing is drawn and a pending answer stays
// pending.
void CMenu::RenderAlertDialogBoxIpad() {
    if (commonData == nullptr) {
        return;
    }
    CFont::DrawText(Font(kTitleFont), "SAVED GAME", 352, 173, false);
    CFont* text = Font(kAnswerFont);
    CFont::DrawText(text, "All series Data will be lost.", 415, commonData->GetY(36), false);
    CFont::DrawText(text, "Do you want to continue?", 417, commonData->GetY(40), false);
    CloseAnsweredAlert();
    CFont::DrawText(text, "No", 397, 463, false);
    CFont::DrawText(text, "Yes", 678, 464, false);
}

// Runs while the confirmation is drawn. Each answer is cleared as it is used, so it closes the
// confirmation once.
void CMenu::CloseAnsweredAlert() {
    if (prompt.alertNo != 0) {
        prompt.alertNo = 0;
        prompt.alertDialogOpen = 0;
    }
    if (prompt.alertYes != 0) {
        prompt.alertYes = 0;
        prompt.alertDialogOpen = 0;
    }
}
