/*
 * Creates and frees a bridge through the JNI entry points around each test. Every call into the
 * library, and every body a test hands over, runs between BeginCall and EndCall, whose leftovers
 * must be clean.
 */
#include "tests/bridge/BridgeFixture.h"

#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/bridge/NativeEntryPoints.h"

void BridgeFixture::SetUp() {
    ASSERT_EQ(JNI_OnLoad(jni.vm(), nullptr), JNI_VERSION_1_4);
    const jobject self = jni.BeginCall();
    handle = Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeCreateInstance(jni.env(), self);
    const CallLeftovers leftovers = jni.EndCall();
    ASSERT_TRUE(leftovers.Clean()) << leftovers.Describe();
    bridge = instance_registry::Find(handle);
    ASSERT_NE(bridge, nullptr);
    // Forgets the host calls made during creation, so a test sees only its own.
    host.calls.clear();
}

void BridgeFixture::TearDown() {
    const jobject self = jni.BeginCall();
    Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeFree(jni.env(), self, handle);
    const CallLeftovers leftovers = jni.EndCall();
    EXPECT_TRUE(leftovers.Clean()) << leftovers.Describe();
    // Checked after the free, when the bridge must have given back its global references.
    EXPECT_EQ(jni.GlobalReferences(), 0);
}

void BridgeFixture::InEntryPoint(const std::function<void()>& body) {
    const jobject self = jni.BeginCall();
    {
        // The inner braces end this scope before EndCall takes stock of what the call left behind.
        const AndroidFramework::EntryScope scope(*bridge, jni.env(), self);
        body();
    }
    const CallLeftovers leftovers = jni.EndCall();
    EXPECT_TRUE(leftovers.Clean()) << leftovers.Describe();
}

void BridgeFixture::OutsideEntryPoint(const std::function<void()>& body) {
    jni.BeginCall();
    body();
    const CallLeftovers leftovers = jni.EndCall();
    EXPECT_TRUE(leftovers.Clean()) << leftovers.Describe();
}
