#pragma once
// The ball's models, which the match loads and keeps and the ball borrows.

#include <array>
#include <memory>

#include "commonSrc/render/Quad.h"
#include "commonSrc/scene/Model.h"

/// The ball in play, a spare ball for each player of the fielding side (the ball in his hand) and
/// the ball's flat shadow. Made by the match content loading, textured with the match's ball
/// texture, and deleted with the content; the ball simulation draws and moves them.
struct BallModels {
    static constexpr std::size_t kSpareBalls = 11;

    std::unique_ptr<Model> ball;
    std::array<std::unique_ptr<Model>, kSpareBalls> spares;
    std::unique_ptr<Quad> shadow;
};
