// Trigger conditions: enabling, one-shot triggers and forcing.

#include <gtest/gtest.h>

#include "game/shell/TriggerCondition.h"

namespace {

// Counts how often the condition is asked, which tells an answer taken from the condition from one
// given by forcing or by a spent trigger.
class CountingTrigger : public CTriggerCondition {
public:
    using CTriggerCondition::CTriggerCondition;

    bool condition = true;
    int tests = 0;

protected:
    bool CheckCondition() override {
        ++tests;
        return condition;
    }
};

// Only the first check asks the condition. The second finds the trigger spent and disables it;
// enabling it again does not clear the last answer, so the count stays at 1.
TEST(TriggerCondition, AOneShotTriggerFiresOnceAndStaysSpentWhenEnabledAgain) {
    CountingTrigger trigger(true);
    EXPECT_TRUE(trigger.CheckTrigger());
    EXPECT_FALSE(trigger.CheckTrigger());
    EXPECT_FALSE(trigger.CheckTrigger()) << "spent triggers disable themselves";
    trigger.EnableTrigger();
    EXPECT_FALSE(trigger.CheckTrigger()) << "its last answer is still true";
    EXPECT_FALSE(trigger.CheckTrigger());
    EXPECT_EQ(trigger.tests, 1);
}

TEST(TriggerCondition, ARepeatingTriggerAsksItsConditionEveryTime) {
    CountingTrigger trigger;
    EXPECT_TRUE(trigger.CheckTrigger());
    trigger.condition = false;
    EXPECT_FALSE(trigger.CheckTrigger());
    trigger.condition = true;
    EXPECT_TRUE(trigger.CheckTrigger());
    EXPECT_EQ(trigger.tests, 3);
}

TEST(TriggerCondition, AForcedTriggerFiresWithoutItsConditionAndADisabledOneLosesItsForcing) {
    CountingTrigger trigger;
    trigger.condition = false;
    trigger.ForceTrigger(true);
    EXPECT_TRUE(trigger.CheckTrigger());
    EXPECT_EQ(trigger.tests, 0);

    trigger.DisableTrigger();
    // A check while disabled answers false and also drops the forcing, so the next enabled check
    // asks the condition, which is false.
    EXPECT_FALSE(trigger.CheckTrigger());
    trigger.EnableTrigger();
    EXPECT_FALSE(trigger.CheckTrigger()) << "the forcing went with the disabled check";
    EXPECT_EQ(trigger.tests, 1);
}

TEST(TriggerCondition, ASpentOneShotTriggerLosesItsForcing) {
    CountingTrigger trigger;
    trigger.SetIsOneTimeTrigger(true);
    trigger.ForceTrigger(true);
    trigger.condition = false;
    EXPECT_TRUE(trigger.CheckTrigger());
    // The forced answer counts as the one firing, so this check disables the trigger and drops the
    // forcing.
    EXPECT_FALSE(trigger.CheckTrigger());
    // Without the one-shot rule the earlier true answer no longer blocks the check.
    trigger.SetIsOneTimeTrigger(false);
    trigger.EnableTrigger();
    EXPECT_FALSE(trigger.CheckTrigger());
    EXPECT_EQ(trigger.tests, 1) << "the forcing is gone, so the condition is asked";
}

}  // namespace
