#pragma once
// The face-and-kit textures of an eight-team set, painted kit over face.

#include <array>
#include <cstdint>
#include <memory>

class Engine;
class MultiTexture;
class Texture;

/// The eight teams of the older kit set, in its own numbering.
inline constexpr std::array<const char*, 8> kEightTeamWords{
    "australia", "england", "india", "newzealand", "pakistan", "southafrica", "srilanka", "westindies"};

/// Makes the batting side's and the fielding side's textures by painting a team's kit over the
/// shared face picture ("batsman_face.png" with "batsman_dress_<team>.png", "bowler_face.png" with
/// "bowler_dress_<team>.png") and hands one per player slot. Owns its two textures; a team outside
/// 0 to 7 gets none and its slots answer null. The game dresses its players with the
/// `CharacterTextureManager` instead.
class CricketTextureManager {
public:
    static constexpr std::int32_t kSideSlots = 11;

    CricketTextureManager();
    CricketTextureManager(const CricketTextureManager&) = delete;
    CricketTextureManager& operator=(const CricketTextureManager&) = delete;
    /// Deletes the two textures (with the GL context current).
    ~CricketTextureManager();

    void Init(Engine* engine, std::int32_t battingTeam, std::int32_t bowlingTeam);
    [[nodiscard]] Texture* GetBatsmanTextureRef(std::int32_t slot) const;
    [[nodiscard]] Texture* GetBowlerTextureRef(std::int32_t slot) const;

private:
    std::unique_ptr<MultiTexture> batting_;
    std::unique_ptr<MultiTexture> bowling_;
};
