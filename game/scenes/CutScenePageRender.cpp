// The cut-scene page's two drawing passes for the scenes it plays: the ground, the figures with
// their shadows and the props in 3D, then the Skip button, the name bars and the covers in 2D.

#include <array>
#include <string>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/Stadium.h"
#include "game/scenes/CharacterShadow.h"
#include "game/scenes/CutScenePage.h"
#include "game/scenes/SceneScorecard.h"
#include "game/scenes/SessionScenes.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/GameFont.h"
#include "game/shell/ImageManager.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/UmpireFigure.h"
#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/HawkEye.h"

namespace {

using player_figures::kBatsmanShadowBones;
using player_figures::kFielderShadowBones;

// The frame and the scale are picked as a pair: frame 0 goes with kUnmirrored and frame 1 with
// kMirrored, so change both together.
constexpr std::int32_t kKitFrameNormal = 0;
constexpr std::int32_t kKitFrameMirrored = 1;
// Negating x alone turns the figure into its mirror image, which also reverses the winding of its
// triangles; code that uses this scale therefore switches frontFaceCulling on for the draw and off
// after it.
constexpr Vector3 kMirrored{-kFixedOne, kFixedOne, kFixedOne};
constexpr Vector3 kUnmirrored{kFixedOne, kFixedOne, kFixedOne};

constexpr unsigned char kBodyFont = 1;
constexpr unsigned char kHeadingFont = 3;

/// Where the Skip button and its word go.
struct SkipPlacement {
    int buttonX;
    int buttonY;
    int textX;
    int textY;
};
// In the small layout the word gets the button's own coordinates; in the large one it sits 49
// right of and 15 below them (917 - 868, 720 - 705).
constexpr SkipPlacement kSmallSkip{417, 300, 417, 300};
constexpr SkipPlacement kLargeSkip{868, 705, 917, 720};

/// The name bar's strip of the button sheet and where its two lines of text go.
struct NameBarLayout {
    int xPercent;
    int xOffset;
    int yOffset;
    int sourceX;
    int sourceY;
    int sourceWidth;
    int sourceHeight;
    int drawnWidth;
    int drawnHeight;
    // firstX and secondX are screen positions, not distances from the bar. The two line offsets
    // count down from GetY(kNameBarYPercent) and leave yOffset out, so moving the bar with yOffset
    // does not move its text.
    int firstX;
    int firstYOffset;
    int secondX;
    int secondYOffset;
};
constexpr int kNameBarYPercent = 79;
constexpr NameBarLayout kSmallNameBar{25, 4, 2, 1, 368, 358, 51, 356, 52, 165, 13, 165, 35};
constexpr NameBarLayout kLargeNameBar{30, 4, 15, 308, 437, 766, 100, 766, 100, 321, 26, 330, 74};
// The new batsman's name stands a little right of and above the other scenes' first line.
constexpr int kLargeWalkInNameX = 331;
constexpr int kLargeWalkInNameY = 628;

// The walk-off bar's second line: dots, fours, sixes and strike rate.
constexpr std::array<int, 4> kSmallFigureColumns{165, 215, 265, 315};
// Column i belongs to text i of the counts array in DrawWalkOffFigures, so the two orders have to
// match. The first column equals the bar's secondX in both layouts, 165 and 330.
constexpr std::array<int, 4> kLargeFigureColumns{330, 480, 630, 780};

// The dark cover over the screen while the players load, the same in every layout.
constexpr Fixed kCoverAlpha = 50000;
constexpr int kCoverWidth = 1025;
constexpr int kCoverHeight = 769;
// Where "LOADING..." goes: the lower right of the large screen; the small one shows it in its
// middle, which the large layout's place lies far beyond.
constexpr int kLargeLoadingTextX = 818;
constexpr int kLargeLoadingTextY = 703;
constexpr int kSmallLoadingTextX = 240;
constexpr int kSmallLoadingTextY = 152;

/// The kit's unmirrored frame on a figure that a scene shows from the front.
void ShowKitUnmirrored(Puppet* puppet) {
    if (puppet != nullptr) {
        puppet->SetCurrentFrameNumber(kAnimationVertex, kKitFrameNormal);
    }
}

}  // namespace

// Device id 0 alone counts as large. Without an engine the answer is false, so callers fall back
// to the small placements.
bool CutScenePage::LargeLayout() const {
    return match_.engine != nullptr && match_.engine->GetDeviceId() == 0;
}

