// The players of both sides, the umpire and the drinks box, loaded when the players walk out.

#include <cstring>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchClipSets.h"
#include "game/match/SharedPositionData.h"
#include "game/match/SkinTone.h"
#include "game/shell/CharacterTextureManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/assets/CharacterFiles.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BowlerStyleTable.h"

namespace {

constexpr std::size_t kMainArchive = 0;
constexpr std::size_t kFigureArchive = 4;

constexpr Fixed Degrees(int value) { return value * kFixedOne; }

// Where the batsmen wait when they walk out (16.16 m); the non-striker at the bowler's end.
constexpr Vector3 kStrikerStart{36384, 7904, 716384};
constexpr Vector3 kNonStrikerStart{-88473, 7904, -807328};
constexpr const char* kNonStrikerClip = "non_striker_animations_new_01_07.a3d";
constexpr const char* kFielderStartClip = "fielder_straight_collect_new_01_10.a3d";
constexpr const char* kUmpireAlertClip = "umpire_alert.a3d";

// Frame times of the first updates, which put each figure in its first pose.
constexpr std::int32_t kBatsmanSettleMs = 70;
constexpr std::int32_t kNonStrikerSettleMs = 50;
constexpr std::int32_t kFielderSettleMs = 20;
constexpr std::int32_t kDrinksBoxSettleMs = 10;

// Which way each fielding slot faces when the players walk out, degrees.
constexpr std::array<int, kSidePlayers> kFielderYaw{150, 100, 35, 340, 340, 340, 15, 270, 260, 0, 180};

// The files of a figure of `role` for a skin tone; none for a tone that is none of the three.
const player_figures::FigureFiles* FiguresFor(const std::array<player_figures::FigureFiles, 3>& role,
                                              std::int32_t tone) {
    if (tone < 0 || static_cast<std::size_t>(tone) >= role.size()) {
        return nullptr;
    }
    return &role[static_cast<std::size_t>(tone)];
}

std::unique_ptr<Puppet> LoadFigure(Engine* engine, const player_figures::FigureFiles* files) {
    auto figure = std::make_unique<Puppet>(engine);
    if (files != nullptr) {
        figure->LoadModel(files->model);
        figure->AddVertexBoneCouplerFile(files->coupler);
        // A clip first played in a frame of play then finds its state already made.
        figure->ReserveAnimationStates(match_clips::kClipCount, match_clips::kLongestClipName);
    }
    return figure;
}

// Gives back every material's texture and gives the first material `kit`, with a reference of its
// own: the kit manager keeps its own references and the figure gives its back when it is deleted.
void Dress(Puppet& figure, Texture* kit, TextureManager* textures) {
    if (textures == nullptr) {
        return;
    }
    for (Material& material : figure.materials()) {
        if (material.texture != nullptr) {
            textures->ReleaseTexture(material.texture);
            material.texture = nullptr;
        }
    }
    Material* first = figure.GetMaterial(0);
    if (first != nullptr && kit != nullptr && textures->AddReference(kit)) {
        first->texture = kit;
    }
}

// Lets go of the coupler files that loading the figures left cached. Each figure copies its table
// out of the file, and the figures of one role and skin tone share a file, so the bytes stay while
// the sides load; left cached, they would outlast the match, and each later match that met a skin
// tone for the first time would add its files.
void ReleaseCouplerFiles(ResourceManager* resources) {
    if (resources == nullptr) {
        return;
    }
    for (const auto* role :
         {&player_figures::kBatsman, &player_figures::kBowler, &player_figures::kWicketKeeper}) {
        for (const player_figures::FigureFiles& files : *role) {
            resources->FreeResData(files.coupler);
        }
    }
    resources->FreeResData(character_files::kUmpireCoupler);
}

}  // namespace

void CGamePlayModule::LoadSide(bool battingSide) {
    auto& side = battingSide ? battingPuppets : fieldingPuppets;
    const std::int32_t team = battingSide ? commonData->battingTeam : commonData->bowlingTeam;
    // A left-arm bowler's side is drawn mirrored.
    const auto bowler = commonData->CurrentBowlerIndex();
    const bool leftArm =
        bowler.has_value() &&
        BowlerStyleOf(commonData->bowlingTeam, static_cast<std::int32_t>(*bowler)).arm == kLeftArm;
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        const std::int32_t tone = PlayerSkinTone(team, static_cast<std::int32_t>(slot));
        if (battingSide) {
            side[slot] = LoadFigure(engine, FiguresFor(player_figures::kBatsman, tone));
            side[slot]->SetRotation(Degrees(180), 0, 0);
            side[slot]->SetTranslation(kStrikerStart);
            side[slot]->EnableAnimation(player_clips::kBatsmanAlert, true);
            side[slot]->Update(kBatsmanSettleMs, true);
            continue;
        }
        if (slot == kKeeperSlot) {
            side[slot] = LoadFigure(engine, FiguresFor(player_figures::kWicketKeeper, tone));
            side[slot]->EnableAnimation(player_clips::kFielderAlert, true);
        } else {
            side[slot] = LoadFigure(engine, FiguresFor(player_figures::kBowler, tone));
            side[slot]->EnableAnimation(kFielderStartClip, false);
            side[slot]->SetLooping(kAnimationBone, false);
        }
        side[slot]->SetRotation(Degrees(kFielderYaw[slot]), 0, 0);
        side[slot]->SetTranslation(shared_positions::InitialFieldPositions[slot]);
        side[slot]->scale = {leftArm ? -kFixedOne : kFixedOne, kFixedOne, kFixedOne};
        side[slot]->Update(kFielderSettleMs, true);
    }
}

