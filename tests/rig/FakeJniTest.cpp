/*
 * Drives a fake JNI environment through real JNIEnv and JavaVM calls, as native code would, and
 * checks what reaches the host behind it. A scripted host records the decoded arguments and
 * returns a fixed answer by result type, so a test can compare both directions. The fixture opens
 * a simulated native call, and ending that call reports the references, pins and exceptions left
 * over. Ordinary Java errors show up as pending exceptions that must be cleared before most
 * further calls, while misuse of the interface ends the process and is checked with death tests.
 */
#include "tests/support/FakeJni.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace {

// Answers every method with a fixed value of its result type and keeps what it was given.
class ScriptedHost final : public HostMethods {
public:
    // The call is stored before the answer is chosen, and the arguments are copied out of the
    // span, so they can be inspected after the call has returned. Void and string methods both
    // answer with an empty value.
    HostValue Call(HostMethod method, std::span<const HostValue> arguments) override {
        calls.push_back(Upcall{method, {arguments.begin(), arguments.end()}});
        switch (HostMethodInfo(method).result) {
            case JavaType::kInt:
                return 42;
            case JavaType::kBoolean:
                return true;
            case JavaType::kByteArray:
                return array;
            case JavaType::kVoid:
            case JavaType::kString:
                break;
        }
        return std::monostate{};
    }

    std::vector<Upcall> calls;
    // A framed reply: a big-endian count of 2 followed by two bytes, six in all. Tests may replace
    // it with an empty value to answer null.
    HostValue array = std::vector<std::uint8_t>{0, 0, 0, 2, 'h', 'i'};
};

// As the bridge looks a method up: the object's class, the id, the class reference deleted.
jmethodID LookupIn(JNIEnv* env, jobject self, const char* name, const char* signature) {
    const jclass cls = env->GetObjectClass(self);
    const jmethodID id = env->GetMethodID(cls, name, signature);
    env->DeleteLocalRef(cls);
    return id;
}

class FakeJniTest : public ::testing::Test {
protected:
    // The members are initialised in the order they are declared: jni needs the host, and env
    // comes from jni. BeginCall supplies the object that the tests call methods on.
    FakeJniTest() : jni(host), env(jni.env()) { self = jni.BeginCall(); }

    jmethodID Lookup(const char* name, const char* signature) { return LookupIn(env, self, name, signature); }

    ScriptedHost host;
    FakeJni jni;
    JNIEnv* env;
    jobject self = nullptr;
};

TEST_F(FakeJniTest, FindsExactlyTheCatalogueMethods) {
    for (const HostMethodEntry& entry : HostCatalogue()) {
        // GetMethodID takes null-terminated text, so name and signature are copied into strings
        // first.
        const std::string name(entry.name);
        const std::string signature(entry.signature);
        EXPECT_NE(Lookup(name.c_str(), signature.c_str()), nullptr) << name << signature;
        EXPECT_FALSE(env->ExceptionCheck());
    }
    struct Missing {
        const char* name;
        const char* signature;
    };
    // The first three rows are near misses: a dropped parameter, a different capital and a
    // different array type. Name, parameters and result must all match.
    const Missing missing[] = {{"fopen", "(Ljava/lang/String;)I"},
                               {"Fopen", "(Ljava/lang/String;I)I"},
                               {"readResource", "(I)[I"},
                               {"nativeLoop", "(IJ)I"}};
    for (const Missing& method : missing) {
        EXPECT_EQ(Lookup(method.name, method.signature), nullptr) << method.name;
        ASSERT_TRUE(env->ExceptionCheck());
        // ExceptionOccurred hands out a local reference of its own, which has to be deleted;
        // clearing the exception does not do that.
        const jthrowable exception = env->ExceptionOccurred();
        EXPECT_NE(exception, nullptr);
        EXPECT_NE(jni.PendingException().find("NoSuchMethodError"), std::string::npos);
        env->ExceptionClear();
        env->DeleteLocalRef(exception);
        EXPECT_FALSE(env->ExceptionCheck());
    }
}

TEST_F(FakeJniTest, HiddenMethodsAreMissingUntilShown) {
    jni.HideMethod("fread");
    EXPECT_EQ(Lookup("fread", "(II)[B"), nullptr);
    // The lookup of fread left an exception pending, and it must be cleared before the next
    // lookup. Hiding one method leaves the others visible.
    env->ExceptionClear();
    EXPECT_NE(Lookup("fwrite", "(I[BI)I"), nullptr);
    jni.ShowAllMethods();
    EXPECT_NE(Lookup("fread", "(II)[B"), nullptr);
}

