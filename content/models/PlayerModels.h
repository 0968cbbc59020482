#pragma once
// The three player figures (batsman, fielder and bowler, wicket-keeper), each in three skin tones.

#include <string>

#include "content/models/FigureExport.h"
#include "content/models/FigureMesh.h"
#include "content/models/Skeleton.h"

enum class PlayerRole : std::uint8_t { kBatsman, kFielder, kWicketKeeper };

/// The figure of a role in a skin tone (player_figures::SkinTone), shaded, its marked vertices
/// where the game reads them. False with `error` set when a marked vertex cannot be placed.
bool BuildPlayerFigure(PlayerRole role, int tone, FigureMesh& mesh, std::string& error);

/// The skeleton of a role.
[[nodiscard]] Skeleton PlayerSkeleton(PlayerRole role);
