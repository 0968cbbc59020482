#pragma once
// The two sides of a match: their figures, their players and the controllers that play them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/simulation/PlayerController.h"

class AIBatting;
class AIBowling;
class AIFielding;
class AIWicketkeeping;
class Batting;
class Bowling;
class CharacterTextureManager;
class Controller;
class CricketAISimulation;
class Puppet;

/// Players a side puts on the field.
inline constexpr std::size_t kSidePlayers = 11;
/// The fielding slot of the wicket-keeper.
inline constexpr std::size_t kKeeperSlot = 10;

/// Who is on the field. The match module derives from it: the content loading makes the figures
/// and the kits, the controller binding makes and binds the controllers, and every page reads them
/// as the module's own members.
struct MatchSides {
    /// The sides' figures, by batting and fielding slot; fielding slot 10 is the wicket-keeper.
    std::array<std::unique_ptr<Puppet>, kSidePlayers> battingPuppets;
    std::array<std::unique_ptr<Puppet>, kSidePlayers> fieldingPuppets;
    /// The holders of both sides; each borrows its player from the side's figures.
    std::array<PlayerController, kSidePlayers> battingPlayers{};
    std::array<PlayerController, kSidePlayers> fieldingPlayers{};
    std::unique_ptr<AIBatting> aiBatting;
    std::unique_ptr<AIBowling> aiBowling;
    std::unique_ptr<AIFielding> aiFielding;
    /// The human batsman's, bowler's and fielders' controllers.
    std::unique_ptr<Batting> userBatting;
    std::unique_ptr<Bowling> userBowling;
    std::unique_ptr<Controller> userFielding;
    std::unique_ptr<AIWicketkeeping> wicketKeeping;
    Batting* batting = nullptr;  ///< Borrowed: the controller batting now.
    Bowling* bowling = nullptr;  ///< Borrowed: the controller bowling now.
    /// The computer players' decisions.
    std::unique_ptr<CricketAISimulation> aiSimulation;
    /// 1 while the user's side fields in the current innings.
    std::uint8_t userSideBowling = 0;
    std::unique_ptr<Puppet> umpire;
    /// Both sides' kits.
    std::unique_ptr<CharacterTextureManager> characterTextures;
};
