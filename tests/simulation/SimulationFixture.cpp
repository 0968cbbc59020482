/*
 * Drives a match by hand, with no real time, input or animation. A test moves the clock with
 * `Frame`, writes touches into the real game object and the key manager, and calls `ClearEdges`
 * when the tick is over, or the same press or release is seen again. Clips are plain counters that
 * advance only in `Update`, apart from the clock. State requests are recorded and take effect only
 * when the test applies them.
 */
#include "tests/simulation/SimulationFixture.h"

#include <cmath>

std::int32_t ScriptedFigures::LengthOf(const std::string& clip) const {
    const auto found = lengths.find(clip);
    return found != lengths.end() ? found->second : 1000;
}

// Starts from zero even if the same clip is already playing, but keeps the mode set earlier. A
// null figure is ignored and not logged; an unregistered one is logged as "?:clip".
void ScriptedFigures::Play(Puppet* figure, std::string_view clip, bool loop) {
    if (figure == nullptr) return;
    Clip& c = playing[figure];
    c.name = std::string(clip);
    c.loop = loop;
    c.time = 0;
    c.over = false;
    const auto name = names.find(figure);
    started.push_back((name != names.end() ? name->second : std::string("?")) + ":" + c.name);
}

// The view points into the stored name, so it doesn't outlast the figure's next `Play`. It is
// empty for a figure that has played nothing.
std::string_view ScriptedFigures::CurrentClip(const Puppet* figure) const {
    const auto found = playing.find(figure);
    return found != playing.end() ? std::string_view(found->second.name) : std::string_view{};
}

bool ScriptedFigures::IsOver(const Puppet* figure) const {
    const auto found = playing.find(figure);
    return found != playing.end() && found->second.over;
}

std::int32_t ScriptedFigures::ClipTime(const Puppet* figure) const {
    const auto found = playing.find(figure);
    return found != playing.end() ? found->second.time : 0;
}

void ScriptedFigures::SetClipTime(Puppet* figure, std::int32_t ms) {
    const auto found = playing.find(figure);
    if (found != playing.end()) found->second.time = ms;
}

void ScriptedFigures::SetMode(Puppet* figure, std::int32_t mode) {
    const auto found = playing.find(figure);
    if (found != playing.end()) found->second.mode = mode;
}

void ScriptedFigures::Update(Puppet* figure, std::int32_t ms) {
    const auto found = playing.find(figure);
    if (found == playing.end() || found->second.name.empty()) return;
    Clip& c = found->second;
    const std::int32_t length = LengthOf(c.name);
    c.time += ms;
    if (c.loop) {
        // With a length of 1000, a clip at 990 given 20 ms is over and stands at 10; the next 20
        // ms clear the flag again.
        c.over = c.time >= length;
        if (c.over) c.time -= length;
    } else {
        if (c.time >= length) {
            // Held at its end, so the clip stays over on later updates until it is played anew.
            c.time = length;
            c.over = true;
        }
    }
}

Vector3 ScriptedFigures::BonePosition(const Puppet* figure, std::int32_t bone) const {
    if (figure == nullptr) return {};
    const auto found = boneOffsets.find({figure, bone});
    Vector3 offset = found != boneOffsets.end() ? found->second : Vector3{};
    // As the engine places a bone: a mirrored figure's offsets are mirrored too.
    if (figure->scale.x < 0) offset.x = -offset.x;
    // The figure's facing doesn't turn the offset; only the mirroring and the placement count.
    return figure->translation + offset;
}

Vector3 ScriptedFigures::RootOffset(const Puppet* figure) const {
    const auto found = rootOffsets.find(figure);
    return found != rootOffsets.end() ? found->second : Vector3{};
}

FakeMatch::FakeMatch() : common(GetCommonDataRef()), game(std::make_unique<Game>(&engineObject)) {
    common->engine = &engineObject;
    common->game = game.get();
    common->screenWidth = 480;
    common->screenHeight = 320;
    engineObject.clock.nowMs = 1000000;
}

// Members go in reverse order, the game before the common data, so the pointer is cleared first
// and never dangles.
FakeMatch::~FakeMatch() { common->game = nullptr; }

void FakeMatch::SetNewState(std::int32_t newState, std::int32_t param) {
    requested = newState;
    requests.emplace_back(newState, param);
}

Fixed FakeMatch::LookAtPosNew(Fixed x0, Fixed z0, Fixed x1, Fixed z1) const {
    // Degrees from +z towards +x, 0..360, in double precision.
    double degrees = std::atan2(static_cast<double>(x1 - x0), static_cast<double>(z1 - z0)) * 180.0 / M_PI;
    // Due +x gives 90 degrees, or 5898240; due -x gives -90, which becomes 270, or 17694720.
    if (degrees < 0) degrees += 360.0;
    return static_cast<Fixed>(degrees * 65536.0);
}

void FakeMatch::Frame(std::int32_t ms) {
    engineObject.frameDeltaMs = ms;
    engineObject.clock.nowMs += ms;
}

void FakeMatch::TouchDown(std::int32_t x, std::int32_t y) {
    game->touchPhase = kTouchPhaseDown;
    game->touchStartX = game->touchX = x;
    game->touchStartY = game->touchY = y;
    game->touchPressed = 1;
    engineObject.keys.KeyDown(kKeyContinue);
}

void FakeMatch::TouchMove(std::int32_t x, std::int32_t y) {
    game->touchPhase = kTouchPhaseMoved;
    // The start point stays where the press put it, so a drag can be measured from it.
    game->touchX = x;
    game->touchY = y;
    game->touchMoved = 1;
}

void FakeMatch::TouchUp(std::int32_t x, std::int32_t y) {
    game->touchPhase = kTouchPhaseUp;
    // A release moves the start point too, so afterwards it no longer tells where the press was.
    game->touchStartX = game->touchX = x;
    game->touchStartY = game->touchY = y;
    game->touchReleased = 1;
    game->tapped = 1;
    engineObject.keys.KeyUp(kKeyContinue);
}

// Phase, position and the key's state stay as they are; only the one-tick flags go.
void FakeMatch::ClearEdges() {
    game->touchPressed = 0;
    game->touchReleased = 0;
    game->touchMoved = 0;
    game->tapped = 0;
}

std::unique_ptr<Puppet> MakeFigure() { return std::make_unique<Puppet>(nullptr); }
