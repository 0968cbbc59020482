/*
 * Turns a `MatchResumeState` into the text of a resume file and back, and picks which file a mode
 * uses. One function template, `Layout`, names every word and number in order; `Writer` prints
 * through it and `Reader` parses through it, so the two directions share a single description of
 * the format. Reading goes into a staged copy that replaces the caller's state only when the
 * closing marker, the size of the counters and the table indexes all check out. Otherwise the
 * outcome tells the caller whether nothing was saved, the content was damaged or the file could
 * not be opened.
 */
#include "game/competitions/MatchResumeFile.h"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "commonSrc/core/FileManager.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/KeywordValueFile.h"
#include "game/shell/MatchSaveFiles.h"
#include "game/shell/TeamId.h"

namespace match_resume {

namespace {

// Heads the file in every mode, not only in Tests. If it does not match on reading, the whole
// block of `TestHeader` is skipped.
constexpr std::string_view kTitle = "testmatchdata";
// Used both as headings over rows (`PerInnings`) and as keywords in front of a single number
// (`InningsTotal`). Entry k belongs to `innings[k]`, so "inning1data" goes with index 0.
constexpr std::array<std::string_view, kInningsRecords> kInningsWords{"inning1data", "inning2data",
                                                                      "inning3data", "inning4data"};
constexpr std::int32_t kDays = TestMatchStats::kDays;

/// One saved value, bound to the variable that holds it (borrowed). Any integer or enum width: the
/// value is written as a signed 32-bit number and read back cut to the variable's width.
class Value {
public:
    // The type of the target survives only in the chosen `Get<T>` and `Set<T>`. That lets fields
    // of different widths stand side by side in one row array.
    template <typename T>
    static Value Number(T& target) {
        return Value(&target, &Get<T>, &Set<T>, false);
    }
    /// Read back as 1 for any value but 0.
    template <typename T>
    static Value Flag(T& target) {
        return Value(&target, &Get<T>, &Set<T>, true);
    }

    [[nodiscard]] std::int32_t Read() const { return get_(target_); }
    // A flag is normalised before it is stored: a 7 in the file becomes 1. Plain numbers go
    // through unchanged to the narrowing in `Set`.
    void Store(std::int32_t value) const { set_(target_, flag_ ? (value != 0 ? 1 : 0) : value); }

private:
    using Getter = std::int32_t (*)(const void*);
    using Setter = void (*)(void*, std::int32_t);

    // The cast back to `T` is valid only because `Number` and `Flag` take the pointer and the
    // accessor from the same `T`.
    template <typename T>
    static std::int32_t Get(const void* target) {
        return static_cast<std::int32_t>(*static_cast<const T*>(target));
    }
    template <typename T>
    static void Set(void* target, std::int32_t value) {
        // Narrowing keeps the low bits, as the files have always been read.
        *static_cast<T*>(target) = static_cast<T>(value);
    }

    // Private, so that a target can be paired only with accessors of its own type. A mismatched
    // pair would read or write the wrong number of bytes.
    Value(void* target, Getter get, Setter set, bool flag)
        : target_(target), get_(get), set_(set), flag_(flag) {}

    void* target_ = nullptr;
    Getter get_ = nullptr;
    Setter set_ = nullptr;
    bool flag_ = false;
};

// Binds each element of a table, in index order, to make one row. `Value` has no default
// constructor, so the array has to be built complete from an index pack instead of being filled in
// a loop. The result points into `values`, which must outlive it.
template <typename T, std::size_t N>
std::array<Value, N> Numbers(std::array<T, N>& values) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Value, N>{Value::Number(values[I])...};
    }
    (std::make_index_sequence<N>{});
}

// The same as `Numbers`, but each element is read back as 0 or 1.
template <typename T, std::size_t N>
std::array<Value, N> Flags(std::array<T, N>& values) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Value, N>{Value::Flag(values[I])...};
    }
    (std::make_index_sequence<N>{});
}

/// Prints the layout.
class Writer {
public:
    explicit Writer(std::string& text) : text_(text) {}

