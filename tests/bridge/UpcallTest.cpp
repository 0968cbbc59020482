// The upcalls other than the framed reads: what each passes to the host and what it answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commonSrc/resource/HostInterface.h"
#include "tests/bridge/BridgeFixture.h"

namespace {

class Upcalls : public BridgeFixture {};

TEST_F(Upcalls, FileHandlesAreTheHostsPlusOneAndAFailedOpenIsNoFile) {
    struct Case {
        std::int32_t hostAnswer;
        int handle;
    };
    // The host's answer plus one becomes the handle, so 0 is free to mean no file. Any negative
    // answer, not just -1, counts as a failure. 2147483647 has no successor in an int, so it is
    // also reported as no file instead of overflowing.
    for (const Case c : {Case{-1, 0}, Case{0, 1}, Case{5, 6}, Case{-7, 0}, Case{2147483647, 0}}) {
        host.fopenAnswer = c.hostAnswer;
        InEntryPoint([&] { EXPECT_EQ(CurrentHost()->fopen("sound.txt", 2), c.handle) << c.hostAnswer; });
    }
    // `at` throws if no call was recorded, so a missing upcall fails the test instead of reading
    // past the vector.
    const Upcall open = host.CallsOf(HostMethod::kFopen).at(0);
    EXPECT_EQ(open.StringArgument(0), "sound.txt");
    EXPECT_EQ(open.IntArgument(1), 2);
}

TEST_F(Upcalls, FileCallsPassTheHostsHandle) {
    // One answer serves both `fseek` and `fwrite`. It differs from their error value -1, so a
    // result of 42 must have come from the host.
    host.intAnswer = 42;
    InEntryPoint([&] {
        HostInterface* hostInterface = CurrentHost();
        hostInterface->fclose(6);
        EXPECT_EQ(hostInterface->fseek(6, -1, 1), 42);
        EXPECT_EQ(hostInterface->fwrite(6, "abc", 3), 42);
        // A negative length and a null buffer are turned down before the host is involved. That is
        // why only one write is recorded below, although three were attempted.
        EXPECT_EQ(hostInterface->fwrite(6, "abc", -1), -1);
        EXPECT_EQ(hostInterface->fwrite(6, nullptr, 2), -1);
    });
    EXPECT_EQ(host.CallsOf(HostMethod::kFclose).at(0).IntArgument(0), 5);
    const Upcall seek = host.CallsOf(HostMethod::kFseek).at(0);
    EXPECT_EQ(seek.ToString(), "fseek(5, -1, 1)");
    const std::vector<Upcall> writes = host.CallsOf(HostMethod::kFwrite);
    ASSERT_EQ(writes.size(), 1U);
    EXPECT_EQ(writes[0].IntArgument(0), 5);
    // The bytes travel as a Java array of their own; `std::get` throws if the argument was
    // recorded as any other type.
    EXPECT_EQ(std::get<std::vector<std::uint8_t>>(writes[0].arguments[1]),
              (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(writes[0].IntArgument(2), 3);
}

TEST_F(Upcalls, MissingMethodsAnswerTheirMissingValuesAndLeaveNoException) {
    // The list mixes methods that return a value with ones that return nothing. Each of the former
    // has its own value for a missing method: 0 means no file or no buffer, -1 an error, and false
    // a refusal.
    for (const char* name : {"fopen", "fseek", "fwrite", "LoadSound", "selectResourceLoader",
                             "getDefaultResourceLoaderMaxBufferSize", "PlaySound", "notifyCompletion"}) {
        jni.HideMethod(name);
    }
    InEntryPoint([&] {
        HostInterface* hostInterface = CurrentHost();
        EXPECT_EQ(hostInterface->fopen("sound.txt", 1), 0);
        EXPECT_EQ(hostInterface->fseek(1, 0, 0), -1);
        EXPECT_EQ(hostInterface->fwrite(1, "x", 1), -1);
        EXPECT_EQ(hostInterface->LoadSound("crowd.mp3", true), -1);
        EXPECT_FALSE(hostInterface->selectResourceLoader("res/cricket.dat"));
        EXPECT_EQ(hostInterface->getResourceLoaderBufferSize(), 0);
        hostInterface->PlaySound(1);
        hostInterface->notifyCompletion();
    });
    EXPECT_TRUE(host.calls.empty());
    // The flag is set even though the host could not be told, so the instance still counts as
    // finished and runs no more frames.
    EXPECT_TRUE(bridge->completed);
}

TEST_F(Upcalls, NamesThatAreNullOrNotModifiedUtf8AreNeverSent) {
    InEntryPoint([&] {
        HostInterface* hostInterface = CurrentHost();
        EXPECT_FALSE(hostInterface->selectResourceLoader(nullptr));
        EXPECT_EQ(hostInterface->fopen(nullptr, 1), 0);
        // The byte 0xFF cannot occur in modified UTF-8, the encoding JNI strings are made from.
        EXPECT_EQ(hostInterface->fopen("bad\xFFname.txt", 1), 0);
        // This is a four-byte sequence, which is valid in standard UTF-8 but not in the modified
        // form, where such a character is written as two surrogates of three bytes each. The call
        // fails with the same -1 as a missing method.
        EXPECT_EQ(hostInterface->LoadSound("\xF0\x9F\x8F\x8F.mp3", false), -1);
        hostInterface->openLinkInBrowser(nullptr);
    });
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Upcalls, SoundsAndResourcesPassTheirArguments) {
    host.intAnswer = 3;
    InEntryPoint([&] {
        HostInterface* hostInterface = CurrentHost();
        EXPECT_EQ(hostInterface->LoadSound("menu_bg.mp3", true), 3);
        hostInterface->PlaySound(3);
        hostInterface->StopAllSounds();
        // The scripted host answers true to every boolean method, so this shows the host's answer
        // being passed back.
        EXPECT_TRUE(hostInterface->selectResourceLoader("cricket.dat"));
        EXPECT_TRUE(hostInterface->skipResourceBytes(12));
    });
    std::vector<std::string> seen;
    for (const Upcall& call : host.calls) {
        seen.push_back(call.ToString());
    }
    // Comparing the whole list checks the order of the calls and that nothing was sent besides
    // them, as well as the arguments.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"LoadSound(\"menu_bg.mp3\", true)", "PlaySound(3)", "StopAllSounds()",
                                        "selectResourceLoader(\"cricket.dat\")", "skipResourceBytes(12)"}));
}

