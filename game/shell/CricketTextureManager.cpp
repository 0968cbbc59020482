/*
 * Builds one painted texture for each side in Init and answers slot lookups from those two
 * objects. All valid slots of a side share one pointer, still owned here, so another Init or
 * destruction invalidates it.
 */
#include "game/shell/CricketTextureManager.h"

#include <string>

#include "game/shell/MultiTexture.h"

namespace {

std::unique_ptr<MultiTexture> Painted(Engine* engine, const char* face, const char* kitPrefix,
                                      std::int32_t team) {
    // The sign is tested first, since a negative number cast to size_t becomes a huge value.
    if (team < 0 || static_cast<std::size_t>(team) >= kEightTeamWords.size()) {
        return nullptr;
    }
    const std::string kit = std::string(kitPrefix) + kEightTeamWords[static_cast<std::size_t>(team)] + ".png";
    return std::make_unique<MultiTexture>(engine, face, kit, false);
}

Texture* Slot(const std::unique_ptr<MultiTexture>& texture, std::int32_t slot) {
    return slot >= 0 && slot < CricketTextureManager::kSideSlots ? texture.get() : nullptr;
}

}  // namespace

CricketTextureManager::CricketTextureManager() = default;

// Defaulted here because unique_ptr needs the complete MultiTexture to delete it.
CricketTextureManager::~CricketTextureManager() = default;

void CricketTextureManager::Init(Engine* engine, std::int32_t battingTeam, std::int32_t bowlingTeam) {
    batting_ = Painted(engine, "batsman_face.png", "batsman_dress_", battingTeam);
    bowling_ = Painted(engine, "bowler_face.png", "bowler_dress_", bowlingTeam);
}

Texture* CricketTextureManager::GetBatsmanTextureRef(std::int32_t slot) const { return Slot(batting_, slot); }

Texture* CricketTextureManager::GetBowlerTextureRef(std::int32_t slot) const { return Slot(bowling_, slot); }
