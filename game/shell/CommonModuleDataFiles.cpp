// The common data's settings-file operations.

#include <optional>
#include <span>
#include <string_view>

#include "commonSrc/core/FileManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/KeywordValueFile.h"
#include "game/shell/LastPlayedGameFile.h"
#include "game/shell/MatchSaveFiles.h"
#include "game/shell/SeriesRecordFile.h"
#include "game/shell/SettingsFiles.h"

namespace {

/// The mode whose last-played file the common data's flags select: quick match first, then
/// pass-and-play; none in any other mode.
[[nodiscard]] std::optional<LastPlayedMode> LastPlayedModeOf(const ICommonModuleDataBase& data) {
    if (data.quickMatch != 0) {
        return LastPlayedMode::kQuickMatch;
    }
    if (data.passAndPlay != 0) {
        return LastPlayedMode::kPassAndPlay;
    }
    return std::nullopt;
}

}  // namespace

// When Files() gives no file manager, the settings reads and saves here do nothing and the fields
// keep their current values.
void ICommonModuleDataBase::ReadSoundStatus() {
    if (FileManager* files = Files()) {
        ReadSoundSetting(*files, soundOn);
    }
}

void ICommonModuleDataBase::SaveSoundStatus() {
    if (FileManager* files = Files()) {
        WriteSoundSetting(*files, soundOn);
    }
}

void ICommonModuleDataBase::ReadTutorialFile() {
    if (FileManager* files = Files()) {
        ReadTutorialSettings(*files, {battingTutorialPending, bowlingTutorialPending});
    }
}

void ICommonModuleDataBase::ReadTickStartUpFile() {
    if (FileManager* files = Files()) {
        ReadHintSettings(*files, {noBallHint, takeRunHint, facebookHint});
    }
}

void ICommonModuleDataBase::SaveLastPlayedGame() {
    FileManager* files = Files();
    const std::optional<LastPlayedMode> mode = LastPlayedModeOf(*this);
    // These modes keep their matches elsewhere; writing here would hide a saved two-player match.
    const bool otherMode = cupMode != 0 || testSeriesMode != 0 || powerPlayMode != 0;
    // Nothing is written unless quick match or pass-and-play is on and none of the cup, test
    // series or power play flags is set. With quickMatch 1 and cupMode 1, for instance, a mode is
    // found but the save is still skipped.
    if (files == nullptr || !mode || otherMode) {
        return;
    }
    WriteLastPlayedGame(*files, *mode, testMatch != 0);
}

void ICommonModuleDataBase::ResetLastPlayedGame() {
    FileManager* files = Files();
    const std::optional<LastPlayedMode> mode = LastPlayedModeOf(*this);
    if (files == nullptr || !mode) {
        return;
    }
    // The handle goes into openSaveHandle rather than a local because WriteNullFile takes its
    // target from there. That call also closes the file and puts the field back to kNoFile.
    openSaveHandle = OpenForWriting(*files, LastPlayedFile(*mode));
    if (openSaveHandle != kNoFile) {
        WriteNullFile();
    }
}

bool ICommonModuleDataBase::ReadLastPlayedGame() {
    FileManager* files = Files();
    const std::optional<LastPlayedMode> mode = LastPlayedModeOf(*this);
    if (files == nullptr || !mode) {
        return false;
    }
    const LastPlayedGame last = ReadLastPlayedGameFile(*files, *mode);
    // A file without a test-match value leaves testMatch as it was. The return value reports
    // last.read on its own, so callers should not infer one from the other.
    if (last.testMatch) {
        testMatch = *last.testMatch ? 1 : 0;
    }
    return last.read;
}

void ICommonModuleDataBase::SaveTestMatchSeriesRecords() {
    FileManager* files = Files();
    if (files == nullptr) {
        return;
    }
    // A record with kSeriesTests or more games played, or with counts out of range, is reset in
    // memory first, so the file receives the fresh record and the caller's copy changes too.
    if (testSeriesRecord.gamesPlayed > kSeriesTests - 1 || !CountsInRange(testSeriesRecord)) {
        ResetSeriesRecord(testSeriesRecord, userTeam);
    }
    WriteSeriesRecord(*files, testSeriesRecord, userTeam);
}

void ICommonModuleDataBase::ResetTestMatchSeriesRecords() {
    // The reset comes before the file check, so the record in memory starts afresh even when there
    // is no file manager to write it.
    ResetSeriesRecord(testSeriesRecord, userTeam);
    if (FileManager* files = Files()) {
        WriteSeriesRecord(*files, testSeriesRecord, userTeam);
    }
}

int ICommonModuleDataBase::ReadTestMatchSeriesRecords() {
    FileManager* files = Files();
    if (files == nullptr) {
        // No file manager gives 1, the same answer as when ReadSeriesRecord returns true, and the
        // record stays untouched.
        return 1;
    }
    return ReadSeriesRecord(*files, testSeriesRecord, userTeam) ? 1 : 0;
}

// Consumes the handle that the caller left in openSaveHandle. Every path ends with the field at
// kNoFile, so a closed handle is never written again.
void ICommonModuleDataBase::WriteNullFile() {
    FileManager* files = Files();
    if (files == nullptr || openSaveHandle == kNoFile) {
        openSaveHandle = kNoFile;
        return;
    }
    const std::string_view text = keyword_file::kNullFile;
    files->Write(openSaveHandle, std::span<const char>(text.data(), text.size()));
    files->Close(openSaveHandle);
    openSaveHandle = kNoFile;
}

void ICommonModuleDataBase::ResetAllSaveFiles() {
    FileManager* files = Files();
    if (files == nullptr) {
        return;
    }
    for (const std::string_view name : save_file::kAllMatchSaves) {
        openSaveHandle = OpenForWriting(*files, name);
        // A save that cannot be opened is skipped and the loop goes on. WriteNullFile closes each
        // file before the next one is opened, so the single handle field is enough.
        if (openSaveHandle != kNoFile) {
            WriteNullFile();
        }
    }
}
