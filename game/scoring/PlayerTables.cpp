/*
 * Holds the team, venue and player names and the handedness, rating and skin tone of each player.
 * A constant template keeps these properties in roster order, and a live table, shared by the
 * whole program, starts as its copy. RebuildPlayerProperties resets the live table and then
 * rearranges one side into its batting order, so for that side an index means a batting slot and
 * no longer a roster position. IsLeftHanded reads the live table and therefore depends on the last
 * reset or rebuild.
 */
#include "game/scoring/PlayerTables.h"

#include <string_view>

#include "game/shell/LoadingManager.h"
#include "game/shell/assets/PlayerFigures.h"

namespace {

// Handedness (1 right, 0 left) and batting rating of each roster position, by team.
constexpr std::array<std::array<std::uint8_t, kBattingSlots>, kTableTeams> kRightHanded{{
    {1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0},
    {0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0},
    {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0},
    {0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1},
    {1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1},
    {0, 1, 0, 0, 1, 1, 1, 0, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1},
    {0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1},
    {1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1},
    {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1},
}};

// Ratings go by roster position. A list that is too short would still compile and leave ratings of
// 0 at its end.
constexpr std::array<std::uint8_t, kBattingSlots> kAustraliaRatings{30, 30, 25, 25, 20, 20,
                                                                    20, 10, 10, 10, 10};
constexpr std::array<std::uint8_t, kBattingSlots> kEnglandRatings{30, 20, 25, 25, 25, 20, 20, 10, 10, 10, 10};
constexpr std::array<std::uint8_t, kBattingSlots> kCommonRatings{30, 30, 20, 20, 25, 20, 20, 10, 10, 10, 10};

// These two indexes pick a side's own ratings in MakeTemplate and must match the positions of the
// names in `TeamNameTable`.
constexpr std::size_t kAustralia = 0;
constexpr std::size_t kEngland = 3;

// A side's skin tone is the tone of the figure its captain takes to the toss.
std::uint8_t SideSkinTone(std::size_t team) {
    // Held as a string_view so that the comparison below is by text and not by address. The index
    // of the matching figure is itself the tone; a figure found nowhere in the list gives the fair
    // tone.
    const std::string_view tossFigure = TossBowlerModelFor(static_cast<std::int32_t>(team));
    for (std::size_t tone = 0; tone < player_figures::kBowler.size(); ++tone) {
        if (tossFigure == player_figures::kBowler[tone].model) {
            return static_cast<std::uint8_t>(tone);
        }
    }
    return player_figures::kToneFair;
}

PlayerPropertyTable MakeTemplate() {
    PlayerPropertyTable table{};
    for (std::size_t team = 0; team < kTableTeams; ++team) {
        const auto& ratings = team == kAustralia ? kAustraliaRatings
                              : team == kEngland ? kEnglandRatings
                                                 : kCommonRatings;
        for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
            table[team][slot][kHandednessByte] = kRightHanded[team][slot];
            table[team][slot][kRatingByte] = ratings[slot];
            // The whole side gets one tone, which is why RebuildPlayerProperties need not move
            // this byte when it reorders the players.
            table[team][slot][kSkinToneByte] = SideSkinTone(team);
        }
    }
    return table;
}

// The wicket-keeper's roster position in every side, and the roster positions of the ten bowlers by
// bowler index.
constexpr std::array<std::size_t, kBowlersPerSide> kBowlerRoster{10, 9, 8, 7, 5, 4, 3, 2, 1, 0};

// The table is built on the first call, so it exists even for a caller that runs during static
// initialisation. Later calls return the same object.
PlayerPropertyTable& LiveProperties() {
    static PlayerPropertyTable table = MakeTemplate();
    return table;
}

}  // namespace

// The team index is common to this table, the roster names, the handedness rows and the live
// properties, so adding or moving a team means changing all of them together.
const std::array<const char*, kTableTeams> TeamNameTable{
    "AUSTRALIA",  "BANGLADESH",  "CANADA",   "ENGLAND",      "INDIA",     "IRELAND",     "KENYA",
    "NETHERLAND", "NEW ZEALAND", "PAKISTAN", "SOUTH AFRICA", "SRI LANKA", "WEST INDIES", "ZIMBABWE"};

const std::array<const char*, kVenues> VenueNameTable{"NEW DELHI", "KANDY",   "AHMEDABAD",
                                                      "DHAKA",     "KOLKATA", "CHITTAGONG"};