    // Runs the body unconditionally, while `Reader::Section` runs it only on a match. Code inside
    // a body must therefore do nothing but visit values.
    template <typename Body>
    void Section(std::string_view word, Body body) {
        Line(word);
        body();
    }
    // One line holds the word, a space and the number, for example "currentinning 2".
    void Keyword(std::string_view word, Value value) {
        text_ += word;
        text_ += ' ';
        text_ += std::to_string(value.Read());
        text_ += keyword_file::kLineEnd;
    }
    // Spaces go between the numbers only, so a row of three prints as "4 0 12" with no trailing
    // space.
    void Row(std::span<const Value> values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) {
                text_ += ' ';
            }
            text_ += std::to_string(values[i].Read());
        }
        text_ += keyword_file::kLineEnd;
    }
    // Printing makes no difference between positions and counters. The separate name exists
    // because `Reader` checks the size of the one and not of the other.
    void Positions(std::span<const Value> values) { Row(values); }

private:
    void Line(std::string_view word) {
        text_ += word;
        text_ += keyword_file::kLineEnd;
    }
    std::string& text_;
};

/// Whether a counter's value is one a match can reach: the counters are added to ball by ball, and
/// one near the limit of its width would overflow.
constexpr bool IsCounted(std::int32_t value) {
    // The bound is inclusive and far below the 32-bit limit of 2,147,483,647, which leaves room
    // for about two thousand million more. Negative numbers pass too, as they must for the -1 that
    // `currentbowlerid` and `newbatsmanid` may hold.
    constexpr std::int32_t kMostCounted = 100'000'000;
    return value <= kMostCounted && value >= -kMostCounted;
}

/// Reads the layout positionally: each word or keyword takes one token, and what it heads is read
/// only when the token matches.
class Reader {
public:
    explicit Reader(KeywordReader& tokens) : tokens_(tokens) {}

    // The token is used up even when it does not match. The body's own tokens then stay in the
    // stream and are met by whatever the layout asks for next.
    template <typename Body>
    void Section(std::string_view word, Body body) {
        if (tokens_.Next() == word) {
            body();
        }
    }
    // On a mismatch the value keeps what it held and the number is not consumed, so later lookups
    // run out of step. With "freehit 0" garbled to "xx 0", "fbachievement" is compared with "0",
    // "fieldinghudcounter" with "fbachievement", and so on. The closing marker is finally compared
    // with "achievementshit", and the file counts as damaged.
    void Keyword(std::string_view word, Value value) {
        if (tokens_.Next() == word) {
            value.Store(Counted(tokens_.NextNumber()));
        }
    }
    // Takes exactly as many numbers as there are values and pays no heed to line ends, so a row's
    // length is part of the format.
    void Row(std::span<const Value> values) {
        for (const Value& value : values) {
            value.Store(Counted(tokens_.NextNumber()));
        }
    }
    /// HawkEye positions: any 16.16 number.
    void Positions(std::span<const Value> values) {
        for (const Value& value : values) {
            // Bypasses `Counted`: in 16.16 the limit of 100,000,000 is only about 1526 units, so a
            // larger coordinate would condemn the file.
            value.Store(tokens_.NextNumber());
        }
    }

    /// Whether a number was larger than any match can count: the counters are added to ball by ball,
    /// and one near the limit of its width would overflow.
    [[nodiscard]] bool OutOfRange() const { return outOfRange_; }

private:
    // Judges the full 32-bit number, before `Set` narrows it. 100,000,001 cut to eight bits is 1
    // and would look harmless to `IndexesInRange`. One bad number marks the whole read, and
    // reading goes on so that the tokens stay in step.
    std::int32_t Counted(std::int32_t value) {
        outOfRange_ = outOfRange_ || !IsCounted(value);
        return value;
    }

    KeywordReader& tokens_;
    bool outOfRange_ = false;
};

