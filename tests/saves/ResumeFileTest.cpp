// The resume file's text form, and its reader against whole, damaged and garbage files.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/competitions/MatchResumeFile.h"
#include "tests/commondata/FileRig.h"
#include "tests/saves/ResumeFixtures.h"

namespace {

using match_resume::FormatResumeFile;
using match_resume::MatchResumeState;
using match_resume::ReadOutcome;
using match_resume::ReadResumeFile;

// The library asks for the file by this path, while the rig stores it under the bare name below.
// Both must name the same file, or Read would put its text where the reader never looks.
constexpr std::string_view kFile = "res\\text\\testmatchdata.txt";
constexpr std::string_view kHostName = "testmatchdata.txt";

/// The lines of a file, split at CR LF; the last element is what follows the last line end.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // Added even when empty, so the result has at least one element: "a\r\n@" gives "a" and "@",
    // and "a\r\n" gives "a" and "".
    lines.push_back(text.substr(start));
    return lines;
}

// Splits at white space and treats a run of blanks as one, so doubled blanks do not show here and
// the layout test looks for them separately.
std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) {
        tokens.push_back(token);
    }
    return tokens;
}

/// What each line of the file starts with, taken from the file's published layout: a word, or "#n"
/// for a row of n numbers.
/// "inning1data" .. "inning4data".
std::string InningsWord(int k) {
    // One character is appended for the number, so k must stay a single digit; the callers pass 1
    // to 4.
    std::string word = "inning";
    word += static_cast<char>('0' + k);
    word += "data";
    return word;
}

// Builds the expected file in order, one entry a line, without the end marker. The order is part
// of the format: the tests below address lines by index, and moving an entry shifts all that
// follow it.
std::vector<std::string> ExpectedLineHeads() {
    std::vector<std::string> heads{
        "testmatchdata",      "currentinning",      "currentover",          "currentsession",
        "remaningover",       "currentday",         "user1stinningover",    "user2ndinningover",
        "opp1stinningover",   "opp2ndinningover",   "user1stinningstarts",  "user2ndinningstarts",
        "opp1stinningstarts", "opp2ndinningstarts", "usertookbattingfirst", "userleading",
        "usertrailing",       "oppleading",         "opptrailing",          "oversbowledinmorning",
        "oversbowledinlunch", "oversbowledintea",   "passnplaymode",        "battingteamid",
        "bowlingteamid",      "isuserbowling",      "semifinalteam1",       "semifinalteam2",
        "semifinalteam3",     "semifinalteam4",     "finalteam1",           "finalteam2"};
    // Adds a section word, then for each of the four innings its word and `count` rows of `width`
    // numbers. The batsmen's section therefore takes 1 + 4 × (1 + 11) = 49 lines.
    const auto rows = [&](const char* section, int count, int width) {
        heads.emplace_back(section);
        for (int k = 1; k <= 4; ++k) {
            heads.push_back(InningsWord(k));
            for (int i = 0; i < count; ++i) {
                heads.push_back(std::string("#").append(std::to_string(width)));
            }
        }
    };
    rows("batsmanstats", 11, 21);
    rows("bowlerstats", 11, 6);
    rows("partnershipstats", 10, 6);
    rows("fallofwickets", 1, 10);
    // In these sections no rows follow an innings word, so its own line has to carry the value.
    for (const char* section : {"ballsbowled", "extras", "totalRuns", "wicketsDown", "oversPlayed",
                                "totalBallsBowled", "declared"}) {
        heads.emplace_back(section);
        for (int k = 1; k <= 4; ++k) {
            heads.push_back(InningsWord(k));
        }
    }
    // One number a row: a batting position, despite the section's name.
    rows("playernames", 11, 1);
    // Single settings, with three rows of numbers among them. The words ballsbowled and
    // isuserbowling already occur further up, so a text search for either has to be specific about
    // which one it means.
    for (const char* line : {"runtracking",
                             "#20",
                             "targetscore",
                             "teamscore",
                             "numwicketdown",
                             "oversbowled",
                             "ballsbowled",
                             "partnershipcount",
                             "partnershipdisplaycounter",
                             "inningsover",
                             "newbatsmanid",
                             "isuserbowling",
                             "allout",
                             "achievementball",
                             "#20",
                             "achievementdatacounter",
                             "numovers",
                             "diffmode",
                             "stadiumid",
                             "currentbowlerid",
                             "strikerid",
                             "nonstrikerid",
                             "totalballsbowled",
                             "achievementon",
                             "soundon",
                             "soundvol",
                             "freehit",
                             "fbachievement",
                             "fieldinghudcounter",
                             "achievementshit",
                             "#56",
                             "hawkeye"}) {
        heads.emplace_back(line);
    }
    // These sections belong to no innings: 20 rows follow the section word directly, with three
    // numbers each, one for each component of a vector.
    for (const char* section : {"hwkstartpos", "hwkendpos", "hwkmarkerpos"}) {
        heads.emplace_back(section);
        for (int i = 0; i < 20; ++i) {
            heads.emplace_back("#3");
        }
    }
    heads.emplace_back("scorelooppoints");
    return heads;
}

