// The players' kit textures: each team's batting kit ("batsman_dress_qv_<team>.png") and fielding
// kit ("bowler_dress_qv_<team>.png") in its country's colours, and the Test whites with a sweater
// trimmed in one of two sides' colours. Every kit is painted to the one plan of KitLayout.h.

#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/GameArchives.h"
#include "content/art/PictureEntry.h"
#include "content/models/KitLayout.h"
#include "content/models/KitPainter.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/CharacterFiles.h"

namespace {

/// A team's colours; the batting and the fielding kit are made from them.
struct TeamColours {
    int team{};
    Colour shirt;
    Colour accent;
    Colour trim;
    Colour trousers;
    Colour headwear;
    const char* lettering{};
};

const TeamColours kTeams[] = {
    // Gold shirts with green, a green helmet and cap.
    {kTeamAustralia, Rgb8(0xf2, 0xc2, 0x1c), Rgb8(0x0f, 0x6b, 0x3a), Rgb8(0x0a, 0x4a, 0x28),
     Rgb8(0xe6, 0xb2, 0x14), Rgb8(0x0f, 0x5e, 0x34), "AUSTRALIA"},
    // Bottle green with a red sweep.
    {kTeamBangladesh, Rgb8(0x0a, 0x6a, 0x4a), Rgb8(0xd8, 0x24, 0x30), Rgb8(0x06, 0x44, 0x2e),
     Rgb8(0x08, 0x58, 0x3e), Rgb8(0x0a, 0x5a, 0x40), "BANGLADESH"},
    // Red with white.
    {kTeamCanada, Rgb8(0xd4, 0x1e, 0x2a), Rgb8(0xf6, 0xf4, 0xf0), Rgb8(0x8a, 0x10, 0x18),
     Rgb8(0xc0, 0x1a, 0x24), Rgb8(0xc0, 0x1a, 0x24), "CANADA"},
    // Royal blue with a red sweep and navy.
    {kTeamEngland, Rgb8(0x1e, 0x5a, 0xc8), Rgb8(0xd8, 0x22, 0x34), Rgb8(0x0c, 0x1e, 0x4e),
     Rgb8(0x14, 0x2c, 0x6e), Rgb8(0x0c, 0x1e, 0x4e), "ENGLAND"},
    // Sky blue with saffron.
    {kTeamIndia, Rgb8(0x3a, 0x8c, 0xe0), Rgb8(0xf4, 0x8c, 0x1c), Rgb8(0x10, 0x2a, 0x6a),
     Rgb8(0x1c, 0x3c, 0x8a), Rgb8(0x10, 0x2a, 0x6a), "INDIA"},
    // Bright green with navy.
    {kTeamIreland, Rgb8(0x3c, 0xb4, 0x4a), Rgb8(0x14, 0x2a, 0x5c), Rgb8(0x0e, 0x1e, 0x44),
     Rgb8(0x2c, 0x90, 0x3a), Rgb8(0x14, 0x2a, 0x5c), "IRELAND"},
    // Black with a red sweep and green piping.
    {kTeamKenya, Rgb8(0x20, 0x20, 0x24), Rgb8(0xc8, 0x1c, 0x24), Rgb8(0x1a, 0x8a, 0x3c),
     Rgb8(0x24, 0x24, 0x28), Rgb8(0xb0, 0x18, 0x20), "KENYA"},
    // Orange with navy.
    {kTeamNetherland, Rgb8(0xf4, 0x78, 0x18), Rgb8(0x12, 0x26, 0x5a), Rgb8(0x0c, 0x1a, 0x3e),
     Rgb8(0xe0, 0x68, 0x10), Rgb8(0x12, 0x26, 0x5a), "NETHERLANDS"},
    // Black with silver grey.
    {kTeamNewZealand, Rgb8(0x1c, 0x1e, 0x22), Rgb8(0xa8, 0xb0, 0xb8), Rgb8(0xd8, 0xdc, 0xe0),
     Rgb8(0x22, 0x24, 0x28), Rgb8(0x1c, 0x1e, 0x22), "NEW ZEALAND"},
    // Pakistan green with a lighter lime sweep.
    {kTeamPakistan, Rgb8(0x0c, 0x7a, 0x2c), Rgb8(0x8c, 0xd4, 0x3a), Rgb8(0x06, 0x4a, 0x1a),
     Rgb8(0x0a, 0x66, 0x24), Rgb8(0x06, 0x4a, 0x1a), "PAKISTAN"},
    // Dark green with gold.
    {kTeamSouthAfrica, Rgb8(0x08, 0x5a, 0x3a), Rgb8(0xf4, 0xc4, 0x1a), Rgb8(0xf4, 0xc4, 0x1a),
     Rgb8(0x06, 0x4a, 0x30), Rgb8(0x06, 0x4a, 0x30), "SOUTH AFRICA"},
    // Deep blue with yellow.
    {kTeamSriLanka, Rgb8(0x14, 0x34, 0x8c), Rgb8(0xf6, 0xcc, 0x1c), Rgb8(0xf6, 0xcc, 0x1c),
     Rgb8(0x10, 0x28, 0x6c), Rgb8(0x10, 0x28, 0x6c), "SRI LANKA"},
    // Maroon with gold.
    {kTeamWestIndies, Rgb8(0x7a, 0x12, 0x2a), Rgb8(0xf2, 0xb8, 0x2a), Rgb8(0xf2, 0xb8, 0x2a),
     Rgb8(0x62, 0x0e, 0x22), Rgb8(0x62, 0x0e, 0x22), "WEST INDIES"},
    // Red with a green sweep and yellow piping.
    {kTeamZimbabwe, Rgb8(0xc4, 0x22, 0x1c), Rgb8(0x1a, 0x8a, 0x3a), Rgb8(0xf4, 0xd0, 0x1e),
     Rgb8(0xa8, 0x1c, 0x18), Rgb8(0x1a, 0x7a, 0x34), "ZIMBABWE"},
};

// Batsmen bat in the team's shirt with the helmet in the headwear colour; fielders wear the same
// shirt with a cap and a different number on the back, so that a side looks like one team.
KitDesign BattingKit(const TeamColours& t) {
    return {t.shirt, t.accent, t.trim, t.trousers, t.headwear, t.headwear, t.lettering, "7"};
}
KitDesign FieldingKit(const TeamColours& t) {
    return {t.shirt, t.accent, t.trim, t.trousers, t.headwear, t.headwear, t.lettering, "11"};
}

// Test whites: cream shirt and trousers with a paler sweep, trimmed in the side's colour, and a cap
// and helmet of it.
KitDesign Whites(Colour side) {
    const Colour cream = Rgb8(0xf2, 0xee, 0xe0);
    return {cream, Rgb8(0xe4, 0xdc, 0xc4), side, Rgb8(0xee, 0xea, 0xdc), side, side, "", ""};
}

bool AddKit(ContentSet& content, const std::string& name, const KitDesign& design, std::string& error) {
    Canvas canvas(kit_layout::kSize, kit_layout::kSize);
    if (!PaintKit(canvas, design, error)) return false;
    return AddPicture(content, archives::kFigures, name, canvas, error);
}

bool AddKits(ContentSet& content, std::string& error) {
    for (const TeamColours& team : kTeams) {
        const auto t = static_cast<std::size_t>(team.team);
        if (!AddKit(content, character_files::kBatsmanKits[t], BattingKit(team), error) ||
            !AddKit(content, character_files::kBowlerKits[t], FieldingKit(team), error))
            return false;
    }
    const Colour sideA = Rgb8(0x14, 0x24, 0x5a);  // navy
    const Colour sideB = Rgb8(0x7a, 0x14, 0x26);  // maroon
    return AddKit(content, character_files::kBatsmanSweaterSideA, Whites(sideA), error) &&
           AddKit(content, character_files::kBatsmanSweaterSideB, Whites(sideB), error) &&
           AddKit(content, character_files::kBowlerSweater, Whites(sideB), error);
}

const ContentRegistration kTeamKits{"models/team kits", &AddKits};

}  // namespace