TEST_F(Upcalls, BetweenEntryPointsInstanceUpcallsDoNothing) {
    OutsideEntryPoint([&] {
        // There is no current host outside an entry point, so the calls below go to the bridge
        // directly. They return the same values as for a missing method, and the host sees none of
        // them.
        EXPECT_EQ(CurrentHost(), nullptr);
        EXPECT_EQ(bridge->fopen("sound.txt", 1), 0);
        EXPECT_EQ(bridge->LoadSound("crowd.mp3", false), -1);
        std::vector<std::uint8_t> dest(4);
        EXPECT_EQ(bridge->readFromResource(dest.data(), 4), 0);
    });
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Upcalls, TheBrowserAndAdvertisementCallsUseTheVmAndTheHostObject) {
    // These are made on the VM's environment with the global reference, so they work outside an
    // entry point too.
    OutsideEntryPoint([&] {
        bridge->openLinkInBrowser("https://example.org/fans");
        bridge->enableADScreen();
        bridge->showIngameAD();
        bridge->hideIngameAD();
    });
    std::vector<std::string> seen;
    for (const Upcall& call : host.calls) {
        seen.push_back(call.ToString());
    }
    // Unlike the calls in the test above, these do reach the host, and in the order they were
    // made.
    EXPECT_EQ(seen, (std::vector<std::string>{"openLinkInBrowser(\"https://example.org/fans\")",
                                              "enableADScreen()", "showIngameAD()", "hideIngameAD()"}));
}

TEST_F(Upcalls, WholeFilesComeBackWithTheirSize) {
    host.fileContents = {'h', 'i', '!'};
    // Starts with a stray byte to show that the file's contents replace what the vector held and
    // are not appended to it.
    std::vector<std::uint8_t> data{9};
    InEntryPoint([&] { EXPECT_TRUE(bridge->readFile("notes.txt", data)); });
    EXPECT_EQ(data, host.fileContents);
    jni.HideMethod("readFile");
    InEntryPoint([&] { EXPECT_FALSE(bridge->readFile("notes.txt", data)); });
    // After the first read `data` held three bytes. A failed read has to clear them, so a caller
    // cannot mistake the previous file for this one.
    EXPECT_TRUE(data.empty());
}

}  // namespace
