// The automatic player's command line: every option read, and bad lines refused with a reason.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/autoplay/AutoplayOptions.h"

namespace {

// Lets a test leave out the reason when it only needs the options. `reason` starts empty on each
// call and ParseOptions writes to it only when it refuses, so a good line hands back an empty
// error.
std::optional<AutoplayOptions> Parse(const std::vector<std::string_view>& arguments,
                                     std::string* error = nullptr) {
    std::string reason;
    std::optional<AutoplayOptions> options = ParseOptions(arguments, reason);
    if (error != nullptr) *error = reason;
    return options;
}

// Each value given here differs from the field's default, so an option that was parsed but not
// stored would fail its check. `--reopen` is accepted because `--saves` is on the same line.
TEST(AutoplayOptions, EveryOptionIsRead) {
    const auto options = Parse({"--mode",
                                "pass-and-play",
                                "--seed",
                                "18446744073709551615",
                                "--matches",
                                "3",
                                "--overs",
                                "2",
                                "--difficulty",
                                "2",
                                "--skill",
                                "monkey",
                                "--no-cut-scenes",
                                "--no-draw",
                                "--rough-frames",
                                "--shots",
                                "out",
                                "--saves",
                                "saved",
                                "--reopen"});
    // ASSERT rather than EXPECT, since the lines below dereference the optional and must not run
    // when it is empty.
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->mode, PlayMode::kPassAndPlay);
    // The largest 64-bit unsigned number, which shows that the seed does not pass through a
    // narrower or signed type.
    EXPECT_EQ(options->seed, 18446744073709551615ULL);
    EXPECT_EQ(options->matches, 3);
    // An unset optional never equals a number, so this checks both that the overs were set and
    // that they are 2.
    EXPECT_EQ(options->overs, 2);
    EXPECT_EQ(options->difficulty, 2);
    EXPECT_EQ(options->skill, Skill::kMonkey);
    EXPECT_FALSE(options->cutScenes);
    EXPECT_FALSE(options->draw);
    EXPECT_TRUE(options->roughFrames);
    EXPECT_EQ(options->shots, "out");
    EXPECT_EQ(options->saves, "saved");
    EXPECT_TRUE(options->reopen);
}

// Gives only the two required options, with the seed first to show that their order is free. Overs
// and difficulty must come back unset, not as zero.
TEST(AutoplayOptions, DefaultsLeaveTheGameAlone) {
    const auto options = Parse({"--seed", "4", "--mode", "quick"});
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->matches, 1);
    EXPECT_FALSE(options->overs.has_value());
    EXPECT_FALSE(options->difficulty.has_value());
    EXPECT_EQ(options->skill, Skill::kGood);
    EXPECT_TRUE(options->cutScenes);
    EXPECT_TRUE(options->draw);
    EXPECT_FALSE(options->roughFrames);
    EXPECT_FALSE(options->reopen);
}

// Goes from name to mode and back. ModeName falls back to quick, so a mode it could not find would
// fail here for any name but quick itself. The list is separate from the parser's table, so a new
// mode has to be added to both.
TEST(AutoplayOptions, EveryModeNameRoundTrips) {
    for (const char* name : {"quick", "test", "power-play", "pass-and-play", "cup", "series", "twenty20"}) {
        const auto options = Parse({"--mode", name, "--seed", "1"});
        ASSERT_TRUE(options.has_value()) << name;
        EXPECT_EQ(ModeName(options->mode), name);
    }
}

// Each line breaks a single rule, so the reason found belongs to that rule.
TEST(AutoplayOptions, BadLinesAreRefusedWithTheirReason) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view reason;
    };
    // The three bad seeds fail in different ways: -1 has a sign an unsigned number cannot take,
    // 12x has a character left over, and the row of twenty nines is above the 64-bit maximum.
    const std::vector<Case> cases = {
        {{"--mode", "quick"}, "required"},
        {{"--seed", "1"}, "required"},
        {{"--mode", "quick", "--seed", "1", "--fast"}, "unknown option '--fast'"},
        {{"--mode", "quick", "--seed"}, "--seed needs a value"},
        {{"--mode", "odi", "--seed", "1"}, "bad value 'odi' for --mode"},
        {{"--mode", "quick", "--seed", "-1"}, "bad value '-1' for --seed"},
        {{"--mode", "quick", "--seed", "12x"}, "bad value '12x'"},
        {{"--mode", "quick", "--seed", "99999999999999999999"}, "bad value"},
        {{"--mode", "quick", "--seed", "1", "--difficulty", "3"}, "bad value '3' for --difficulty"},
        {{"--mode", "quick", "--seed", "1", "--overs", "0"}, "bad value '0' for --overs"},
        {{"--mode", "quick", "--seed", "1", "--matches", "0"}, "bad value '0' for --matches"},
        {{"--mode", "quick", "--seed", "1", "--skill", "great"}, "bad value 'great' for --skill"},
        {{"--mode", "quick", "--seed", "1", "--shots", ""}, "bad value '' for --shots"},
        {{"--mode", "quick", "--seed", "1", "--reopen"}, "--reopen needs --saves"},
    };
    for (const Case& test : cases) {
        std::string error;
        EXPECT_FALSE(Parse(test.arguments, &error).has_value()) << test.reason;
        // Looks for part of the message, so a case may give just the words that matter to it.
        EXPECT_NE(error.find(test.reason), std::string::npos) << error;
    }
}

}  // namespace
