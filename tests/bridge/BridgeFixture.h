#pragma once
// A bridge created through the real entry points over the fake JNI and a scripted host, with a way
// to run code inside an entry-point call as the engine would.

#include <gtest/gtest.h>

#include <functional>

#include "commonSrc/bridge/AndroidFramework.h"
#include "tests/bridge/ScriptedHost.h"
#include "tests/support/FakeJni.h"

class BridgeFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs `body` as the library runs its upcalls: inside an entry-point call of this bridge. The
    /// call must leave no references, pins or exceptions behind.
    void InEntryPoint(const std::function<void()>& body);
    /// Runs `body` in a JNI call frame that is not one of this bridge's entry points.
    void OutsideEntryPoint(const std::function<void()>& body);

    ScriptedHost host;
    FakeJni jni{host};
    jint handle = 0;
    AndroidFramework* bridge = nullptr;
};
