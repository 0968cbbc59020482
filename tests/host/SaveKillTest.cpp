// The real desktop host killed with SIGKILL at random moments while a player's taps make it save a
// setting again and again, in most rounds just as a save begins: every file in its save folder
// is then the earlier save or the new one, whole, and no save is lost.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/HostProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 12;
// The main menu takes taps about four seconds after the start (longer under the sanitizers); the kill
// comes at a random moment of the seconds after that.
constexpr int kEarliestKillMs = 5000;
constexpr int kLatestKillMs = 11000;
constexpr std::chrono::seconds kRoundLimit{120};
// How long after a save begins its kill comes, at most: past the whole save.
constexpr int kLatestInSaveUs = 1500;
// How long a kill that waits for a save waits for one.
constexpr int kSaveWaitMs = 15000;

// The sound setting, the one file the taps save: on or off, and nothing else.
const std::set<std::string> kWholeSoundFiles = {"soundon 0\r\n@", "soundon 1\r\n@"};

struct SavedFile {
    std::string bytes;
    std::int64_t modifiedNs = 0;
};

// The game's files in `folder` by name; the host's hidden temporary files are not saves.
std::map<std::string, SavedFile> SavesIn(const fs::path& folder) {
    std::map<std::string, SavedFile> out;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".") || !entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        struct stat info {};
        stat(entry.path().c_str(), &info);
        out[name] = SavedFile{text.str(), info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec};
    }
    return out;
}

// How many of the host's unfinished saves, hidden temporary files that a kill in mid-save leaves
// behind, lie in `folder`.
int UnfinishedSavesIn(const fs::path& folder) {
    int count = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        count += name.starts_with(".") && name.ends_with(".partial") ? 1 : 0;
    }
    return count;
}

// A whole settings or save file as the game writes one: "##" alone, or lines ending in CR LF closed
// by the end mark "@"; the sound setting as one of its two forms.
bool Whole(const std::string& name, const std::string& bytes) {
    if (name == "sound.txt") {
        return kWholeSoundFiles.count(bytes) != 0;
    }
    if (bytes == "##\r\n") {
        return true;
    }
    if (!bytes.ends_with("\r\n@")) {
        return false;
    }
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
        if (at == 0 || bytes[at - 1] != '\r') {
            return false;
        }
    }
    return true;
}

// The host's process id, once the script has written it.
pid_t HostPid(const fs::path& pidFile) {
    for (int wait = 0; wait < 3000; ++wait) {
        std::ifstream in(pidFile);
        pid_t pid = 0;
        if (in >> pid && pid > 0) {
            return pid;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

// Waits at most `limitMs` for a file of `folder` to be created, opened or written: the start of a
// save. Events from before the call are dropped first.
bool NextSaveBegins(const fs::path& folder, int limitMs) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0) {
        return false;
    }
    bool begun = false;
    if (inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_OPEN | IN_MODIFY) >= 0) {
        pollfd ready{watch, POLLIN, 0};
        begun = poll(&ready, 1, limitMs) == 1;
    }
    close(watch);
    return begun;
}

TEST(DesktopHost, KilledInMidSaveLeavesEverySaveTheEarlierOrTheNewOneWhole) {
    if (!OnPath("xvfb-run") || !OnPath("Xvfb") || !OnPath("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/ensure-packages installs them)";
    }
    TempFolder temp;
    const fs::path saves = temp.Path() / "saves";
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> moment(kEarliestKillMs, kLatestKillMs);
    std::uniform_int_distribution<int> inSave(0, kLatestInSaveUs);
    std::map<std::string, SavedFile> earlier;
    int roundsThatSaved = 0;
    int killsInASave = 0;
    int startsWithoutDisplay = 0;
    int starts = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path pidFile = temp.Path() / ("host-" + std::to_string(starts++) + ".pid");
        std::vector<std::string> command = {
            "xvfb-run",      "-a", "-s", "-screen 0 960x640x24", "bash", ORV_TAP_AND_KILL, saves.string(),
            pidFile.string()};
        for (std::string& part : WithJvmSanitizers({ORV_HOST_LAUNCHER})) {
            command.push_back(part);
        }
        const std::optional<RunningProcess> running = StartProcess(command, {{"SDL_AUDIODRIVER", "dummy"}});
        ASSERT_TRUE(running.has_value());
        const pid_t host = HostPid(pidFile);
        ASSERT_GT(host, 0) << FinishProcess(*running, kRoundLimit).output;
        // In three rounds of four the kill waits for a save to begin once the menu is up, then lands
        // somewhere in it; in the fourth it comes at a random moment.
        const bool inASave = round % 4 != 0;
        const int killAfterMs = inASave ? kEarliestKillMs : moment(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        const bool saveBegun = inASave && NextSaveBegins(saves, kSaveWaitMs);
        if (saveBegun) {
            // Most of them at once, the rest spread over the save.
            const int us = round % 3 != 0 ? 0 : inSave(random);
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(us);
            while (std::chrono::steady_clock::now() < until) {
            }
            ++killsInASave;
        }
        kill(host, SIGKILL);
        const ProcessResult run = FinishProcess(*running, kRoundLimit);
        ASSERT_FALSE(run.timedOut) << run.output;
        // Two X servers started at once on a busy machine can race for one display number; the loser's
        // host has no display. That round is run again.
        if (run.output.find("no display to open a window on") != std::string::npos &&
            startsWithoutDisplay < kRounds / 4) {
            ++startsWithoutDisplay;
            --round;
            continue;
        }
        ASSERT_NE(run.output.find("host ended 137"), std::string::npos)
            << "the host was not running when it was killed:\n"
            << run.output;

        const std::map<std::string, SavedFile> now = SavesIn(saves);
        ASSERT_EQ(now.count("sound.txt"), 1U) << "the host saves its sound setting as it starts";
        for (const auto& [name, file] : now) {
            const auto before = earlier.find(name);
            const bool unchanged = before != earlier.end() && before->second.bytes == file.bytes;
            EXPECT_TRUE(unchanged || Whole(name, file.bytes))
                << name << " after a kill " << killAfterMs
                << " ms in is neither the earlier save nor a whole "
                << "new one: \"" << file.bytes.substr(0, 80) << "\"";
        }
        for (const auto& [name, file] : earlier) {
            EXPECT_EQ(now.count(name), 1U) << name << " was lost";
        }
        // A round saved when its host began a save (the kill may have cut it short) or replaced the
        // setting before the kill.
        const auto sound = earlier.find("sound.txt");
        if (saveBegun || sound == earlier.end() ||
            sound->second.modifiedNs != now.at("sound.txt").modifiedNs) {
            ++roundsThatSaved;
        }
        earlier = now;
    }
    // A kill between the save's temporary file being made and its rename leaves that file behind.
    std::cout << "kills in mid-save, by the unfinished saves left: " << UnfinishedSavesIn(saves) << " of "
              << kRounds << " kills\n";
    // Taps that never reached the menu would leave nothing to kill in mid-save.
    EXPECT_GE(roundsThatSaved, kRounds / 2) << "the taps saved the setting in too few rounds";
    EXPECT_GE(killsInASave, kRounds / 2) << "too few kills came while a save was under way";
}

}  // namespace
