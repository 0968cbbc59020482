// The players' kit textures ("batsman_dress_qv_<team>.png" and "bowler_dress_qv_<team>.png").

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

struct TeamKit {
    int team;
    KitDesign batting;
};

// Gold shirts with green, a green helmet and cap.
const TeamKit kKits[] = {
    {kTeamAustralia,
     {Rgb8(0xf2, 0xc2, 0x1c), Rgb8(0x0f, 0x6b, 0x3a), Rgb8(0x0a, 0x4a, 0x28), Rgb8(0xe6, 0xb2, 0x14),
      Rgb8(0x0f, 0x5e, 0x34), Rgb8(0x0f, 0x5e, 0x34), "AUSTRALIA", "7"}},
};

bool AddKits(ContentSet& content, std::string& error) {
    for (const TeamKit& kit : kKits) {
        Canvas canvas(kit_layout::kSize, kit_layout::kSize);
        if (!PaintKit(canvas, kit.batting, error)) return false;
        const std::string name = character_files::kBatsmanKits[static_cast<std::size_t>(kit.team)];
        if (!AddPicture(content, archives::kFigures, name, canvas, error)) return false;
    }
    return true;
}

const ContentRegistration kTeamKits{"models/team kits", &AddKits};

}  // namespace