// The sides are made up for the game; each keeps its wicket-keeper at roster position 6.
const std::array<std::array<const char*, kBattingSlots>, kTableTeams> RosterNameTable{{
    {"D.HARLOW(C)", "J.BRENNAN", "M.CASSIDY", "T.ELDRIDGE", "S.FAIRLEY", "R.GOSSARD", "L.HOLT(W)",
     "P.KINNEAR", "B.LOWRY", "C.MADDERN", "N.ORWELL"},
    {"R.AHSAN(C)", "T.BASHIR", "N.CHOWDURY", "F.DEWAN", "K.EMRUL", "S.FARHAD", "M.GAFFAR(W)", "A.HOSNE",
     "J.IMTIAZ", "R.JAHID", "S.KAWSAR"},
    {"A.BRANDT(C)", "K.DUVAL", "P.FRASER", "G.HALL", "M.IYER", "R.JAMAL", "T.KLEIN(W)", "S.LAROCHE",
     "D.MORIN", "V.NAIR", "O.PRICE"},
    {"G.ASHCROFT(C)", "H.BELLAMY", "R.CARRICK", "T.DUNMORE", "J.ELLWOOD", "M.FENWICK", "S.GRANGER(W)",
     "P.HAYWARD", "O.INGRAM", "W.JEWELL", "C.KEMBLE"},
    {"R.ARORA(C)", "V.BHASKAR", "S.CHAUHAN", "A.DEVAN", "K.GOKHALE", "M.HEGDE", "P.IYENGAR(W)", "N.JOSHI",
     "T.KAMATH", "D.LAHIRI", "H.MENON"},
    {"C.AHERN(C)", "D.BRADY", "E.CONWAY", "F.DOYLE", "G.EGAN", "H.FLYNN", "K.GALVIN(W)", "L.HEALY", "M.KEANE",
     "N.LYNCH", "P.MOLONEY"},
    {"J.AMOLO(C)", "K.BARASA", "M.CHEGE", "N.DIDA", "O.EKWAM", "P.GITAU", "Q.KAMAU(W)", "R.MAINA",
     "S.NJOROGE", "T.OUMA", "W.RONO"},
    {"B.AALDERS(C)", "C.BOSMAN", "D.DEKKER", "E.HOEK", "F.JANSEN", "G.KUIPER", "H.MEIJER(W)", "J.POST",
     "K.ROOS", "L.SMIT", "M.VISSER"},
    {"A.ASHBY(C)", "B.BRAMLEY", "C.COLLIN", "D.DONNELLY", "E.EVERETT", "F.FORBES", "G.GILBERTSON(W)",
     "H.HARRIS", "I.IRWIN", "J.JELLICOE", "K.KIRKWOOD"},
    {"A.ABBASI(C)", "B.BURHAN", "C.CHAUDHRY", "D.DURRANI", "F.FAROOQ", "G.GHAURI", "H.HAMDANI(W)",
     "I.IRFANULLAH", "J.JAVED", "K.KHALID", "M.MALIK"},
    {"A.BASSON(C)", "B.COETZEE", "C.DU PLOOY", "D.ERASMUS", "E.FOURIE", "F.GROBLER", "G.HUGO(W)", "H.JOUBERT",
     "I.KRUGER", "J.LOMBARD", "K.MOSTERT"},
    {"A.ARUNA(C)", "B.BANDARA", "C.DISSA", "D.EKANAYAKE", "E.FONSEKA", "F.GUNASENA", "G.HETTI(W)",
     "H.JAYANTHA", "I.KARUNA", "J.LIYANAGE", "K.MEEGAMA"},
    {"A.ALLEYNE(C)", "B.BAPTISTE", "C.CRANSTON", "D.DRAKES", "E.EDWARDS", "F.FOSTER", "G.GREAVES(W)",
     "H.HOLWELL", "I.ISAAC", "J.JOSIAH", "K.KELSICK"},
    {"A.CHIBANDA(C)", "B.DUBE", "C.GUMBO", "D.HOVE", "E.MADAMBA", "F.MOYO", "G.NCUBE(W)", "H.SITHOLE",
     "I.TSHUMA", "J.ZHOU", "K.MUTASA"},
}};

// Derived from the roster so that the two name tables cannot disagree. Bowler index 3 is roster
// position 7 and index 4 is position 5: the wicket-keeper at position 6 is skipped and has no
// bowler index.
const std::array<std::array<const char*, kBowlersPerSide>, kTableTeams> BowlerNameTable = [] {
    std::array<std::array<const char*, kBowlersPerSide>, kTableTeams> table{};
    for (std::size_t team = 0; team < kTableTeams; ++team) {
        for (std::size_t bowler = 0; bowler < kBowlersPerSide; ++bowler) {
            table[team][bowler] = RosterNameTable[team][kBowlerRoster[bowler]];
        }
    }
    return table;
}();

// MakeTemplate is not constexpr, so this may be filled only during static initialisation;
// ResetPlayerProperties must not run before that, as it copies from here.
const PlayerPropertyTable PlayerPropertiesTemplate = MakeTemplate();

PlayerPropertyTable& PlayerProperties() { return LiveProperties(); }

// Overwrites the contents and not the object, so references obtained from PlayerProperties stay
// valid but see the new values.
void ResetPlayerProperties() { LiveProperties() = PlayerPropertiesTemplate; }

// `battingOrder` gives the roster position of the player in each batting slot. An unknown team
// returns before the reset and leaves the table as it was.
void RebuildPlayerProperties(std::int32_t team, const std::array<std::uint8_t, kBattingSlots>& battingOrder) {
    if (team < 0 || static_cast<std::size_t>(team) >= kTableTeams) {
        return;
    }
    // Resets every team, so the order of the side that batted before is undone as well.
    ResetPlayerProperties();
    const auto side = static_cast<std::size_t>(team);
    for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
        const std::size_t player = battingOrder[slot];
        // An entry that names no roster position leaves its slot with the template's values for
        // that same position.
        if (player >= kBattingSlots) {
            continue;
        }
        for (const std::size_t byte : {kHandednessByte, kRatingByte}) {
            // Reading from the template keeps a swap correct. If team 0's order starts 1, 0, slot
            // 0 takes handedness 0 and slot 1 takes 1; copying within the live table would give
            // slot 1 the 0 just written to slot 0.
            LiveProperties()[side][slot][byte] = PlayerPropertiesTemplate[side][player][byte];
        }
    }
}

bool IsLeftHanded(std::int32_t team, std::int32_t slot) {
    if (team < 0 || static_cast<std::size_t>(team) >= kTableTeams || slot < 0 ||
        static_cast<std::size_t>(slot) >= kBattingSlots) {
        // A team or slot out of range counts as right-handed.
        return false;
    }
    return PlayerProperties()[static_cast<std::size_t>(team)][static_cast<std::size_t>(slot)]
                             [kHandednessByte] == 0;
}