void CGamePlayModule::DressSides() {
    TextureManager* textures = engine->textureManager;
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        const auto index = static_cast<std::int32_t>(slot);
        Dress(*battingPuppets[slot], characterTextures->GetBatsmanTextureRef(index), textures);
        Texture* kit = slot == kKeeperSlot ? characterTextures->GetWicketkeeperTextureRef()
                                           : characterTextures->GetBowlerTextureRef(index);
        Dress(*fieldingPuppets[slot], kit, textures);
    }
}

void CGamePlayModule::DressSidesForNewInnings() {
    if (characterTextures == nullptr || engine == nullptr || commonData == nullptr) {
        return;
    }
    const bool test = commonData->testMatch != 0 || commonData->seriesTestMatch != 0;
    characterTextures.reset();
    SelectArchive(kFigureArchive);
    characterTextures = std::make_unique<CharacterTextureManager>();
    characterTextures->Init(engine, commonData->battingTeam, commonData->bowlingTeam, test ? 0 : 1);
    SelectArchive(kMainArchive);
    DressSides();
}

int CGamePlayModule::LoadCharacters() {
    if (characterTextures != nullptr || engine == nullptr || commonData == nullptr) {
        return 0;
    }
    const bool test = commonData->testMatch != 0 || commonData->seriesTestMatch != 0;
    SelectArchive(kFigureArchive);
    characterTextures = std::make_unique<CharacterTextureManager>();
    characterTextures->Init(engine, commonData->battingTeam, commonData->bowlingTeam, test ? 0 : 1);
    LoadSide(true);
    // A non-striker slot outside the side leaves every batsman at the striker's end.
    if (commonData->nonStriker >= 0 && static_cast<std::size_t>(commonData->nonStriker) < kSidePlayers) {
        Puppet& nonStriker = *battingPuppets[static_cast<std::size_t>(commonData->nonStriker)];
        nonStriker.SetRotation(0, 0, 0);
        nonStriker.SetTranslation(kNonStrikerStart);
        nonStriker.EnableAnimation(kNonStrikerClip, true);
        nonStriker.Update(kNonStrikerSettleMs, true);
    }
    LoadSide(false);

    SelectArchive(kMainArchive);
    if (drinksBox == nullptr) {
        drinksBox = std::make_unique<Model>(engine);
        drinksBox->LoadModel(match_models::kDrinksBox);
        drinksBox->EnableAnimation(match_models::kDrinksBoxClip);
        drinksBox->SetAnimationMode(0);
        drinksBox->SetLooping(kAnimationPivot, false);
        drinksBox->Update(kDrinksBoxSettleMs, true);
    }
    DressSides();
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        battingPlayers[slot] = PlayerController{battingPuppets[slot].get(), nullptr};
        fieldingPlayers[slot] = PlayerController{fieldingPuppets[slot].get(), nullptr};
    }
    InitAIControllers();

    // The bowler waits at the middle until his run-up places him; the fielders go to their spots.
    const auto bowler = commonData->CurrentBowlerIndex();
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        Puppet& figure = *fieldingPuppets[slot];
        if (bowler.has_value() && *bowler == slot) {
            figure.SetTranslation(Vector3{});
        } else if (aiFielding != nullptr) {
            figure.SetTranslation(aiFielding->spots[slot]);
        }
        figure.Update(0, true);
    }

    SelectArchive(kFigureArchive);
    if (umpire == nullptr) {
        umpire = std::make_unique<Puppet>(engine);
        umpire->LoadModel(character_files::kUmpireModel);
        umpire->AddVertexBoneCouplerFile(character_files::kUmpireCoupler);
        umpire->ReserveAnimationStates(match_clips::kClipCount, match_clips::kLongestClipName);
        umpire->SetRotation(0, 0, 0);
        umpire->SetTranslation(Vector3{});
        umpire->SetAnimationMode(1);
        umpire->scale = {kFixedOne, kFixedOne, kFixedOne};
        umpire->EnableAnimation(kUmpireAlertClip, true);
        umpire->Update(0, true);
    }
    ReleaseCouplerFiles(engine->resourceManager);
    SelectArchive(kMainArchive);
    return 1;
}

int CGamePlayModule::UnLoadCharacters() {
    umpire.reset();
    drinksBox.reset();
    DeleteAIControllers();
    battingPlayers.fill(PlayerController{});
    fieldingPlayers.fill(PlayerController{});
    for (auto& figure : fieldingPuppets) {
        figure.reset();
    }
    for (auto& figure : battingPuppets) {
        figure.reset();
    }
    characterTextures.reset();
    return 1;
}

void CGamePlayModule::DeleteTossPlayers() {
    for (std::size_t slot : {kTossCoin, kTossUmpire, kTossBowlingCaptain, kTossBattingCaptain}) {
        tossPlayers[slot].reset();
    }
}
