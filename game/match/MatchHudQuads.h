#pragma once
// The plain and pictured quads that the match's 2D passes draw with.

#include <array>
#include <memory>

class Quad;
class UserQuad;

/// The HUD's quads, made with the match content and deleted with it. The match module derives from
/// it, and its pages draw these as the module's own members.
struct MatchHudQuads {
    std::unique_ptr<Quad> boxQuad;  ///< White; `Drawbox`.
    std::unique_ptr<Quad> passAndPlayQuad;
    std::array<std::unique_ptr<Quad>, 2> markerQuads;
    std::unique_ptr<Quad> cutSceneQuad;  ///< Plain white, for the cut-scene screens.
    std::array<std::unique_ptr<Quad>, 2> timingBarQuads;
    std::unique_ptr<Quad> plainQuad;
    std::unique_ptr<UserQuad> userQuad;
};
