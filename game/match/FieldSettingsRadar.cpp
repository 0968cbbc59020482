// The field-settings radar of the play HUD: a map of the ground with a dot for each fielder and the
// ball, the trail of a hit ball, and, while the user's side sets its field, the preset's name with
// the arrows that change it.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/FieldPresetTable.h"

namespace {

using match_pictures::Draw;

// A field's name shows this long after it was chosen.
constexpr std::int32_t kPresetNameMs = 2000;
// Presets from this one on have longer names, drawn a little further left.
constexpr std::int32_t kFirstLongPresetName = 10;

/// How one layout draws the radar.
struct RadarLayout {
    int leftArrowX;
    int rightArrowX;
    int arrowY;
    int arrowWidth;
    int arrowHeight;
    int nameX;
    int nameXLong;
    int nameY;
    int mapXPercent;
    int mapYPercent;
    int mapImageOffsetX;
    int mapWidth;
    int mapHeight;
    /// A map point lies this far from the map's corner plus the ground position's offset.
    int dotOffsetX;
    int dotOffsetY;
    /// The 16.16 length the map counts as one step of the ground: whole metres on the small layout.
    std::int32_t groundUnit;
    int trailDots;
    int trailDotSize;
    Fixed trailFirstAlpha;
    Fixed trailAlphaStep;
    int ballDotWidth;
    int ballDotHeight;
    int playerDotSize;
};
constexpr RadarLayout kSmallRadar{355, 458, 189, 17,    20, 390, 385,  192, 76, 65, 2, 106,
                                  105, 53,  48,  65536, 81, 4,   5000, 5,   4,  5,  7};
constexpr RadarLayout kLargeRadar{805, 985, 508, 34,    40, 872, 862,   506, 80, 72, 0, 195,
                                  196, 93,  88,  35536, 71, 8,   65536, 600, 7,  7,  16};

// The large layout's trail starts from this point of the ground instead of the ball's.
constexpr Vector3 kLargeTrailOrigin{-12 * kFixedOne, 0, 10 * kFixedOne};

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

/// The trail's step along one ground axis for a frame of `frameMs` and a 16.16 shot direction
/// component: about frame x component x 600 / 32768.
std::int32_t TrailStep(std::int32_t frameMs, std::int32_t component) {
    const std::int64_t perMs = std::int64_t{component} / 2 * 39321600 / 32768;
    return ClampToInt32(std::int64_t{frameMs / 2} * perMs / 16384);
}

}  // namespace

int FieldRadarOffset(std::int32_t raw, std::int32_t groundUnit) {
    const std::int32_t units = groundUnit > 0 ? raw / groundUnit : 0;
    // The map is drawn at three quarters of a pixel a unit, turned to face the batsman.
    return units * -3 / 2 / 2;
}

void CGamePlayModule::RenderFieldSettings() {
    if (engine != nullptr && engine->GetDeviceId() == 0) {
        RenderFieldSettingsIpad();
    } else {
        RenderFieldSettingsIphone();
    }
}

void CGamePlayModule::RenderFieldSettingsIphone() { DrawFieldRadar(false); }

void CGamePlayModule::RenderFieldSettingsIpad() { DrawFieldRadar(true); }