void CutScenePage::DrawStadium() const {
    if (match_.stadiumObject != nullptr) {
        match_.stadiumObject->RenderStadium(match_.engine);
    }
}

void CutScenePage::DrawStumps() const {
    if (match_.stumps != nullptr && match_.engine != nullptr && match_.engine->renderer != nullptr) {
        match_.engine->renderer->Render(match_.stumps.get(), true);
    }
}

void CutScenePage::Draw(Puppet* puppet) const {
    if (puppet != nullptr && match_.engine != nullptr && match_.engine->renderer != nullptr) {
        match_.engine->renderer->Render(puppet, false);
    }
}

// A missing characterShadow costs only the shadow, as the figure is drawn before it is looked at.
// boneA and boneB go on to RenderCharacterShadow; callers pass the pair that belongs to the
// figure's kind.
void CutScenePage::DrawWithShadow(Puppet* puppet, std::int32_t boneA, std::int32_t boneB) const {
    if (puppet == nullptr || match_.engine == nullptr || match_.engine->renderer == nullptr) {
        return;
    }
    Draw(puppet);
    if (match_.characterShadow != nullptr) {
        RenderCharacterShadow(*match_.engine->renderer, *match_.characterShadow, puppet, boneA, boneB);
    }
}

// Scale and vertex frame are written on each call for both hands, because they stay on the puppet:
// one mirrored for a left-hander would otherwise remain mirrored for a right-hander drawn with it
// later.
void CutScenePage::DrawStrikerMirroredIfLeftHanded() const {
    Puppet* striker = Striker();
    if (striker == nullptr || match_.engine == nullptr || match_.engine->renderer == nullptr) {
        return;
    }
    const bool leftHanded = match_.services.StrikerLeftHanded();
    striker->scale = leftHanded ? kMirrored : kUnmirrored;
    striker->SetCurrentFrameNumber(kAnimationVertex, leftHanded ? kKitFrameMirrored : kKitFrameNormal);
    // The renderer is shared by all the figures, so the culling is switched just around this draw;
    // left on, it would cull the wrong faces of the next unmirrored figure.
    match_.engine->renderer->frontFaceCulling = leftHanded;
    DrawWithShadow(striker, kBatsmanShadowBones[0], kBatsmanShadowBones[1]);
    match_.engine->renderer->frontFaceCulling = false;
}

void CutScenePage::DrawProp(Model* stumps) const {
    if (stumps != nullptr && match_.engine != nullptr && match_.engine->renderer != nullptr) {
        match_.engine->renderer->Render(stumps, true);
    }
}

void CutScenePage::DrawUnmirroredWithShadow(Puppet* puppet, std::int32_t boneA, std::int32_t boneB) const {
    ShowKitUnmirrored(puppet);
    DrawWithShadow(puppet, boneA, boneB);
}

// Without a current bowler index the arm counts as right. A left-armer's rotation is set to zero
// in either case; a right-armer's is zeroed only when turnOnlyIfMirrored is false, and otherwise
// stays as the scene left it.
void CutScenePage::DrawBowlerMirroredIfLeftArm(bool turnOnlyIfMirrored) const {
    Puppet* bowler = Bowler();
    const ICommonModuleDataBase* data = match_.commonData;
    if (bowler == nullptr || data == nullptr || match_.engine == nullptr ||
        match_.engine->renderer == nullptr) {
        return;
    }
    const auto index = data->CurrentBowlerIndex();
    const bool leftArm = index.has_value() &&
                         BowlerStyleOf(data->bowlingTeam, static_cast<std::int32_t>(*index)).arm == kLeftArm;
    if (leftArm || !turnOnlyIfMirrored) {
        bowler->SetRotation(0, 0, 0);
    }
    bowler->scale = leftArm ? kMirrored : kUnmirrored;
    bowler->SetCurrentFrameNumber(kAnimationVertex, leftArm ? kKitFrameMirrored : kKitFrameNormal);
    match_.engine->renderer->frontFaceCulling = leftArm;
    Draw(bowler);
    match_.engine->renderer->frontFaceCulling = false;
    if (match_.characterShadow != nullptr) {
        RenderCharacterShadow(*match_.engine->renderer, *match_.characterShadow, bowler,
                              kFielderShadowBones[0], kFielderShadowBones[1]);
    }
}

