#pragma once
// The kit textures that the players of a match wear.

#include <array>
#include <cstdint>

class Engine;
class Texture;

/// The names of the three kits of a match: the batting side's, the fielding side's and the
/// wicket-keeper's. Null for a kit whose team number lies outside 0 to 13.
struct KitNames {
    const char* batting = nullptr;
    const char* bowling = nullptr;
    const char* keeper = nullptr;
};

/// The kits of batting team `battingTeam` against `bowlingTeam`: coloured kits (the keeper wearing
/// his own team's batting kit), or Test whites when `colouredKits` is false.
[[nodiscard]] KitNames KitNamesFor(std::int32_t battingTeam, std::int32_t bowlingTeam, bool colouredKits);

/// The bowler kit of a team (the Test sweater when `testMatch`); null for a team outside 0 to 13.
[[nodiscard]] const char* BowlerKitFor(std::int32_t team, bool testMatch);

/// Loads the three kit textures of a match and hands one per player slot to the code that dresses
/// the figures. The textures are counted references of the engine's texture manager, given back when
/// the manager is destroyed; the per-slot references borrow them. A kit that cannot be named (a team
/// number outside 0 to 13) is not loaded and its slots answer null.
class CharacterTextureManager {
public:
    static constexpr std::int32_t kSideSlots = 11;

    CharacterTextureManager() = default;
    CharacterTextureManager(const CharacterTextureManager&) = delete;
    CharacterTextureManager& operator=(const CharacterTextureManager&) = delete;
    /// Gives the three textures back.
    ~CharacterTextureManager();

    /// Loads the kits of `battingTeam` against `bowlingTeam` (see `KitNamesFor`), linear filtered,
    /// and points every slot at its side's kit. Any kits held before are given back first.
    void Init(Engine* engineIn, std::int32_t battingTeam, std::int32_t bowlingTeam,
              std::int32_t colouredKits);

    /// The kit of batting-side or fielding-side slot 0 to 10; null for another slot.
    [[nodiscard]] Texture* GetBatsmanTextureRef(std::int32_t slot) const;
    [[nodiscard]] Texture* GetBowlerTextureRef(std::int32_t slot) const;
    [[nodiscard]] Texture* GetWicketkeeperTextureRef() const { return keeperReference_; }

private:
    void Release();
    [[nodiscard]] Texture* Load(const char* name) const;

    Engine* engine_ = nullptr;
    Texture* battingKit_ = nullptr;
    Texture* bowlingKit_ = nullptr;
    Texture* keeperKit_ = nullptr;
    std::array<Texture*, kSideSlots> battingReferences_{};
    std::array<Texture*, kSideSlots> fieldingReferences_{};
    Texture* keeperReference_ = nullptr;
};
