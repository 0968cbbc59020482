#pragma once
// The command line of the automatic player.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PlayMode : std::uint8_t { kQuick, kTest, kPowerPlay, kPassAndPlay, kCup, kSeries, kTwenty20 };

/// How the player touches: well timed, mistimed, or at random.
enum class Skill : std::uint8_t { kGood, kPoor, kMonkey };

struct AutoplayOptions {
    PlayMode mode = PlayMode::kQuick;
    std::uint64_t seed = 1;
    std::int32_t matches = 1;
    /// Overs of each innings; unset keeps the set-up's own choice.
    std::optional<std::int32_t> overs;
    /// 0 easy, 1 medium, 2 hard; unset keeps the game's setting.
    std::optional<std::int32_t> difficulty;
    Skill skill = Skill::kGood;
    bool cutScenes = true;
    bool draw = true;
    /// One frame in 20 takes 0 ms and one in 20 takes 200 ms, as a stalled or a slow device gives them.
    bool roughFrames = false;
    /// Folder for a screenshot of each state visited; empty for none.
    std::string shots;
    /// Folder the game's saves live in; empty for a temporary one.
    std::string saves;
    /// After the last match, the game is closed, opened again on its saves, and every match save
    /// must read whole. Needs `saves`.
    bool reopen = false;
};

/// The options, or the reason they are not valid in `error`. `arguments` excludes the program name.
/// `--mode` and `--seed` are required.
[[nodiscard]] std::optional<AutoplayOptions> ParseOptions(const std::vector<std::string_view>& arguments,
                                                          std::string& error);

/// The usage text printed with a bad command line.
[[nodiscard]] std::string Usage();

/// The mode's name as the JSON line and the command line spell it.
[[nodiscard]] std::string_view ModeName(PlayMode mode);