void CutScenePage::DrawFieldersWithShadows(bool skipBowlerAndKeeper) const {
    const Puppet* bowler = Bowler();
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        Puppet* fielder = match_.fieldingPlayers[slot].player;
        // The keeper has a fixed slot, but the bowler is found by comparing pointers, whatever
        // slot he is in. A scene that draws these two itself passes true, or they would be drawn
        // twice.
        if (skipBowlerAndKeeper && (slot == kKeeperSlot || fielder == bowler)) {
            continue;
        }
        DrawWithShadow(fielder, kFielderShadowBones[0], kFielderShadowBones[1]);
    }
}

void CutScenePage::DrawUmpire() const {
    DrawWithShadow(match_.umpire.get(), umpire_figure::kShadowBones[0], umpire_figure::kShadowBones[1]);
}

void CutScenePage::DrawIntroScene() {
    DrawStadium();
    DrawStumps();
}

void CutScenePage::DrawWalkInScene() {
    DrawStadium();
    Puppet* walker = Batsman(walkerSlot_);
    ShowKitUnmirrored(walker);
    DrawWithShadow(walker, kBatsmanShadowBones[0], kBatsmanShadowBones[1]);
}

void CutScenePage::DrawWalkOffScene() {
    DrawStadium();
    Puppet* walker = Batsman(walkerSlot_);
    ShowKitUnmirrored(walker);
    DrawWithShadow(walker, kBatsmanShadowBones[0], kBatsmanShadowBones[1]);
    DrawFieldersWithShadows(false);
}

void CutScenePage::DrawMilestoneScene() {
    DrawStadium();
    DrawStumps();
    DrawWithShadow(Striker(), kBatsmanShadowBones[0], kBatsmanShadowBones[1]);
}

void CutScenePage::DrawMilestoneOverlay() {
    match_.RenderEffects();
    if (LargeLayout()) {
        match_.ShowBatsmanMilestoneBar();
    } else {
        match_.ShowBatsmanMilestoneBarIphone();
    }
}

void CutScenePage::DrawOpenersScene() {
    DrawStadium();
    DrawWithShadow(Striker(), kBatsmanShadowBones[0], kBatsmanShadowBones[1]);
}

void CutScenePage::DrawWalkBackScene() {
    DrawStadium();
    DrawStumps();
    DrawStrikerMirroredIfLeftHanded();
    Puppet* nonStriker = NonStriker();
    ShowKitUnmirrored(nonStriker);
    DrawWithShadow(nonStriker, kBatsmanShadowBones[0], kBatsmanShadowBones[1]);
    DrawWithShadow(Keeper(), kFielderShadowBones[0], kFielderShadowBones[1]);
    DrawBowlerMirroredIfLeftArm();
    DrawUmpire();
    DrawFieldersWithShadows(true);
}

void CutScenePage::DrawTossScene() {
    DrawStadium();
    for (std::size_t figure :
         {std::size_t{kTossBowlingCaptain}, std::size_t{kTossBattingCaptain}, std::size_t{kTossUmpire}}) {
        DrawWithShadow(match_.tossPlayers[figure].get(), kFielderShadowBones[0], kFielderShadowBones[1]);
    }
    // The coin goes through plain Draw and so gets no shadow. The three figures above share the
    // fielders' shadow bones, the batting captain included.
    Draw(match_.tossPlayers[kTossCoin].get());
}

void CutScenePage::DrawHawkEyeScene() {
    DrawStadium();
    DrawStumps();
    // Without a hawkEye object, or while its state is false, the scene is just the ground and the
    // stumps. active[0] is set again on every frame drawn, before Render.
    if (match_.hawkEye != nullptr && match_.hawkEye->GetHawkEyeState()) {
        match_.hawkEye->active[0] = 1;
        match_.hawkEye->Render();
    }
}

void CutScenePage::DrawHawkEyeOverlay() {
    // A pending save takes over the overlay for one pass: the flag is cleared, the save is
    // requested and the saving frame is drawn without Skip. The next pass is back to the button
    // unless the flag has been set again.
    if (match_.matchEnd.savingPending != 0) {
        match_.matchEnd.savingPending = 0;
        match_.resumeSaveRequested = 1;
        DrawSavingScreen();
        return;
    }
    DrawSkip();
}