TEST(ResumeFileText, FollowsTheLayoutLineByLineAndEndsWithABareEndMarker) {
    const std::string text = FormatResumeFile(fixtures::DistinctState());
    const std::vector<std::string> lines = Lines(text);
    const std::vector<std::string> heads = ExpectedLineHeads();
    // One more than the heads, for the end marker. This has to be an assertion, because the loop
    // below uses the heads' index on the lines.
    ASSERT_EQ(lines.size(), heads.size() + 1);
    EXPECT_EQ(lines.back(), "@") << "the end marker has no line end";
    for (std::size_t i = 0; i < heads.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + lines[i]);
        const std::vector<std::string> tokens = Tokens(lines[i]);
        ASSERT_FALSE(tokens.empty());
        // For a head such as "#21" the part after the sign is the number of values the row must
        // hold.
        if (heads[i][0] == '#') {
            EXPECT_EQ(tokens.size(), std::stoul(heads[i].substr(1)));
            for (const std::string& token : tokens) {
                EXPECT_NE(token.find_first_of("-0123456789"), std::string::npos);
            }
            EXPECT_EQ(lines[i].find("  "), std::string::npos) << "values are separated by one blank";
            EXPECT_NE(lines[i].back(), ' ') << "the last value of a row ends the line";
        } else {
            EXPECT_EQ(tokens[0], heads[i]);
            // Section words stand alone; keyword lines carry exactly one value after one blank.
            EXPECT_LE(tokens.size(), 2U);
        }
    }
}