void CGamePlayModule::DrawFieldRadar(bool large) {
    if (commonData == nullptr || engine == nullptr) {
        return;
    }
    const RadarLayout& layout = large ? kLargeRadar : kSmallRadar;
    const std::int32_t frameMs = engine->frameDeltaMs;
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);

    if (aiFielding != nullptr && aiFielding->fieldChanged) {
        fieldSettings.presetNameMs += std::max(frameMs, 0);
        if (fieldSettings.presetNameMs > kPresetNameMs) {
            fieldSettings.presetNameMs = 0;
            aiFielding->fieldChanged = false;
        }
    }

    if (aiFielding != nullptr && userSideBowling != 0 && currentState == STATE_NEXT_BALL) {
        const SpriteRect& left =
            aiFielding->leftArrowPressed ? hud_sprites::kArrowLeft : hud_sprites::kArrowLeftLit;
        const SpriteRect& right =
            aiFielding->rightArrowPressed ? hud_sprites::kArrowRight : hud_sprites::kArrowRightLit;
        aiFielding->leftArrowPressed = false;
        aiFielding->rightArrowPressed = false;
        Draw(sheet, left, layout.leftArrowX, layout.arrowY, layout.arrowWidth, layout.arrowHeight);
        Draw(sheet, right, layout.rightArrowX, layout.arrowY, layout.arrowWidth, layout.arrowHeight);
        const std::string name(FieldPresetName(aiFielding->presetIndex));
        CFont::DrawText(commonData->GetFont(match_pictures::kDetailFont), name.c_str(),
                        aiFielding->presetIndex < kFirstLongPresetName ? layout.nameX : layout.nameXLong,
                        layout.nameY, false);
    }

    const int mapX = commonData->GetX(layout.mapXPercent);
    const int mapY = commonData->GetY(layout.mapYPercent);
    Draw(sheet, large ? hud_sprites::large::kRadar : hud_sprites::kRadar, mapX + layout.mapImageOffsetX, mapY,
         layout.mapWidth, layout.mapHeight);
    const auto mapPointX = [&](std::int32_t x) {
        return mapX + layout.dotOffsetX + FieldRadarOffset(x, layout.groundUnit);
    };
    const auto mapPointY = [&](std::int32_t z) {
        return mapY + layout.dotOffsetY + FieldRadarOffset(z, layout.groundUnit);
    };

    const Model* ballModel = ballPhysics != nullptr ? ballPhysics->ballModel : nullptr;
    if (currentState == STATE_BALL_IN_PLAY) {
        if (fieldSettings.trailStart != 0) {
            fieldSettings.trailStart = 0;
            fieldSettings.trailOrigin = ballModel != nullptr ? ballModel->translation : Vector3{};
        }
        if (boxQuad != nullptr && batting != nullptr) {
            const Vector3 direction = batting->shotDirection;
            const std::int32_t stepX = TrailStep(frameMs, direction.x);
            const std::int32_t stepZ = TrailStep(frameMs, direction.z);
            std::int64_t x = large ? kLargeTrailOrigin.x : fieldSettings.trailOrigin.x;
            std::int64_t z = large ? kLargeTrailOrigin.z : fieldSettings.trailOrigin.z;
            Fixed alpha = layout.trailFirstAlpha;
            const Fixed size = layout.trailDotSize * kFixedOne;
            for (int dot = 0; dot < layout.trailDots; ++dot) {
                boxQuad->SetColor(0, kFixedOne, 0, alpha);
                boxQuad->Render2D(mapPointX(ClampToInt32(x)) * kFixedOne,
                                  mapPointY(ClampToInt32(z)) * kFixedOne, size, size);
                x = std::clamp<std::int64_t>(x + stepX, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max());
                z = std::clamp<std::int64_t>(z + stepZ, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max());
                alpha -= layout.trailAlphaStep;
            }
        }
    }

    if ((currentState == STATE_BALL_IN_PLAY || currentState == STATE_BALL_DELIVERED) &&
        ballModel != nullptr) {
        const Vector3 ball = ballModel->translation;
        const bool shown =
            !large || ((ballPhysics->groundShot || ballPhysics->loftedShot) && mapPointX(ball.x) > mapX);
        if (shown) {
            Draw(sheet, hud_sprites::kBallDot, mapPointX(ball.x), mapPointY(ball.z), layout.ballDotWidth,
                 layout.ballDotHeight);
        }
    }

    const Puppet* bowler = nullptr;
    if (const auto index = commonData->CurrentBowlerIndex(); index.has_value() && *index < kSidePlayers) {
        bowler = fieldingPlayers[*index].player;
    }
    const bool bowlerHidden =
        currentState == STATE_NEXT_BALL || currentState == STATE_PAUSE || currentState == STATE_SCOREBOARD;
    for (const PlayerController& holder : fieldingPlayers) {
        const Puppet* player = holder.player;
        if (player == nullptr) {
            continue;
        }
        Vector3 at = player->translation;
        if (player == bowler) {
            if (bowlerHidden) {
                continue;
            }
            if (bowling != nullptr) {
                at = bowling->standPosition;
            }
        }
        Draw(sheet, hud_sprites::kFielderDot, mapPointX(at.x), mapPointY(at.z), layout.playerDotSize,
             layout.playerDotSize);
    }
}