// Words are compared letter for letter, so spellings such as "remaningover" are part of the
// format. Changing a word, or adding, dropping or moving a line, makes files already saved read
// differently.
template <typename Visitor>
void TestHeader(Visitor& v, MatchResumeState& s) {
    v.Keyword("currentinning", Value::Number(s.currentInning));
    v.Keyword("currentover", Value::Number(s.currentOver));
    v.Keyword("currentsession", Value::Number(s.currentSession));
    v.Keyword("remaningover", Value::Number(s.remainingOversToday));
    v.Keyword("currentday", Value::Number(s.currentDay));
    v.Keyword("user1stinningover", Value::Flag(s.user1stInningOver));
    v.Keyword("user2ndinningover", Value::Flag(s.user2ndInningOver));
    v.Keyword("opp1stinningover", Value::Flag(s.opp1stInningOver));
    v.Keyword("opp2ndinningover", Value::Flag(s.opp2ndInningOver));
    v.Keyword("user1stinningstarts", Value::Flag(s.user1stInningStarts));
    v.Keyword("user2ndinningstarts", Value::Flag(s.user2ndInningStarts));
    v.Keyword("opp1stinningstarts", Value::Flag(s.opp1stInningStarts));
    v.Keyword("opp2ndinningstarts", Value::Flag(s.opp2ndInningStarts));
    v.Keyword("usertookbattingfirst", Value::Flag(s.userBattedFirst));
    v.Keyword("userleading", Value::Flag(s.userLeading));
    v.Keyword("usertrailing", Value::Flag(s.userTrailing));
    v.Keyword("oppleading", Value::Flag(s.oppLeading));
    v.Keyword("opptrailing", Value::Flag(s.oppTrailing));
    v.Keyword("oversbowledinmorning", Value::Number(s.oversInSession[0]));
    v.Keyword("oversbowledinlunch", Value::Number(s.oversInSession[1]));
    v.Keyword("oversbowledintea", Value::Number(s.oversInSession[2]));
    v.Keyword("passnplaymode", Value::Number(s.passAndPlay));
}

/// `rows(record)` for each innings record, each under its innings word, the whole under `word`.
template <typename Visitor, typename Rows>
void PerInnings(Visitor& v, MatchResumeState& s, std::string_view word, Rows rows) {
    // On reading, a wrong outer word skips all four innings; a wrong innings word skips only that
    // innings' rows.
    v.Section(word, [&] {
        for (std::size_t k = 0; k < kInningsRecords; ++k) {
            v.Section(kInningsWords[k], [&] { rows(s.innings[k]); });
        }
    });
}

/// One keyword line per innings record, "inning1data" to "inning4data", under `word`.
template <typename Visitor, typename Field>
void InningsTotal(Visitor& v, MatchResumeState& s, std::string_view word, Field field) {
    // `field` returns a `Value` bound to the record, not a copy of the number, so the same lambda
    // serves printing and reading.
    v.Section(word, [&] {
        for (std::size_t k = 0; k < kInningsRecords; ++k) {
            v.Keyword(kInningsWords[k], field(s.innings[k]));
        }
    });
}

