#pragma once
// A match for the simulation's tests: an engine with a settable clock, frame time and layout, the
// real common data and game object, players whose clips are scripted by length, and a match module
// that only records the states asked of it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/ZPLInputManager.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CommonModuleData.h"
#include "game/shell/Game.h"
#include "game/simulation/ButtonPressBlock.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "tests/support/ManualTimer.h"

/// An engine of the small (or large) layout; no renderer.
class SimEngine : public Engine {
public:
    SimEngine() {
        timer = &clock;
        inputManager = &keys;
    }
    ~SimEngine() override {
        timer = nullptr;
        inputManager = nullptr;
    }
    unsigned int GetDeviceId() override { return layout; }

    ManualTimer clock;
    ZPLInputManager keys;
    unsigned int layout = 1;
};

/// Clips by name with a length: a clip plays on by the time it is given and is over from its last
/// millisecond on (a looping one only on the update in which it wraps). Bones sit at the figure's
/// placement plus an offset the test gives; the root's clip offset is the test's too.
class ScriptedFigures : public FigureAnimator {
public:
    struct Clip {
        std::string name;
        bool loop = false;
        std::int32_t time = 0;
        bool over = false;
        std::int32_t mode = 0;
    };

    void Play(Puppet* figure, std::string_view clip, bool loop) override;
    [[nodiscard]] std::string_view CurrentClip(const Puppet* figure) const override;
    [[nodiscard]] bool IsOver(const Puppet* figure) const override;
    [[nodiscard]] std::int32_t ClipTime(const Puppet* figure) const override;
    void SetClipTime(Puppet* figure, std::int32_t ms) override;
    void SetMode(Puppet* figure, std::int32_t mode) override;
    void Update(Puppet* figure, std::int32_t ms) override;
    [[nodiscard]] Vector3 BonePosition(const Puppet* figure, std::int32_t bone) const override;
    [[nodiscard]] Vector3 RootOffset(const Puppet* figure) const override;

    /// The length of a clip; clips not named run 1000 ms.
    std::map<std::string, std::int32_t> lengths;
    std::map<const Puppet*, Clip> playing;
    /// A bone's offset from its figure's place, unmirrored; a mirrored figure's bone lies mirrored.
    std::map<std::pair<const Puppet*, std::int32_t>, Vector3> boneOffsets;
    std::map<const Puppet*, Vector3> rootOffsets;
    /// Every clip started, in order, as "figure-index:clip" where figures were registered by `Name`.
    std::vector<std::string> started;
    std::map<const Puppet*, std::string> names;

private:
    [[nodiscard]] std::int32_t LengthOf(const std::string& clip) const;
};

/// The match module as the simulation sees it.
class FakeMatch : public MatchServices {
public:
    FakeMatch();
    ~FakeMatch() override;

    Engine* engine() override { return &engineObject; }
    ICommonModuleDataBase* commonData() override { return common.get(); }
    FigureAnimator& figures() override { return clips; }
    [[nodiscard]] std::int32_t CurrentState() const override { return state; }
    [[nodiscard]] std::int32_t RequestedState() const override { return requested; }
    void SetNewState(std::int32_t newState, std::int32_t param) override;
    [[nodiscard]] std::int32_t OutType() const override { return outType; }
    [[nodiscard]] bool ReplayActive() const override { return replay; }
    [[nodiscard]] bool UserSideBowls() const override { return userBowls; }
    [[nodiscard]] bool StrikerLeftHanded() const override { return leftHanded; }
    [[nodiscard]] Fixed LookAtPosNew(Fixed x0, Fixed z0, Fixed x1, Fixed z1) const override;
    ButtonPressBlock& pressBlock() override { return block; }
    [[nodiscard]] bool HandOverMessageShowing() const override { return handOverMessage; }

    /// Sets the frame time and moves the clock on by it.
    void Frame(std::int32_t ms);
    /// Applies the last request, as the page machine does on the next frame.
    void ApplyRequest() { state = requested; }

    // Touch, as the game object's events leave it.
    void TouchDown(std::int32_t x, std::int32_t y);
    void TouchMove(std::int32_t x, std::int32_t y);
    void TouchUp(std::int32_t x, std::int32_t y);
    /// The end of a tick: the edge flags go.
    void ClearEdges();

    SimEngine engineObject;
    std::unique_ptr<ICommonModuleDataBase> common;
    std::unique_ptr<Game> game;
    ScriptedFigures clips;
    ButtonPressBlock block;
    std::int32_t state = 2;
    std::int32_t requested = 2;
    std::vector<std::pair<std::int32_t, std::int32_t>> requests;
    std::int32_t outType = -1;
    bool replay = false;
    bool userBowls = false;
    bool leftHanded = false;
    bool handOverMessage = false;
};

/// A puppet without a model: placement, scale and facing only.
[[nodiscard]] std::unique_ptr<Puppet> MakeFigure();
