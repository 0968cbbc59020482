// The celebrations of a limited-overs win: the fielding side's, or the batting side's with four of
// the fielding side's figures dressed in the winners' kit.

#include <cstddef>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/scene/Material.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/CutScenePage.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/CharacterFiles.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"

namespace {

constexpr std::size_t kCelebratingBatsmen = 2;
// Fielders the celebration moves; of the batting side's win only the first four are drawn.
constexpr std::size_t kCelebratingFielders = 6;
constexpr std::size_t kTeamMates = player_clips::kBatsmanWinTeammates.size();

// The kit the batting side's team-mates wear for its win; none for a team outside the table.
const char* TeamMateKit(const ICommonModuleDataBase& data) {
    if (data.testMatch != 0 || data.seriesTestMatch != 0) {
        return character_files::kBatsmanSweaterSideB;
    }
    if (data.battingTeam >= character_files::kBowlerKits.size()) {
        return nullptr;
    }
    return character_files::kBowlerKits[data.battingTeam];
}

// Puts `kit` on the figure's first material in place of the texture it wore; a kit that does not
// load leaves the old one on.
void Redress(Puppet* figure, const char* kit, TextureManager& textures) {
    Material* first = figure != nullptr ? figure->GetMaterial(0) : nullptr;
    if (first == nullptr || kit == nullptr) {
        return;
    }
    Texture* dress = textures.Load(kit, false);
    if (dress == nullptr) {
        return;
    }
    if (first->texture != nullptr) {
        textures.ReleaseTexture(first->texture);
    }
    first->texture = dress;
}

}  // namespace

void CutScenePage::InitialiseBowlerWinAnim() {
    for (std::size_t i = 0; i < kCelebratingBatsmen; ++i) {
        PrepareFigure(match_.battingPlayers[i].player, player_clips::kBowlerWinBatsmen[i], true, false);
    }
    for (std::size_t i = 0; i < kCelebratingFielders; ++i) {
        PrepareFigure(match_.fieldingPlayers[i].player, player_clips::kBowlerWinFielders[i], true, false);
    }
    StartCamera(camera_paths::kBowlerWinning, false);
}

void CutScenePage::InitialiseBatsmanWinAnim() {
    for (std::size_t i = 0; i < kCelebratingBatsmen; ++i) {
        PrepareFigure(match_.battingPlayers[i].player, player_clips::kBatsmanWinBatsmen[i], true, false);
    }
    TextureManager* textures = match_.engine != nullptr ? match_.engine->textureManager : nullptr;
    const char* kit = match_.commonData != nullptr ? TeamMateKit(*match_.commonData) : nullptr;
    for (std::size_t i = 0; i < kTeamMates; ++i) {
        Puppet* mate = match_.fieldingPlayers[i].player;
        if (textures != nullptr) {
            Redress(mate, kit, *textures);
        }
        PrepareFigure(mate, player_clips::kBatsmanWinTeammates[i], true, false);
    }
    StartCamera(camera_paths::kBatsmanWinning, false);
}

void CutScenePage::UpdateWinAnimation() {
    AddSceneTime();
    UpdateCameras();
    for (std::size_t i = 0; i < kCelebratingBatsmen; ++i) {
        Advance(match_.battingPlayers[i].player);
    }
    for (std::size_t i = 0; i < kCelebratingFielders; ++i) {
        Advance(match_.fieldingPlayers[i].player);
    }
}

void CutScenePage::RenderWinAnimation() {
    for (std::size_t i = 0; i < kCelebratingBatsmen; ++i) {
        DrawWithShadow(match_.battingPlayers[i].player, player_figures::kBatsmanShadowBones[0],
                       player_figures::kBatsmanShadowBones[1]);
    }
    for (std::size_t i = 0; i < kTeamMates; ++i) {
        DrawWithShadow(match_.fieldingPlayers[i].player, player_figures::kFielderShadowBones[0],
                       player_figures::kFielderShadowBones[1]);
    }
}