// The rows carry no column names: a number is known by its position alone. The order inside each
// row array is thus as fixed as the order of the sections.
template <typename Visitor>
void Scorecard(Visitor& v, MatchResumeState& s) {
    PerInnings(v, s, "batsmanstats", [&](InningData& innings) {
        for (BatsmanStats& b : innings.batsmanStats) {
            // Twelve numbers, then nine milestone flags. The array is rebuilt for each batsman
            // because its values point at that batsman's fields.
            const std::array<Value, 21> row{Value::Number(b.runs),
                                            Value::Number(b.balls),
                                            Value::Number(b.noBallSixes),
                                            Value::Number(b.sixes),
                                            Value::Number(b.noBallFours),
                                            Value::Number(b.fours),
                                            Value::Number(b.threes),
                                            Value::Number(b.twos),
                                            Value::Number(b.singles),
                                            Value::Number(b.dots),
                                            Value::Number(b.howOut),
                                            Value::Number(b.strikeRate),
                                            Value::Flag(b.milestoneFlags[0]),
                                            Value::Flag(b.milestoneFlags[1]),
                                            Value::Flag(b.milestoneFlags[2]),
                                            Value::Flag(b.milestoneFlags[3]),
                                            Value::Flag(b.milestoneFlags[4]),
                                            Value::Flag(b.milestoneFlags[5]),
                                            Value::Flag(b.milestoneFlags[6]),
                                            Value::Flag(b.milestoneFlags[7]),
                                            Value::Flag(b.milestoneFlags[8])};
            v.Row(row);
        }
    });
    PerInnings(v, s, "bowlerstats", [&](InningData& innings) {
        for (BowlerStats& b : innings.bowlerStats) {
            const std::array<Value, 6> row{Value::Number(b.extras),  Value::Number(b.maidens),
                                           Value::Number(b.overs),   Value::Number(b.runsConceded),
                                           Value::Number(b.wickets), Value::Number(b.ballsThisOver)};
            v.Row(row);
        }
    });
    PerInnings(v, s, "partnershipstats", [&](InningData& innings) {
        for (PartnershipStats& p : innings.partnershipStats) {
            // The reserved fields are saved as well, which keeps their places in the row. The two
            // batsmen are checked later as batting slots.
            const std::array<Value, 6> row{Value::Number(p.balls),     Value::Number(p.batsman1),
                                           Value::Number(p.reserved1), Value::Number(p.batsman2),
                                           Value::Number(p.reserved2), Value::Number(p.runs)};
            v.Row(row);
        }
    });
    PerInnings(v, s, "fallofwickets", [&](InningData& innings) { v.Row(Numbers(innings.fallOfWickets)); });

    // Each innings record has its own count here. `CurrentInnings` writes another "ballsbowled"
    // for the innings in play; only the place in the file tells them apart.
    InningsTotal(v, s, "ballsbowled", [](InningData& i) { return Value::Number(i.ballsThisOver); });
    InningsTotal(v, s, "extras", [](InningData& i) { return Value::Number(i.extras); });
    InningsTotal(v, s, "totalRuns", [](InningData& i) { return Value::Number(i.totalRuns); });
    InningsTotal(v, s, "wicketsDown", [](InningData& i) { return Value::Number(i.wicketsDown); });
    InningsTotal(v, s, "oversPlayed", [](InningData& i) { return Value::Number(i.oversPlayed); });
    InningsTotal(v, s, "totalBallsBowled", [](InningData& i) { return Value::Number(i.totalBallsBowled); });
    InningsTotal(v, s, "declared", [](InningData& i) { return Value::Flag(i.declared); });

    // Despite the heading these are numbers, one to a line: the positions in the batting order.
    // The names themselves are not in the file and are looked up from the rosters after a restore.
    PerInnings(v, s, "playernames", [&](InningData& innings) {
        for (std::uint8_t& position : innings.battingOrder) {
            const std::array<Value, 1> row{Value::Number(position)};
            v.Row(row);
        }
    });
}

template <typename Visitor>
void CurrentInnings(Visitor& v, MatchResumeState& s) {
    v.Section("runtracking", [&] { v.Row(Numbers(s.runTracking)); });
    v.Keyword("targetscore", Value::Number(s.targetScore));
    v.Keyword("teamscore", Value::Number(s.teamScore));
    v.Keyword("numwicketdown", Value::Number(s.numWicketDown));
    v.Keyword("oversbowled", Value::Number(s.oversBowled));
    v.Keyword("ballsbowled", Value::Number(s.ballsBowled));
    v.Keyword("partnershipcount", Value::Number(s.partnershipCount));
    v.Keyword("partnershipdisplaycounter", Value::Number(s.partnershipDisplayCounter));
    v.Keyword("inningsover", Value::Flag(s.inningsOver));
    v.Keyword("newbatsmanid", Value::Number(s.newBatsmanId));
    v.Keyword("isuserbowling", Value::Flag(s.isUserBowling));
    v.Keyword("allout", Value::Flag(s.allOut));
    v.Section("achievementball", [&] { v.Row(Numbers(s.achievementBall)); });
    v.Keyword("achievementdatacounter", Value::Number(s.achievementDataCounter));
}