// entryFinished picks the drawing that matches the running scene: 0 gives the entry, anything else
// the walk to the crease. Without sessions only the ground is left.
void CutScenePage::DrawEntryScene() {
    if (sessions == nullptr) {
        DrawStadium();
    } else if (opening.entryFinished == 0) {
        sessions->RenderEntryCutscene();
    } else {
        sessions->RenderMorningSession();
    }
}

void CutScenePage::DrawSkip() {
    // A release noted before this pass ends here, so the scene's update has to look at
    // skipReleased before the overlay is drawn, or the press is lost.
    match_.skipReleased = 0;
    const SkipPlacement& at = LargeLayout() ? kLargeSkip : kSmallSkip;
    match_.RenderSkipButton(at.buttonX, at.buttonY);
    if (match_.commonData != nullptr) {
        CFont::DrawText(match_.commonData->GetFont(kBodyFont), "Skip", at.textX, at.textY, false);
    }
}

// Only the strip is drawn here. The text is drawn separately and does not depend on the sheet, so
// call this first: a bar drawn after the lines would cover them.
void CutScenePage::DrawNameBar() const {
    ICommonModuleDataBase* data = match_.commonData;
    if (data == nullptr || data->imageManager == nullptr) {
        return;
    }
    C2DImage* sheet = data->imageManager->GetImageAt(match_.buttonSheetImageId);
    if (sheet == nullptr) {
        return;
    }
    const NameBarLayout& bar = LargeLayout() ? kLargeNameBar : kSmallNameBar;
    const int x = data->GetX(bar.xPercent) + bar.xOffset;
    const int y = data->GetY(kNameBarYPercent) + bar.yOffset;
    sheet->RenderScale(x, y, bar.sourceX, bar.sourceY, bar.sourceWidth, bar.sourceHeight, bar.drawnWidth,
                       bar.drawnHeight);
}

// Either line may be null and is then left out, while the other keeps its place. firstInHeading
// affects the first line alone; the second is in the body font either way.
void CutScenePage::DrawNameLines(const char* first, const char* second, bool firstInHeading) const {
    ICommonModuleDataBase* data = match_.commonData;
    if (data == nullptr) {
        return;
    }
    const NameBarLayout& bar = LargeLayout() ? kLargeNameBar : kSmallNameBar;
    const int top = data->GetY(kNameBarYPercent);
    if (first != nullptr) {
        CFont::DrawText(data->GetFont(firstInHeading ? kHeadingFont : kBodyFont), first, bar.firstX,
                        top + bar.firstYOffset, false);
    }
    if (second != nullptr) {
        CFont::DrawText(data->GetFont(kBodyFont), second, bar.secondX, top + bar.secondYOffset, false);
    }
}

void CutScenePage::DrawOpenersNames() const {
    const ICommonModuleDataBase* data = match_.commonData;
    if (scorecard == nullptr || data == nullptr) {
        return;
    }
    DrawNameLines(scorecard->RosterName(data->battingTeam, data->striker),
                  scorecard->RosterName(data->battingTeam, data->nonStriker), false);
}

void CutScenePage::DrawWalkOffFigures() const {
    ICommonModuleDataBase* data = match_.commonData;
    if (scorecard == nullptr || data == nullptr) {
        return;
    }
    const auto figures = scorecard->Figures(walkerSlot_);
    if (!figures.has_value()) {
        return;
    }
    const bool large = LargeLayout();
    const NameBarLayout& bar = large ? kLargeNameBar : kSmallNameBar;
    const int top = data->GetY(kNameBarYPercent);
    CFont::DrawText(data->GetFont(kHeadingFont), DismissalLine(*figures).c_str(), bar.firstX,
                    top + bar.firstYOffset, false);
    // The strings live in this array so that their c_str pointers stay valid while the loop draws
    // them. With 12 dots, 5 fours, 2 sixes and a strike rate of 140 the texts are 0s 12, 4s 5, 6s
    // 2 and S.R 140.00.
    const std::array<std::string, 4> counts{
        "0s " + std::to_string(figures->dots), "4s " + std::to_string(figures->fours),
        "6s " + std::to_string(figures->sixes), "S.R " + std::to_string(figures->strikeRate) + ".00"};
    const std::array<int, 4>& columns = large ? kLargeFigureColumns : kSmallFigureColumns;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        CFont::DrawText(data->GetFont(kBodyFont), counts[i].c_str(), columns[i], top + bar.secondYOffset,
                        false);
    }
}

