#pragma once
// The skeletons of the figures that are not players: the umpire and the coin, in their binding
// poses. Bone numbers are the game's (game/shell/assets/UmpireFigure.h). The umpire stands like the
// players (PlayerRigs.h), with a hat, a collar and a coat tail of his own and a bone on the ground
// under each foot; the coin is one bone at its middle, the coin lying flat.

#include "content/models/Skeleton.h"

[[nodiscard]] Skeleton UmpireSkeleton();
[[nodiscard]] Skeleton CoinSkeleton();