TEST(ResumeFileText, PrintsValuesAsSignedDecimalsWhereTheLayoutPutsThem) {
    const MatchResumeState state = fixtures::DistinctState();
    const std::string text = FormatResumeFile(state);
    const std::vector<std::string> lines = Lines(text);
    // Lines are indexed from 0 with the title at 0, so index 1 is the first keyword line.
    EXPECT_EQ(lines[1], "currentinning 3");
    EXPECT_EQ(lines[23], "battingteamid 3");
    EXPECT_EQ(lines[25], "isuserbowling 1");
    // "battingteamid" is the 46th token of the file, counting the title as the first.
    std::istringstream in(text);
    std::string token;
    // The title is one token and the 22 keyword lines after it have two each, 45 in all, so the
    // next token read is the 46th.
    for (int i = 0; i < 46; ++i) {
        in >> token;
    }
    EXPECT_EQ(token, "battingteamid");
    // Batsman 0 of innings 1: runs, balls, no-ball sixes, sixes, no-ball fours, fours, threes, twos,
    // singles, dots, how out (not out), strike rate, then the nine flags.
    EXPECT_EQ(lines[34], "1001 1002 1009 1004 1008 1003 1007 1006 1005 1010 -1 1011 1 0 1 0 1 0 1 0 1");
    // Bowler 2 of innings 1: extras, maidens, overs, runs, wickets, balls of the over.
    EXPECT_EQ(lines[85], "1025 1022 1021 1024 1023 2");
    // Partnership 1 of innings 1: balls, first batsman, counter, second batsman, counter, runs.
    EXPECT_EQ(lines[133], "1031 1 101 9 -201 1030");
    EXPECT_NE(text.find("newbatsmanid -1\r\n"), std::string::npos);
    // This value does not fit in 16 bits, so a counter narrowed on the way to the text would show
    // here.
    EXPECT_NE(text.find("totalballsbowled 70000\r\n"), std::string::npos);
    EXPECT_NE(text.find("hwkstartpos\r\n0 100000 -983040\r\n-65536 100001 -983041\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("scorelooppoints -1234567\r\n@"));
}

TEST(ResumeFileText, LengthDependsOnlyOnTheWidthOfTheNumbers) {
    // Each value changed in b has as many characters as the one it replaces, so the two texts
    // differ in content but must agree in size.
    MatchResumeState a = fixtures::DistinctState();
    MatchResumeState b = a;
    b.teamScore = 1234;  // as wide as 3321
    b.battingTeam = 4;
    b.innings[3].batsmanStats[10].runs = 9999;
    EXPECT_EQ(FormatResumeFile(a).size(), FormatResumeFile(b).size());
}

class ResumeFileReading : public ::testing::Test {
protected:
    // Stores the text under the bare name and reads it through the library's path. The check for
    // closed files runs on each call, so a reader that gives up early on a damaged file must still
    // close it.
    ReadOutcome Read(const std::string& text, MatchResumeState& state) {
        rig.Put(kHostName, text);
        const ReadOutcome outcome = ReadResumeFile(*rig.files, kFile, state);
        EXPECT_TRUE(rig.AllClosed());
        return outcome;
    }

    /// Reading `text` over a blank snapshot leaves it exactly as it was.
    /// Nothing of `text` is taken but, from a damaged file, the HawkEye paths and the points it held
    /// before the damage, which are compared apart.
    void ExpectNothingTaken(const std::string& text, ReadOutcome expected) {
        MatchResumeState state;
        EXPECT_EQ(Read(text, state), expected);
        ExpectUntouchedButPaths(state);
    }
    // Copies the paths and the points from the state under test into a blank snapshot. Those
    // fields then cannot differ, and the rest must still have its default value. A new field that
    // survives damage would have to be copied here too.
    static void ExpectUntouchedButPaths(const MatchResumeState& state) {
        MatchResumeState unchanged;
        unchanged.hawkEyeStart = state.hawkEyeStart;
        unchanged.hawkEyeEnd = state.hawkEyeEnd;
        unchanged.hawkEyeMarker = state.hawkEyeMarker;
        unchanged.module.powerPlayPoints = state.module.powerPlayPoints;
        fixtures::ExpectSameState(state, unchanged);
    }

    FileRig rig;
};

TEST_F(ResumeFileReading, RoundTripRestoresEveryFieldAfterARestart) {
    const MatchResumeState saved = fixtures::DistinctState();
    // Asserted, because a failed write would make the comparison below meaningless.
    ASSERT_TRUE(match_resume::WriteResumeFile(*rig.files, kFile, saved));
    rig.Restart();
    // A fresh snapshot: whatever matches the saved state afterwards must have come from the file.
    MatchResumeState back;
    EXPECT_EQ(ReadResumeFile(*rig.files, kFile, back), ReadOutcome::kRestored);
    fixtures::ExpectSameState(back, saved);
    EXPECT_TRUE(rig.AllClosed());
}

TEST_F(ResumeFileReading, FlagsReadAsOneForAnyValueButZeroAndBytesKeepTheirLowBits) {
    std::string text = FormatResumeFile(fixtures::DistinctState());
    // Replaces the first match only. The assertion keeps npos away from text.replace, but it
    // returns from the lambda alone, so the test goes on after a failure.
    const auto replace = [&](std::string_view from, std::string_view to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("userleading 0\r\n", "userleading 7\r\n");
    replace("soundon 1\r\n", "soundon -3\r\n");
    replace("soundvol 200\r\n", "soundvol 300\r\n");
    replace("oversbowledinmorning 5\r\n", "oversbowledinmorning 5overs\r\n");
    replace("oversbowledinlunch 4\r\n", "oversbowledinlunch many\r\n");
    MatchResumeState state;
    // Odd numbers are not damage: the words are all in place and the marker is there, so the file
    // still restores.
    ASSERT_EQ(Read(text, state), ReadOutcome::kRestored);
    EXPECT_EQ(state.userLeading, 1);
    EXPECT_EQ(state.matchSoundOn, 1);
    // Only the low eight bits are kept: 300 becomes 44.
    EXPECT_EQ(state.matchSoundVolume, 300 % 256);
    EXPECT_EQ(state.oversInSession[0], 5) << "a leading number is taken as far as it goes";
    EXPECT_EQ(state.oversInSession[1], 0) << "a token that is no number reads as 0";
}

TEST_F(ResumeFileReading, NullMarkerAndMissingFileRestoreNothing) {
    // The null marker means that no match was saved, which is reported apart from a damaged file.
    ExpectNothingTaken("##\r\n", ReadOutcome::kNothingSaved);
    rig.Restart();
    MatchResumeState state;
    // Nothing was stored under this name, so the reader meets a missing file and creates it.
    EXPECT_EQ(ReadResumeFile(*rig.files, "res\\text\\onedaydata.txt", state), ReadOutcome::kNothingSaved);
    EXPECT_EQ(rig.Get("onedaydata.txt"), "##\r\n") << "a missing file is created holding the null marker";
    fixtures::ExpectSameState(state, MatchResumeState{});
}

TEST_F(ResumeFileReading, EmptyTruncatedAndGarbageFilesRestoreNothing) {
    const std::string whole = FormatResumeFile(fixtures::DistinctState());
    // The cut falls after the last HawkEye row, so the paths are complete but the points line and
    // the end marker are gone.
    const std::size_t hawkEyeEnd = whole.find("scorelooppoints");
    // An empty file counts as damaged, unlike a missing one or the null marker. The marker is the
    // text's last character, so dropping one character leaves all the data in place and the file
    // must still be refused.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"empty", ""},
        {"blanks and line ends", "  \r\n\r\n \t "},
        {"cut after the title", "testmatchdata\r\n"},
        {"cut in the middle of a row", whole.substr(0, whole.size() / 2)},
        {"cut after the HawkEye rows", whole.substr(0, hawkEyeEnd)},
        {"cut before the end marker", whole.substr(0, whole.size() - 1)},
        {"a line added in the middle", whole.substr(0, whole.find("targetscore")) + "extra 1\r\n" +
                                           whole.substr(whole.find("targetscore"))},
        {"only the end marker", "@"},
        {"words of another file", "soundon 1\r\n@"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ExpectNothingTaken(text, ReadOutcome::kDamaged);
    }
}

TEST_F(ResumeFileReading, ADamagedFileKeepsTheHawkEyePathsAndPointsReadBeforeTheDamage) {
    const MatchResumeState saved = fixtures::DistinctState();
    const std::string whole = FormatResumeFile(saved);
    MatchResumeState start;
    // Values unlike both the defaults and the saved ones, so a field left alone can be told from
    // one that was read or reset.
    start.hawkEyeStart.fill(Vector3{7, 8, 9});
    start.module.powerPlayPoints = 55;
    {
        SCOPED_TRACE("cut before the end marker");
        MatchResumeState state = start;
        // Only the marker is missing, so the paths and the points have all been read by the time
        // the damage is found. They go to the state at once, while the other values are held back
        // until the file proves whole.
        EXPECT_EQ(Read(whole.substr(0, whole.size() - 1), state), ReadOutcome::kDamaged);
        fixtures::ExpectSameVectors(state.hawkEyeStart, saved.hawkEyeStart, "start");
        fixtures::ExpectSameVectors(state.hawkEyeMarker, saved.hawkEyeMarker, "marker");
        EXPECT_EQ(state.module.powerPlayPoints, saved.module.powerPlayPoints);
        EXPECT_EQ(state.teamScore, start.teamScore) << "the rest is not taken";
    }
    {
        SCOPED_TRACE("cut before the HawkEye rows");
        MatchResumeState state = start;
        // The text stops ahead of the HawkEye rows and the points, so there is nothing to take and
        // the starting values must survive.
        EXPECT_EQ(Read(whole.substr(0, whole.find("hawkeye")), state), ReadOutcome::kDamaged);
        fixtures::ExpectSameVectors(state.hawkEyeStart, start.hawkEyeStart, "start");
        EXPECT_EQ(state.module.powerPlayPoints, 55);
    }
}

TEST_F(ResumeFileReading, RandomBytesNeverRestoreAnythingNorHang) {
    // A fixed seed gives the same rounds on each run, so the round number in the trace is enough
    // to repeat a failure.
    std::mt19937 random(20261229);
    const std::string whole = FormatResumeFile(fixtures::DistinctState());
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + " of seed 20261229");
        std::string text;
        if (round % 2 == 0) {
            // Lengths run from 0 to 3999, so an empty file can come up as well.
            text.resize(random() % 4000);
            for (char& c : text) {
                c = static_cast<char>(random() % 256);
            }
        } else {
            // A real save with a run of its bytes overwritten; the end marker is taken out so that
            // only the layout can tell whether the file reads whole.
            text = whole.substr(0, whole.size() - 1);
            const std::size_t at = random() % text.size();
            // The limit is drawn again on each pass, so the run ends at a random point: at least
            // one byte and at most 40 are overwritten. The minimum keeps it inside the text.
            for (std::size_t i = at; i < std::min(text.size(), at + 1 + random() % 40); ++i) {
                text[i] = static_cast<char>(random() % 256);
            }
        }
        MatchResumeState state;
        const ReadOutcome outcome = Read(text, state);
        // Either answer will do, since both tell the caller that there is no match to resume.
        EXPECT_TRUE(outcome == ReadOutcome::kDamaged || outcome == ReadOutcome::kNothingSaved);
        ExpectUntouchedButPaths(state);
    }
}

TEST_F(ResumeFileReading, AFileNamingSomethingThatDoesNotExistRestoresNothing) {
    const std::string whole = FormatResumeFile(fixtures::DistinctState());
    // Each case changes one value in a file that otherwise reads whole, so the refusal can only
    // come from that value's range. Innings run from 1 to 4, so 0 and 5 both fail;
    // partnershipcount 10 is one past the ten partnership rows counted from 0; fbachievement may
    // be 56 but not 57. The line end before ballsbowled ties the match to the whole word, as
    // totalballsbowled ends the same way.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"currentinning 3\r\n", "currentinning 5\r\n"},
        {"currentinning 3\r\n", "currentinning 0\r\n"},
        {"currentday 4\r\n", "currentday 6\r\n"},
        {"currentsession 2\r\n", "currentsession 4\r\n"},
        {"battingteamid 3\r\n", "battingteamid 14\r\n"},
        {"finalteam2 13\r\n", "finalteam2 255\r\n"},
        {"strikerid 8\r\n", "strikerid 11\r\n"},
        {"nonstrikerid 2\r\n", "nonstrikerid -1\r\n"},
        {"currentbowlerid 7\r\n", "currentbowlerid 10\r\n"},
        {"partnershipcount 6\r\n", "partnershipcount 10\r\n"},
        {"achievementdatacounter 17\r\n", "achievementdatacounter 20\r\n"},
        {"\r\nballsbowled 4\r\n", "\r\nballsbowled 20\r\n"},
        {"stadiumid 5\r\n", "stadiumid 6\r\n"},
        {"diffmode 2\r\n", "diffmode 3\r\n"},
        {"fbachievement 56\r\n", "fbachievement 57\r\n"},
        // The first batting position of innings 1 and the first batsman's dismissal.
        {"playernames\r\ninning1data\r\n1\r\n", "playernames\r\ninning1data\r\n11\r\n"},
        {"1010 -1 1011", "1010 8 1011"},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(std::string(to));
        std::string text = whole;
        const std::size_t at = text.find(from);
        // Stops the test if the fixture no longer holds this text; otherwise replace would be
        // called with npos and throw.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), to);
        ExpectNothingTaken(text, ReadOutcome::kDamaged);
    }
}

