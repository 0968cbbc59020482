/*
 * Hands the match's hint and tutorial settings to the shared readers and writers, and skips the
 * file access when there is no file manager.
 */
#include "game/competitions/MatchHelpSettings.h"

#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/SettingsFiles.h"

namespace match_help {

void ReadTutorialFile(FileManager* files, std::uint8_t& showBattingTutorial,
                      std::uint8_t& showBowlingTutorial) {
    if (files != nullptr) {
        ReadTutorialSettings(*files, {showBattingTutorial, showBowlingTutorial});
    }
}

void ReadTickStartUpFile(FileManager* files, ICommonModuleDataBase& common) {
    if (files != nullptr) {
        ReadHintSettings(*files, {common.noBallHint, common.takeRunHint, common.facebookHint});
    }
}

// The tick itself is not written: what the player ticked must already be in `common` when this is
// called.
void SaveTickStartUpFile(FileManager* files, const ICommonModuleDataBase& common,
                         std::uint8_t& hintTickBoxChecked) {
    if (files != nullptr) {
        WriteHintSettings(*files, common.noBallHint, common.takeRunHint, common.facebookHint);
    }
    // Cleared whether or not the write succeeded.
    hintTickBoxChecked = 0;
}

void SaveTutorialFile(FileManager* files, std::uint8_t showBattingTutorial,
                      std::uint8_t showBowlingTutorial) {
    if (files != nullptr) {
        WriteTutorialSettings(*files, showBattingTutorial, showBowlingTutorial);
    }
}

}  // namespace match_help
