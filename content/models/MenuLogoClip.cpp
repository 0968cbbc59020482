// "brisval_logo.piv": the turn of the menu's logo, which the menu registers at each entry. One
// mesh turns once about the upright over three seconds.

#include "content/ContentRegistry.h"
#include "content/art/GameArchives.h"
#include "content/models/ModelEntry.h"
#include "game/shell/assets/MatchModels.h"

namespace {

constexpr int kFps = 30;
constexpr int kFrames = 90;

bool AddLogoClip(ContentSet& content, std::string& error) {
    PivClip clip;
    const std::string name = match_models::kMenuLogoClip;
    clip.name = name.substr(0, name.size() - 4);
    clip.fps = kFps;
    clip.frameCount = kFrames;
    PivMesh track{0, {}};
    for (int f = 0; f < kFrames; ++f) {
        PivKey key;
        key.frame = f;
        double degrees = 360.0 * f / kFrames;
        if (degrees >= 180.0) degrees -= 360.0;
        key.rotationDegrees = {0.0, degrees, 0.0};
        track.keys.push_back(key);
    }
    clip.meshes.push_back(std::move(track));
    return AddPivotClip(content, archives::kCricket, clip, error);
}

const ContentRegistration kLogoClip{"models/menu logo clip", &AddLogoClip};

}  // namespace