TEST_F(ResumeFileReading, AMissingKeywordLineCostsItAndTheNextTheirValuesOnly) {
    const MatchResumeState saved = fixtures::DistinctState();
    std::string text = FormatResumeFile(saved);
    const std::string line = "teamscore 3321\r\n";
    // The reader now expects teamscore but meets numwicketdown, and then compares numwicketdown
    // with that line's number. Each mismatch uses up one token, so two failed keywords consume the
    // two tokens of one line and oversbowled matches again. An added line has the opposite effect:
    // the reader falls behind and the file counts as damaged.
    text.erase(text.find(line), line.size());
    MatchResumeState state;
    // Negative markers, so a keyword that was skipped can be told from one that was read as 0.
    state.teamScore = -5;
    state.numWicketDown = -6;
    ASSERT_EQ(Read(text, state), ReadOutcome::kRestored);
    EXPECT_EQ(state.teamScore, -5);
    EXPECT_EQ(state.numWicketDown, -6) << "its word was compared with the missing keyword";
    EXPECT_EQ(state.oversBowled, saved.oversBowled) << "back in step";
    EXPECT_EQ(state.module.powerPlayPoints, saved.module.powerPlayPoints);
}

TEST_F(ResumeFileReading, AnotherTitleSkipsTheTestHeaderAndReadsTheRest) {
    const MatchResumeState saved = fixtures::DistinctState();
    const std::string whole = FormatResumeFile(saved);
    // A file of a layout without the Test header.
    const std::string text = "onedaydata\r\n" + whole.substr(whole.find("battingteamid"));
    MatchResumeState state;
    // These differ from the saved 3 and from the saved overs, so a header read by mistake would
    // show.
    state.currentInning = 2;
    state.oversInSession = {1, 1, 1};
    ASSERT_EQ(Read(text, state), ReadOutcome::kRestored);
    EXPECT_EQ(state.currentInning, 2) << "the header keeps what the match held";
    EXPECT_EQ(state.oversInSession, (std::array<std::int32_t, 3>{1, 1, 1}));
    // Not set above, so it must still have its default.
    EXPECT_EQ(state.userBattedFirst, 0);
    EXPECT_EQ(state.battingTeam, saved.battingTeam);
    fixtures::ExpectSameInnings(state.innings[2], saved.innings[2], "innings 3");
    EXPECT_EQ(state.module.powerPlayPoints, saved.module.powerPlayPoints);
}

TEST_F(ResumeFileReading, AnythingAfterTheEndMarkerIsIgnored) {
    const MatchResumeState saved = fixtures::DistinctState();
    MatchResumeState state;
    // The extra teamscore line would be valid further up. Reading stops at the marker, so it
    // neither changes the score nor makes the file count as damaged.
    ASSERT_EQ(Read(FormatResumeFile(saved) + "\r\nteamscore 1\r\ngarbage", state), ReadOutcome::kRestored);
    fixtures::ExpectSameState(state, saved);
}

}  // namespace
