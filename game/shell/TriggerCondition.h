#pragma once
// A condition for a scripted event, with enabling, one-shot behaviour and forcing.

#include <cstdint>

#include "game/shell/BaseObject.h"

/// A scripted event's condition: a subclass supplies the test (`CheckCondition`), the base adds
/// enabling, one-shot behaviour and forcing. A trigger starts enabled, not forced, with a false last
/// result.
class CTriggerCondition : public CBaseObject {
public:
    /// Not one-shot.
    CTriggerCondition() = default;
    explicit CTriggerCondition(bool oneTime) : oneTime_(oneTime) {}

    void EnableTrigger() { disabled_ = false; }
    void DisableTrigger() { disabled_ = true; }
    void SetIsOneTimeTrigger(bool oneTime) { oneTime_ = oneTime; }
    /// A forced trigger answers true without running the test (until it is disabled or spent).
    void ForceTrigger(bool forced) { forced_ = forced; }

    /// Whether the event should fire now:
    /// - a disabled trigger loses its forcing and answers false;
    /// - a one-shot trigger whose last answer was true loses its forcing, disables itself and answers
    ///   false;
    /// - otherwise the answer is true when forced, else the test's, and is kept as the last answer.
    bool CheckTrigger();

protected:
    /// The subclass's condition.
    virtual bool CheckCondition() = 0;

private:
    bool disabled_ = false;
    bool lastResult_ = false;
    bool oneTime_ = false;
    bool forced_ = false;
};
