#pragma once
// What the automatic player reads of the game's modules and of the match being played.

#include <cstdint>

class CGamePlayModule;
class Game;
class IProgramModule;
class Rig;

/// The game of the rig's instance; the rig must have created it.
[[nodiscard]] Game& TheGame(const Rig& rig);
/// The module on show, or null before the first.
[[nodiscard]] IProgramModule* CurrentModule(const Rig& rig);
[[nodiscard]] bool InMatch(const Rig& rig);
/// The match being played, or null outside one.
[[nodiscard]] CGamePlayModule* TheMatch(const Rig& rig);
/// Whether the match's `state` is one of a ball's: waiting for it, the run-up, the ball on its way
/// and the ball in play.
[[nodiscard]] bool IsPlayState(std::int32_t state);