// Not all that is read here reaches the resumed match: `Apply` leaves out the achievements
// setting, the free hit and the field preset. Their lines must stay all the same, to keep the
// tokens in step.
template <typename Visitor>
void SetUp(Visitor& v, MatchResumeState& s) {
    v.Keyword("numovers", Value::Number(s.overs));
    v.Keyword("diffmode", Value::Number(s.difficulty));
    v.Keyword("stadiumid", Value::Number(s.stadium));
    v.Keyword("currentbowlerid", Value::Number(s.currentBowler));
    v.Keyword("strikerid", Value::Number(s.striker));
    v.Keyword("nonstrikerid", Value::Number(s.nonStriker));
    v.Keyword("totalballsbowled", Value::Number(s.totalBallsBowled));
    v.Keyword("achievementon", Value::Number(s.achievementsOn));
    v.Keyword("soundon", Value::Flag(s.matchSoundOn));
    v.Keyword("soundvol", Value::Number(s.matchSoundVolume));
    v.Keyword("freehit", Value::Number(s.module.freeHitPending));
    v.Keyword("fbachievement", Value::Number(s.module.lastAchievementId));
    v.Keyword("fieldinghudcounter", Value::Number(s.module.fieldPresetIndex));
    v.Section("achievementshit", [&] { v.Row(Flags(s.module.achievementAvailable)); });
}

// One line of x, y and z for each slot, all slots included whether or not a ball was recorded in
// them.
template <typename Visitor>
void HawkEyePaths(Visitor& v, std::string_view word, std::array<Vector3, kHawkEyeSlots>& positions) {
    v.Section(word, [&] {
        for (Vector3& p : positions) {
            const std::array<Value, 3> row{Value::Number(p.x), Value::Number(p.y), Value::Number(p.z)};
            v.Positions(row);
        }
    });
}

/// The whole file but its closing "@", in the order written and read.
template <typename Visitor>
void Layout(Visitor& v, MatchResumeState& s) {
    v.Section(kTitle, [&] { TestHeader(v, s); });
    v.Keyword("battingteamid", Value::Number(s.battingTeam));
    v.Keyword("bowlingteamid", Value::Number(s.bowlingTeam));
    // The header's own fielding flag. The same keyword returns in `CurrentInnings` for
    // `isUserBowling`, and the two are stored separately.
    v.Keyword("isuserbowling", Value::Flag(s.headerUserBowling));
    v.Keyword("semifinalteam1", Value::Number(s.semiFinalTeams[0]));
    v.Keyword("semifinalteam2", Value::Number(s.semiFinalTeams[1]));
    v.Keyword("semifinalteam3", Value::Number(s.semiFinalTeams[2]));
    v.Keyword("semifinalteam4", Value::Number(s.semiFinalTeams[3]));
    v.Keyword("finalteam1", Value::Number(s.finalTeams[0]));
    v.Keyword("finalteam2", Value::Number(s.finalTeams[1]));
    Scorecard(v, s);
    CurrentInnings(v, s);
    SetUp(v, s);
    v.Section("hawkeye", [&] {
        HawkEyePaths(v, "hwkstartpos", s.hawkEyeStart);
        HawkEyePaths(v, "hwkendpos", s.hawkEyeEnd);
        HawkEyePaths(v, "hwkmarkerpos", s.hawkEyeMarker);
    });
    v.Keyword("scorelooppoints", Value::Number(s.module.powerPlayPoints));
}

// Both ends are included.
constexpr bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

// Signed, so that it can be compared with fields that may hold -1. A table of 12 entries gives 11.
constexpr std::int32_t LastIndex(std::size_t size) { return static_cast<std::int32_t>(size) - 1; }

