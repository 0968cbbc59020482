/*
 * Maps the mode flags in the common data to a save file name and judges a file's first word; no
 * file is opened here.
 */
#include "game/menus/SavedGameProbe.h"

#include "game/competitions/MatchResumeFile.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/KeywordValueFile.h"
#include "game/shell/MatchSaveFiles.h"

std::optional<std::string_view> SavedGameFile(const ICommonModuleDataBase& data) {
    return match_resume::ModeFileFor(data, kCupFile);
}

std::optional<std::string_view> ResumeFileToReset(const ICommonModuleDataBase& data) {
    // Three tests, each overriding the one before when its flag is set.
    std::optional<std::string_view> file;
    // Splits quick match and pass-and-play into Test and one-day files; the other modes ignore it.
    const bool test = data.testMatch != 0;
    if (data.quickMatch != 0) {
        file = test ? save_file::kTestMatch : save_file::kQuickOneDay;
    }
    if (data.testSeriesMode != 0) {
        file = save_file::kSeriesMatch;
    }
    // Within this chain the first set flag wins, yet it replaces an earlier choice: quickMatch and
    // passAndPlay with testMatch 0 give kQuickOneDay, then kOneDayPassAndPlay.
    if (data.passAndPlay != 0) {
        file = test ? save_file::kPassAndPlay : save_file::kOneDayPassAndPlay;
    } else if (data.oneDayMode != 0) {
        file = save_file::kOneDay;
    } else if (data.twenty20Mode != 0) {
        file = save_file::kTwenty20;
    } else if (data.powerPlayMode != 0) {
        file = save_file::kPowerPlay;
    } else if (data.cupMode != 0) {
        file = kCupFile;
    }
    return file;
}

bool HoldsSavedMatch(std::string_view token) { return !token.empty() && token != keyword_file::kNullMarker; }
