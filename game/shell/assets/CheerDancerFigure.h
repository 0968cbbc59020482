#pragma once
// The cheer dancers who dance by the boundary after a four or a six: one figure, built on the
// fielders' skeleton (player_figures::fielder_bone), in their own kit. Each dancer stands at the
// origin and her clip ("cheergirls_step_1_model_1.a3d" or "_2", player_clips) carries where she
// dances (scene_marks::kCheerDancers).

#include "game/shell/assets/PlayerFigures.h"

namespace cheer_dancer_figure {
inline constexpr player_figures::FigureFiles kDancer{"cheer_dancer_qv.m3d", "cheer_dancer_qv.bvc", nullptr};
/// The dancers' costume, which their model names.
inline constexpr const char* kKit = "cheer_dancer_dress_qv.png";
}  // namespace cheer_dancer_figure
