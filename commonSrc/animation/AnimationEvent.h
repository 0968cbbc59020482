#pragma once
// The events that bone animations raise at their tagged frames, and the handlers that take them.

#include <cstdint>
#include <string>
#include <string_view>

/// An event: a type and a text. Bone animation tags raise type 3 with the tag's name as text.
struct Event {
    std::int32_t type = 0;
    std::string data;
};

/// An event fixed to a frame of an animation.
class AnimationEvent {
public:
    AnimationEvent() = default;
    AnimationEvent(const AnimationEvent&) = delete;
    AnimationEvent& operator=(const AnimationEvent&) = delete;
    virtual ~AnimationEvent() = default;

    virtual void SetFrameNumber(std::int32_t frame) { frameNumber = frame; }
    /// Copies the text into the event's data.
    virtual void SetData(std::string_view text) { event.data.assign(text); }

    Event event;
    std::int32_t frameNumber = 0;
};

/// The event a bone animation's tag becomes.
class BoneAnimationEvent final : public AnimationEvent {
public:
    static constexpr std::int32_t kType = 3;

    BoneAnimationEvent() { event.type = kType; }
};

/// Called with its context and the event when a bone animation passes an event of its name.
using AnimationEventCallback = void (*)(void* context, const Event& event);

/// One registered handler: the first whose name equals an event's data takes the event.
struct AnimationEventHandler {
    AnimationEventCallback callback = nullptr;
    void* context = nullptr;  ///< Borrowed; handed back to the callback.
    std::string name;
};