void CutScenePage::DrawLoadingCover() const {
    if (match_.boxQuad == nullptr || match_.commonData == nullptr) {
        return;
    }
    // The quad goes down before the word, which would otherwise be darkened with the rest of the
    // screen.
    match_.boxQuad->SetColor(0, 0, 0, kCoverAlpha);
    match_.boxQuad->Render2D(0, 0, kCoverWidth * kFixedOne, kCoverHeight * kFixedOne);
    CFont* font = match_.commonData->GetFont(kBodyFont);
    if (LargeLayout()) {
        CFont::DrawText(font, "LOADING...", kLargeLoadingTextX, kLargeLoadingTextY, false);
    } else {
        CFont::DrawText(font, "LOADING...", kSmallLoadingTextX, kSmallLoadingTextY, true);
    }
}

void CutScenePage::DrawIntroOverlay() {
    DrawSkip();
    if (opening.preMatchCard != 0) {
        // This test is wider than LargeLayout: each device id but 1 gets the large card, while
        // only 0 gets the large Skip button. An id of 2 would show the large card with the small
        // button.
        const bool largeCard = match_.engine != nullptr && match_.engine->GetDeviceId() != 1;
        if (largeCard) {
            match_.RenderPreMatchImages();
        } else {
            match_.RenderPrematchImagesIphone();
        }
    }
    // Drawn last, so that it darkens Skip and the card too. It appears as soon as the openers'
    // walk-out is requested.
    if (match_.requestedState == STATE_OPENERS_WALK_OUT) {
        DrawLoadingCover();
    }
}

void CutScenePage::DrawWalkInOverlay() {
    DrawNameBar();
    ICommonModuleDataBase* data = match_.commonData;
    if (scorecard != nullptr && data != nullptr) {
        const char* name = scorecard->BatsmanName(walkerSlot_);
        const char* hand =
            scorecard->RightHanded(walkerSlot_) ? "Right Handed Batsman" : "Left Handed Batsman";
        if (LargeLayout()) {
            if (name != nullptr) {
                CFont::DrawText(data->GetFont(kHeadingFont), name, kLargeWalkInNameX, kLargeWalkInNameY,
                                false);
            }
            // The name is already in its own place, so null leaves the first line out and only the
            // hand is added below; the heading flag then has no effect.
            DrawNameLines(nullptr, hand, true);
        } else {
            DrawNameLines(name, hand, true);
        }
    }
    DrawSkip();
}

void CutScenePage::DrawWalkOffOverlay() {
    DrawNameBar();
    DrawWalkOffFigures();
    match_.RenderEffects();
    DrawSkip();
}

void CutScenePage::DrawOpenersOverlay() {
    // The view is changed in the 2D pass, after the walk's figures have been drawn, so the last
    // picture keeps the walk's camera and the bowler's end view is set for the next ball.
    if (match_.requestedState == STATE_NEXT_BALL && match_.commonData != nullptr &&
        match_.commonData->cameraManager != nullptr) {
        match_.commonData->cameraManager->SetCameraView(kViewBowlersEnd);
    }
    DrawNameBar();
    DrawSkip();
    DrawOpenersNames();
}

void CutScenePage::DrawTossOverlay() {
    if (match_.button.pulseRunning != 0) {
        match_.RenderButtonAnimation();
    }
    if (LargeLayout()) {
        match_.RenderTossScreenIpad();
    } else {
        match_.RenderTossScreenIphone();
    }
}

void CutScenePage::DrawEntryOverlay() {
    const ICommonModuleDataBase* data = match_.commonData;
    // The innings' own names: a day after the first the batting order has moved on from the roster's.
    const char* striker =
        scorecard != nullptr && data != nullptr ? scorecard->BatsmanName(data->striker) : nullptr;
    // The bar goes under Skip, which it would otherwise cover.
    if (striker != nullptr) {
        DrawNameBar();
    }
    DrawSkip();
    // A striker's name can only have come from a scorecard with data present, so neither pointer
    // is null here. The partner's name may still be null, and DrawNameLines then leaves it out.
    if (striker != nullptr) {
        DrawNameLines(striker, scorecard->BatsmanName(data->nonStriker), false);
    }
}