TEST_F(FakeJniTest, AThrowingMethodAnswersZeroWithAnExceptionPending) {
    const jmethodID fopen = Lookup("fopen", "(Ljava/lang/String;I)I");
    const jmethodID read = Lookup("readResource", "(I)[B");
    // The ids were found beforehand, so the exception comes from the call and not from the lookup.
    jni.ThrowFrom(HostMethod::kFopen);
    jni.ThrowFrom(HostMethod::kReadResource);
    const jstring name = env->NewStringUTF("a.txt");
    EXPECT_EQ(env->CallIntMethod(self, fopen, name, 1), 0);
    EXPECT_NE(jni.PendingException().find("IOException"), std::string::npos);
    env->ExceptionClear();
    EXPECT_EQ(env->CallObjectMethod(self, read, 4), nullptr);
    env->ExceptionClear();
    // A throwing method is cut off before the host, so nothing was recorded.
    EXPECT_TRUE(host.calls.empty());
    jni.StopThrowing();
    EXPECT_EQ(env->CallIntMethod(self, fopen, name, 1), 42);
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(name);
}

TEST_F(FakeJniTest, CallsReachTheHostWithTheirArgumentsInEveryForm) {
    const jmethodID fopen = Lookup("fopen", "(Ljava/lang/String;I)I");
    const jmethodID select = Lookup("selectResourceLoader", "(Ljava/lang/String;)Z");
    const jmethodID play = Lookup("PlaySound", "(I)V");
    const jmethodID read = Lookup("readResource", "(I)[B");
    const jmethodID load = Lookup("LoadSound", "(Ljava/lang/String;Z)I");

    const jstring name = env->NewStringUTF("sound.txt");
    EXPECT_EQ(env->CallIntMethod(self, fopen, name, 2), 42);
    // The A forms take their arguments as an array of unions, and the method's signature decides
    // which member is read.
    const jvalue fopenArguments[] = {{.l = name}, {.i = 4}};
    EXPECT_EQ(env->CallIntMethodA(self, fopen, fopenArguments), 42);
    // A null string must arrive as a null argument, not as empty text.
    EXPECT_EQ(env->CallBooleanMethod(self, select, nullptr), JNI_TRUE);
    env->CallVoidMethod(self, play, -1);
    const jvalue playArguments[] = {{.i = 7}};
    env->CallVoidMethodA(self, play, playArguments);
    // A jboolean is widened to int when passed through an ellipsis, so it must be read back as an
    // int and still reach the host as true.
    EXPECT_EQ(env->CallIntMethod(self, load, name, JNI_TRUE), 42);

    const auto array = static_cast<jbyteArray>(env->CallObjectMethod(self, read, 10));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(env->GetArrayLength(array), 6);
    jbyte bytes[2] = {};
    // Offset 4 skips the count and reads the two data bytes.
    env->GetByteArrayRegion(array, 4, 2, bytes);
    EXPECT_EQ(bytes[0], 'h');
    EXPECT_EQ(bytes[1], 'i');
    env->DeleteLocalRef(array);
    // An empty host value must turn into a null reference rather than an empty array.
    host.array = std::monostate{};
    EXPECT_EQ(env->CallObjectMethod(self, read, 10), nullptr);
    env->DeleteLocalRef(name);

    std::vector<std::string> seen;
    for (const Upcall& call : host.calls)
        seen.push_back(call.ToString());
    // The list fixes the order as well as the decoding, and the read that returned null is
    // recorded like the other.
    EXPECT_EQ(seen, (std::vector<std::string>{"fopen(\"sound.txt\", 2)", "fopen(\"sound.txt\", 4)",
                                              "selectResourceLoader(null)", "PlaySound(-1)", "PlaySound(7)",
                                              "LoadSound(\"sound.txt\", true)", "readResource(10)",
                                              "readResource(10)"}));
}

// The va_list forms, as a bridge's own variadic helper would use them.
jint CallIntThroughVaList(JNIEnv* env, jobject self, jmethodID id, ...) {
    // The callee may use up the list, so it is not touched again after the call except to end it.
    va_list arguments;
    va_start(arguments, id);
    const jint result = env->CallIntMethodV(self, id, arguments);
    va_end(arguments);
    return result;
}

