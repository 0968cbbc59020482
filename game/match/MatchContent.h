#pragma once
// The ground, the ball and the props of a match.

#include <cstdint>
#include <memory>

#include "game/match/BallModels.h"

class BallPhysics;
class HawkEye;
class Model;
class Stadium;
class Texture;
class Trail;
class VFX;
class VFX_IPHONE;  // NOLINT(readability-identifier-naming)

/// What the match content loading makes and its release deletes, every pointer null while the
/// content is not loaded. The match module derives from it, and the pages draw and move these as
/// the module's own members.
struct MatchContent {
    std::unique_ptr<Model> pitchMarker;
    std::unique_ptr<Model> collisionBall;  ///< Moved by the collision checks, never drawn.
    std::unique_ptr<Stadium> stadiumObject;
    std::unique_ptr<BallPhysics> ballPhysics;
    BallModels balls;  ///< The ball's models, borrowed by `ballPhysics`.
    /// The image manager's ids of the background, the match data page, the button sheet and the flags.
    std::int16_t backgroundImageId = 0;
    std::int16_t matchDataImageId = 0;
    std::int16_t buttonSheetImageId = 0;
    std::int16_t flagAtlasImageId = 0;
    std::unique_ptr<Model> stumps;
    std::unique_ptr<Model> stumpsStumping;
    std::unique_ptr<Model> stumpsRunOut;
    std::unique_ptr<Model> stumpsReverseRunOut;
    std::unique_ptr<HawkEye> hawkEye;  ///< The record of the over's deliveries.
    std::unique_ptr<Model> characterShadow;
    std::unique_ptr<Model> drinksBox;
    /// One counted reference of the texture cache; every ball model holds its own.
    Texture* ballTexture = nullptr;
    /// The screen effects of the large or the small layout; only one is made.
    std::unique_ptr<VFX> vfx;
    std::unique_ptr<VFX_IPHONE> vfxSmall;
    /// A ribbon made and reset with the content; nothing draws it.
    std::unique_ptr<Trail> trail;
};
