/*
 * Chooses three kit names from the two teams and the match format, loads them through the engine's
 * texture manager and lends the resulting pointers out by player slot. The three kit members each
 * hold one counted reference; the slot arrays and the keeper reference are plain copies that add
 * no count. `Init` may be called again because it starts with `Release`, which uses the engine
 * kept from the previous `Init`, so that engine must still be alive then and at destruction.
 */
#include "game/shell/CharacterTextureManager.h"

#include <string>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/TextureManager.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/CharacterFiles.h"

namespace {

// Batsmen of these teams wear side A's Test sweater; everyone else side B's.
constexpr bool WearsSideA(std::int32_t team) {
    return team == kTeamAustralia || team == kTeamBangladesh || team == kTeamKenya || team == kTeamPakistan ||
           team == kTeamSouthAfrica || team == kTeamWestIndies;
}

const char* BatsmanKit(std::int32_t team) {
    return IsTeamId(team) ? character_files::kBatsmanKits[static_cast<std::size_t>(team)] : nullptr;
}

}  // namespace

KitNames KitNamesFor(std::int32_t battingTeam, std::int32_t bowlingTeam, bool colouredKits) {
    if (colouredKits) {
        return {BatsmanKit(battingTeam), BowlerKitFor(bowlingTeam, false), BatsmanKit(bowlingTeam)};
    }
    // In whites no team id is used as an index, so an id outside the range still gets side B's
    // sweater.
    return {WearsSideA(battingTeam) ? character_files::kBatsmanSweaterSideA
                                    : character_files::kBatsmanSweaterSideB,
            character_files::kBowlerSweater, character_files::kBatsmanSweaterSideB};
}

const char* BowlerKitFor(std::int32_t team, bool testMatch) {
    if (testMatch) {
        return character_files::kBowlerSweater;
    }
    return IsTeamId(team) ? character_files::kBowlerKits[static_cast<std::size_t>(team)] : nullptr;
}

CharacterTextureManager::~CharacterTextureManager() { Release(); }

Texture* CharacterTextureManager::Load(const char* name) const {
    if (name == nullptr || engine_ == nullptr || engine_->textureManager == nullptr) {
        return nullptr;
    }
    return engine_->textureManager->Load(std::string(name), false);
}

void CharacterTextureManager::Init(Engine* engineIn, std::int32_t battingTeam, std::int32_t bowlingTeam,
                                   std::int32_t colouredKits) {
    // Must come before `engine_` is overwritten, so that the old textures go back to the manager
    // that loaded them.
    Release();
    engine_ = engineIn;
    const KitNames kits = KitNamesFor(battingTeam, bowlingTeam, colouredKits != 0);
    battingKit_ = Load(kits.batting);
    bowlingKit_ = Load(kits.bowling);
    keeperKit_ = Load(kits.keeper);
    battingReferences_.fill(battingKit_);
    fieldingReferences_.fill(bowlingKit_);
    keeperReference_ = keeperKit_;
}

void CharacterTextureManager::Release() {
    TextureManager* textures = engine_ != nullptr ? engine_->textureManager : nullptr;
    // Each successful `Load` is matched by one release, even when two kits share a name, as the
    // batting and keeper kits do in whites for a side B team. Nulling the members makes a repeated
    // call do nothing.
    for (Texture** kit : {&battingKit_, &bowlingKit_, &keeperKit_}) {
        if (textures != nullptr && *kit != nullptr) {
            textures->ReleaseTexture(*kit);
        }
        *kit = nullptr;
    }
    battingReferences_.fill(nullptr);
    fieldingReferences_.fill(nullptr);
    keeperReference_ = nullptr;
}

Texture* CharacterTextureManager::GetBatsmanTextureRef(std::int32_t slot) const {
    return slot >= 0 && slot < kSideSlots ? battingReferences_[static_cast<std::size_t>(slot)] : nullptr;
}

Texture* CharacterTextureManager::GetBowlerTextureRef(std::int32_t slot) const {
    return slot >= 0 && slot < kSideSlots ? fieldingReferences_[static_cast<std::size_t>(slot)] : nullptr;
}
