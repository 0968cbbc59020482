/*
 * Tests disabling, then a spent one-shot, then forcing, so CheckCondition runs only when none of
 * them decides.
 */
#include "game/shell/TriggerCondition.h"

bool CTriggerCondition::CheckTrigger() {
    if (disabled_) {
        forced_ = false;
        return false;
    }
    if (oneTime_ && lastResult_) {
        forced_ = false;
        disabled_ = true;
        return false;
    }
    lastResult_ = forced_ || CheckCondition();
    return lastResult_;
}