TEST_F(FakeJniTest, VaListCallsDecodeEveryParameter) {
    // Three different values show any swap of parameters, and the -1 shows that the sign survives.
    const jmethodID seek = Lookup("fseek", "(III)I");
    EXPECT_EQ(CallIntThroughVaList(env, self, seek, 3, -1, 1), 42);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].ToString(), "fseek(3, -1, 1)");
}

TEST_F(FakeJniTest, WrittenArraysCarryTheirBytesToTheHost) {
    const jmethodID write = Lookup("fwrite", "(I[BI)I");
    const jbyteArray array = env->NewByteArray(3);
    const jbyte text[] = {'a', 'b', 'c'};
    env->SetByteArrayRegion(array, 0, 3, text);
    EXPECT_EQ(env->CallIntMethod(self, write, 0, array, 3), 42);
    // The array is deleted before the check, so the bytes compared must be the host's own copy.
    env->DeleteLocalRef(array);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(std::get<std::vector<std::uint8_t>>(host.calls[0].arguments[1]),
              (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

TEST_F(FakeJniTest, ArrayElementsAreCopiesWrittenBackByMode) {
    const jbyteArray array = env->NewByteArray(4);
    struct Case {
        jint mode;
        jbyte expected;
        int pinnedAfter;
    };
    // JNI_ABORT drops the change and unpins. JNI_COMMIT writes the 5 back but keeps the elements
    // pinned. Mode 0 writes back and unpins.
    const Case cases[] = {{JNI_ABORT, 0, 0}, {JNI_COMMIT, 5, 1}, {0, 5, 0}};
    for (const Case& test : cases) {
        jboolean isCopy = JNI_FALSE;
        jbyte* elements = env->GetByteArrayElements(array, &isCopy);
        EXPECT_TRUE(isCopy);
        elements[3] = 5;
        env->ReleaseByteArrayElements(array, elements, test.mode);
        // Starts at a value no case expects, so a region call that copied nothing would be
        // noticed.
        jbyte last = -1;
        env->GetByteArrayRegion(array, 3, 1, &last);
        EXPECT_EQ(last, test.expected) << "mode " << test.mode;
        EXPECT_EQ(jni.PinnedArrays(), test.pinnedAfter) << "mode " << test.mode;
        // After a commit the elements are still held, so they need a second release before the
        // next case starts counting.
        if (test.pinnedAfter > 0) env->ReleaseByteArrayElements(array, elements, JNI_ABORT);
        // Sets the byte back to 0; otherwise the 5 from the commit would make the last case pass
        // without any write.
        env->SetByteArrayRegion(array, 3, 1, std::array<jbyte, 1>{0}.data());
    }
    env->DeleteLocalRef(array);
}

TEST_F(FakeJniTest, OutOfRangeArraysThrowAsJavaDoes) {
    // A negative size gives null with an exception pending, as in Java, and does not count as
    // misuse.
    EXPECT_EQ(env->NewByteArray(-1), nullptr);
    EXPECT_NE(jni.PendingException().find("NegativeArraySizeException"), std::string::npos);
    env->ExceptionClear();

    const jbyteArray array = env->NewByteArray(4);
    jbyte buffer[8] = {};
    struct Region {
        jsize start;
        jsize length;
        bool fits;
    };
    // An empty region at the very end fits. In the last row start plus length exceeds a 32-bit
    // integer, so a bounds check that simply added them would overflow.
    const Region regions[] = {{0, 4, true},   {4, 0, true},   {2, 3, false},
                              {-1, 1, false}, {0, -1, false}, {1, 0x7fffffff, false}};
    for (const Region& region : regions) {
        env->GetByteArrayRegion(array, region.start, region.length, buffer);
        EXPECT_EQ(env->ExceptionCheck() == JNI_FALSE, region.fits) << region.start << "+" << region.length;
        // Clearing between the two calls is needed because the second may not run with an
        // exception pending, and it lets each direction be judged alone.
        env->ExceptionClear();
        env->SetByteArrayRegion(array, region.start, region.length, buffer);
        EXPECT_EQ(env->ExceptionCheck() == JNI_FALSE, region.fits) << region.start << "+" << region.length;
        env->ExceptionClear();
    }
    env->DeleteLocalRef(array);
}

TEST_F(FakeJniTest, StringsRoundTripAndStayPinnedUntilReleased) {
    const jstring string = env->NewStringUTF("res/cricket.dat");
    const char* chars = env->GetStringUTFChars(string, nullptr);
    EXPECT_STREQ(chars, "res/cricket.dat");
    // The characters count as pinned from the Get until the matching Release, apart from the
    // reference to the string itself.
    EXPECT_EQ(jni.PinnedStrings(), 1);
    env->ReleaseStringUTFChars(string, chars);
    EXPECT_EQ(jni.PinnedStrings(), 0);
    env->DeleteLocalRef(string);
}

TEST_F(FakeJniTest, EndOfCallReportsAndFreesWhatWasLeft) {
    const jobject global = env->NewGlobalRef(self);
    EXPECT_EQ(jni.GlobalReferences(), 1);
    const jbyteArray kept = env->NewByteArray(2);
    const jstring string = env->NewStringUTF("x");
    env->GetByteArrayElements(kept, nullptr);
    env->GetStringUTFChars(string, nullptr);
    // Every string is deleted before the next is made, so twenty of them raise the peak by just
    // one.
    for (int i = 0; i < 20; ++i)
        env->DeleteLocalRef(env->NewStringUTF("y"));
    EXPECT_EQ(jni.LocalReferences(), 2);
    // Done last because it leaves an exception pending, which would make most further calls a
    // misuse.
    EXPECT_EQ(Lookup("nope", "()V"), nullptr);

    const CallLeftovers left = jni.EndCall();
    EXPECT_EQ(left.localReferences, 2);
    // The two references kept plus one short-lived one make three. The totals show that the host
    // object itself is not counted.
    EXPECT_EQ(left.peakLocalReferences, 3);
    EXPECT_EQ(left.pinnedArrays, 1);
    EXPECT_EQ(left.pinnedStrings, 1);
    EXPECT_NE(left.pendingException.find("nope()V"), std::string::npos);
    EXPECT_FALSE(left.Clean());
    EXPECT_EQ(jni.LocalReferences(), 0);
    // The global reference still exists here, but it refers to the host object, which is not among
    // the objects counted.
    EXPECT_EQ(jni.LiveObjects(), 0);

    // The global reference outlives the call; a clean call reports nothing.
    self = jni.BeginCall();
    // Uses the global reference inside a later call, where a local one from the earlier call would
    // be refused.
    const jclass cls = env->GetObjectClass(global);
    env->DeleteLocalRef(cls);
    env->DeleteGlobalRef(global);
    EXPECT_EQ(jni.GlobalReferences(), 0);
    const CallLeftovers clean = jni.EndCall();
    EXPECT_TRUE(clean.Clean()) << clean.Describe();
    self = jni.BeginCall();
}

TEST_F(FakeJniTest, TooManyLocalsAtOnceIsNotClean) {
    std::vector<jobject> locals;
    locals.reserve(17);
    // All 17 are alive together, and deleting them afterwards does not lower the recorded peak.
    // JNI promises room for at least 16 local references, so the default check fails, while
    // passing 17 as the limit accepts it.
    for (int i = 0; i < 17; ++i)
        locals.push_back(env->NewStringUTF("z"));
    for (jobject local : locals)
        env->DeleteLocalRef(local);
    const CallLeftovers left = jni.EndCall();
    EXPECT_EQ(left.peakLocalReferences, 17);
    EXPECT_FALSE(left.Clean());
    EXPECT_TRUE(left.Clean(17));
    self = jni.BeginCall();
}

TEST_F(FakeJniTest, TheVmGivesTheEnvironmentOnItsOwnThreadOnly) {
    JavaVM* vm = nullptr;
    ASSERT_EQ(env->GetJavaVM(&vm), JNI_OK);
    EXPECT_EQ(vm, jni.vm());
    void* found = nullptr;
    EXPECT_EQ(vm->GetEnv(&found, JNI_VERSION_1_4), JNI_OK);
    EXPECT_EQ(found, env);
    EXPECT_EQ(vm->GetEnv(&found, 0x00010003), JNI_EVERSION);
    // Attaching the thread that already owns the environment gives back the same environment.
    EXPECT_EQ(vm->AttachCurrentThread(&found, nullptr), JNI_OK);
    EXPECT_EQ(found, env);
    jni.RefuseEnvironments(true);
    EXPECT_EQ(vm->GetEnv(&found, JNI_VERSION_1_4), JNI_EVERSION);
    // The variable held a valid environment before, so the null shows that a refusal overwrites
    // it.
    EXPECT_EQ(found, nullptr);
    jni.RefuseEnvironments(false);

    jint elsewhere = JNI_OK;
    // Joining in the same statement makes the result safe to read on the next line.
    std::thread([&] { elsewhere = vm->GetEnv(&found, JNI_VERSION_1_4); }).join();
    EXPECT_EQ(elsewhere, JNI_EDETACHED);
}

// Misuse that a VM's checked mode stops at once.
struct Misuse {
    const char* what;
    // A plain function pointer, so the lambdas in the table can't capture and get all they need
    // through these parameters.
    void (*act)(FakeJni& jni, JNIEnv* env, jobject self);
    const char* message;
};

// Each action first sets up a valid state and then makes one faulty call, and the last string is
// the text expected in the abort message. The text that is not modified UTF-8 ends in a lead byte
// with no continuation byte after it.
const Misuse kMisuses[] = {
    {"a slot the host does not provide",
     [](FakeJni&, JNIEnv* env, jobject) { env->FindClass("java/lang/String"); }, "FindClass"},
    {"an invocation slot the host does not provide",
     [](FakeJni& jni, JNIEnv*, jobject) { jni.vm()->DetachCurrentThread(); }, "DetachCurrentThread"},
    {"a call with an exception pending",
     [](FakeJni&, JNIEnv* env, jobject) {
         // The negative size is legal and merely leaves an exception pending; the call after it is
         // the fault.
         env->NewByteArray(-1);
         env->NewStringUTF("x");
     },
     "NewStringUTF called with an exception pending"},
    {"a reference from a finished call",
     [](FakeJni& jni, JNIEnv* env, jobject) {
         const jstring stale = env->NewStringUTF("x");
         jni.EndCall();
         // A new call is opened so that the failure concerns the old reference and not the lack of
         // a running call.
         jni.BeginCall();
         env->GetStringUTFChars(stale, nullptr);
     },
     "deleted or belongs to a finished call"},
    {"the wrong Call for the result type",
     [](FakeJni&, JNIEnv* env, jobject self) {
         env->CallIntMethod(self, LookupIn(env, self, "PlaySound", "(I)V"), 1);
     },
     "needs CallVoidMethod"},
    {"a call on an object that is not the host",
     [](FakeJni&, JNIEnv* env, jobject self) {
         env->CallVoidMethod(env->NewStringUTF("x"), LookupIn(env, self, "PlaySound", "(I)V"), 1);
     },
     "not the host object"},
    {"a method id that GetMethodID did not give",
     [](FakeJni&, JNIEnv* env, jobject self) {
         // The address is a valid pointer, but no lookup handed it out as an id.
         int fake = 0;
         env->CallVoidMethod(self, reinterpret_cast<jmethodID>(&fake), 1);
     },
     "did not return"},
    {"a local reference deleted as a global one",
     [](FakeJni&, JNIEnv* env, jobject) { env->DeleteGlobalRef(env->NewStringUTF("x")); },
     "DeleteGlobalRef given a local reference"},
    {"a string that is not modified UTF-8",
     [](FakeJni&, JNIEnv* env, jobject) { env->NewStringUTF("caf\xc3"); }, "not modified UTF-8"},
    {"a null string", [](FakeJni&, JNIEnv* env, jobject) { env->NewStringUTF(nullptr); }, "null string"},
    {"elements released twice",
     [](FakeJni&, JNIEnv* env, jobject) {
         const jbyteArray array = env->NewByteArray(1);
         jbyte* elements = env->GetByteArrayElements(array, nullptr);
         // Mode 0 already gave the elements up, so the second release names a pointer no longer
         // known.
         env->ReleaseByteArrayElements(array, elements, 0);
         env->ReleaseByteArrayElements(array, elements, 0);
     },
     "did not return"},
    {"use from another thread",
     [](FakeJni&, JNIEnv* env, jobject) { std::thread([env] { env->NewStringUTF("x"); }).join(); },
     "thread other than the VM's"},
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Misuse. Without it a failing case would be printed as raw bytes.
void PrintTo(const Misuse& misuse, std::ostream* out) { *out << misuse.what; }

class FakeJniMisuseTest : public FakeJniTest, public ::testing::WithParamInterface<Misuse> {};

TEST_P(FakeJniMisuseTest, AbortsNamingTheFault) {
    // The threadsafe style runs the test binary again for the child instead of going on from a
    // bare fork, which suits the case that starts a thread of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The misuse happens in the child process, so the parent's fixture stays intact. The message
    // is matched as a regular expression against what the child writes to standard error.
    EXPECT_DEATH(GetParam().act(jni, env, self), GetParam().message) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FakeJniMisuseTest, ::testing::ValuesIn(kMisuses));

}  // namespace