/// Whether every number that the match uses to index a table, or to pick an innings, a day or a
/// session, names one that exists.
bool IndexesInRange(const MatchResumeState& s) {
    constexpr std::int32_t kLastSlot = LastIndex(kBattingSlots);
    // Innings, sessions and days count from 1, unlike the slots below: a stored 0 is refused
    // although it would be a valid array index.
    const bool clock = InRange(s.currentInning, 1, static_cast<std::int32_t>(kInningsRecords)) &&
                       InRange(s.currentSession, 1, kSessionsPerDay) && InRange(s.currentDay, 1, kDays);
    // The knock-out teams are checked in every mode, not only in the cup, so a state saved outside
    // it must hold valid team ids there too.
    bool teams = IsTeamId(s.battingTeam) && IsTeamId(s.bowlingTeam);
    for (const std::uint8_t team : s.semiFinalTeams) {
        teams = teams && IsTeamId(team);
    }
    for (const std::uint8_t team : s.finalTeams) {
        teams = teams && IsTeamId(team);
    }
    bool records = true;
    for (const InningData& innings : s.innings) {
        // The positions are unsigned, so only the upper bound needs a test.
        for (const std::uint8_t position : innings.battingOrder) {
            records = records && position < kBattingSlots;
        }
        for (const BatsmanStats& batsman : innings.batsmanStats) {
            records = records && (batsman.howOut == OutType::kNone || IsDismissal(batsman.howOut));
        }
        for (const PartnershipStats& partnership : innings.partnershipStats) {
            records = records && InRange(partnership.batsman1, 0, kLastSlot) &&
                      InRange(partnership.batsman2, 0, kLastSlot);
        }
    }
    // `newBatsmanId` may be -1, as may `currentBowler` below. The striker and the non-striker must
    // be real slots.
    const bool innings = InRange(s.ballsBowled, 0, LastIndex(kRecentBalls)) &&
                         InRange(s.partnershipCount, 0, LastIndex(kPartnerships)) &&
                         InRange(s.newBatsmanId, -1, kLastSlot) && s.achievementDataCounter < kRecentBalls;
    const bool players = InRange(s.currentBowler, -1, LastIndex(kBowlersPerSide)) &&
                         InRange(s.striker, 0, kLastSlot) && InRange(s.nonStriker, 0, kLastSlot);
    // The last achievement may equal the number of flags, where the other limits stop one short:
    // with 10 flags, 0 to 10 would pass.
    const bool setUp = InRange(s.difficulty, kDifficultyEasy, kDifficultyHard) &&
                       InRange(s.stadium, 0, LastIndex(kVenues)) &&
                       InRange(s.module.lastAchievementId, 0, static_cast<std::int32_t>(kAchievementFlags));
    return clock && teams && records && innings && players && setUp;
}

// When the file does not open, writes an empty-save file under that name and tries once more. A
// mode that has never been saved therefore reads as `kNothingSaved` instead of `kUnreadable`. The
// result of the write is not looked at, since the second `Open` shows whether it worked.
FileHandle OpenForReading(FileManager& files, std::string_view name) {
    FileHandle handle = files.Open(name, kOpenRead);
    if (handle != kNoFile) {
        return handle;
    }
    WriteWholeFile(files, name, keyword_file::kNullFile);
    return files.Open(name, kOpenRead);
}

}  // namespace

// The first flag set in this order wins, so the order matters if more than one is set. `testMatch`
// is no mode of its own: it only picks between two files for quick matches and pass-and-play. With
// `quickMatch` and `testMatch` both set the answer is `kTestMatch`; with `testMatch` alone it is
// none. The cup's file comes from the caller and is returned as a view, so its text must outlive
// the result.
std::optional<std::string_view> ModeFileFor(const ICommonModuleDataBase& data, std::string_view cupFile) {
    const bool test = data.testMatch != 0;
    if (data.quickMatch != 0) {
        return test ? save_file::kTestMatch : save_file::kQuickOneDay;
    }
    if (data.testSeriesMode != 0) {
        return save_file::kSeriesMatch;
    }
    if (data.passAndPlay != 0) {
        return test ? save_file::kPassAndPlay : save_file::kOneDayPassAndPlay;
    }
    if (data.oneDayMode != 0) {
        return save_file::kOneDay;
    }
    if (data.twenty20Mode != 0) {
        return save_file::kTwenty20;
    }
    if (data.powerPlayMode != 0) {
        return save_file::kPowerPlay;
    }
    if (data.cupMode != 0) {
        return cupFile;
    }
    return std::nullopt;
}

std::optional<std::string_view> ResumeFileFor(const ICommonModuleDataBase& data) {
    return ModeFileFor(data, save_file::kTournament);
}

// The start of a fresh first innings, with the user batting: 9 overs a day in a Test, otherwise an
// innings of 3 overs. Fields not set here keep the defaults of `MatchResumeState`.
MatchResumeState FallbackState(bool test) {
    constexpr std::uint8_t kOvers = 3;
    constexpr std::uint8_t kTestOversPerDay = 9;
    MatchResumeState state;
    for (InningData& innings : state.innings) {
        innings.ResetAllInningData();
    }
    state.currentInning = 1;
    state.currentOver = 0;
    state.currentSession = 1;
    state.currentDay = 1;
    state.overs = test ? kTestOversPerDay : kOvers;
    // Must follow the line above, because it copies the overs just chosen: no over of the day has
    // been bowled yet.
    state.remainingOversToday = state.overs;
    state.user1stInningStarts = 1;
    state.userBattedFirst = 1;
    state.battingTeam = kTeamIndia;
    state.bowlingTeam = kTeamPakistan;
    state.nonStriker = 1;
    state.targetScore = kNoTarget;
    return state;
}

std::string FormatResumeFile(const MatchResumeState& state) {
    // The visitor binds to the fields it reads as well as writes; printing changes nothing.
    MatchResumeState copy = state;
    std::string text;
    constexpr std::size_t kTypicalLength = 12000;
    // Only spares reallocations; a longer text still fits.
    text.reserve(kTypicalLength);
    Writer writer(text);
    Layout(writer, copy);
    text += keyword_file::kEndMarker;
    return text;
}

// Reads from an open handle and leaves closing it to the caller. On `kNothingSaved` the state is
// untouched.
ReadOutcome ParseResumeFile(FileManager& files, FileHandle handle, MatchResumeState& state) {
    KeywordReader tokens(files, handle);
    // Peeks instead of taking the token, because `Layout` still has to find the title as its first
    // word.
    const std::string& first = tokens.Peek();
    if (first == keyword_file::kNullMarker) {
        return ReadOutcome::kNothingSaved;
    }
    // A file without any token is damaged, not empty: an emptied file holds the null marker.
    if (first.empty()) {
        return ReadOutcome::kDamaged;
    }
    // Starts from the caller's values, so whatever the reader skips keeps them, and a failed read
    // cannot leave a half-filled scorecard in `state`.
    MatchResumeState staged = state;
    Reader reader(tokens);
    Layout(reader, staged);
    // The marker shows that the tokens stayed in step to the end, `OutOfRange` that no counter was
    // too large, and `IndexesInRange` that the match can index its tables with the result. Failing
    // one is enough to refuse the scorecard.
    if (tokens.Next() != keyword_file::kEndMarker || reader.OutOfRange() || !IndexesInRange(staged)) {
        // The HawkEye paths and the points are taken up as they are read: what came before the
        // damage stays, over the paths the caller started from.
        state.hawkEyeStart = staged.hawkEyeStart;
        state.hawkEyeEnd = staged.hawkEyeEnd;
        state.hawkEyeMarker = staged.hawkEyeMarker;
        // The points are counted on during play, so an oversized number is dropped and the
        // caller's points stay. Positions have no such limit and are taken as they are.
        if (IsCounted(staged.module.powerPlayPoints)) {
            state.module.powerPlayPoints = staged.module.powerPlayPoints;
        }
        return ReadOutcome::kDamaged;
    }
    state = staged;
    return ReadOutcome::kRestored;
}

// Once the file is open, the handle is closed whatever the outcome, which is why it is held in a
// variable first. `kUnreadable` comes only from here and leaves `state` as it was.
ReadOutcome ReadResumeFile(FileManager& files, std::string_view name, MatchResumeState& state) {
    const FileHandle handle = OpenForReading(files, name);
    if (handle == kNoFile) {
        return ReadOutcome::kUnreadable;
    }
    const ReadOutcome outcome = ParseResumeFile(files, handle, state);
    files.Close(handle);
    return outcome;
}

// The whole text is built in memory before the file is touched.
bool WriteResumeFile(FileManager& files, std::string_view name, const MatchResumeState& state) {
    return WriteWholeFile(files, name, FormatResumeFile(state));
}

// The file is overwritten with the null content, not deleted, so the next read finds the marker
// and reports `kNothingSaved`.
bool ResetResumeFile(FileManager& files, std::string_view name) {
    return WriteWholeFile(files, name, keyword_file::kNullFile);
}

}  // namespace match_resume
