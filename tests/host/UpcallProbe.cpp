// Native side of the host tests: calls the Java host's upcalls the way liborvplx.so does (method ids
// looked up on the object's class at every call, framed replies read block by block, local references
// deleted), so that a wrong name or signature, or a reply the library cannot read, fails a test and
// -Xcheck:jni sees every call.

#include <jni.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A method's name and its JNI descriptor, both passed to GetMethodID as they stand: "(II)[B" takes
// two ints and returns a byte array. The return type is part of the match, so a Java method that
// differs only there is not found.
struct Upcall {
    const char* name;
    const char* signature;
};

// The host contract (docs/host-contract.md).
constexpr std::array<Upcall, 28> kUpcalls{{
    {"getDefaultResourceLoaderMaxBufferSize", "()I"},
    {"getDefaultResourceSize", "()I"},
    {"selectResourceLoader", "(Ljava/lang/String;)Z"},
    {"resetResource", "()Z"},
    {"skipResourceBytes", "(I)Z"},
    {"readResource", "(I)[B"},
    {"readDefaultResource", "(II)[B"},
    {"fopen", "(Ljava/lang/String;I)I"},
    {"fclose", "(I)V"},
    {"fseek", "(III)I"},
    {"fread", "(II)[B"},
    {"fwrite", "(I[BI)I"},
    {"LoadSound", "(Ljava/lang/String;Z)I"},
    {"PlaySound", "(I)V"},
    {"PauseSound", "(I)V"},
    {"StopSound", "(I)V"},
    {"ReleaseSound", "(I)V"},
    {"PauseAllSounds", "()V"},
    {"ResumeAllSounds", "()V"},
    {"StopAllSounds", "()V"},
    {"enableIAD", "()V"},
    {"disableIAD", "()V"},
    {"notifyCompletion", "()V"},
    {"readFile", "(Ljava/lang/String;)[B"},
    {"enableADScreen", "()V"},
    {"showIngameAD", "()V"},
    {"hideIngameAD", "()V"},
    {"openLinkInBrowser", "(Ljava/lang/String;)V"},
}};

// The library's entry points, declared native on the same class.
constexpr std::array<Upcall, 5> kEntryPoints{{
    {"nativeCreateInstance", "()I"},
    {"nativeInit", "(I)I"},
    {"nativeLoop", "(IJ)I"},
    {"nativeHandleEvent", "(IIII)I"},
    {"nativeFree", "(I)V"},
}};

// Bytes of the data count that stands before the data in a framed block.
constexpr int kFrameHeader = 4;

// The host object with calls that look the method up every time, as the library does. An exception
// from an upcall stays pending, so that it reaches the test, and every later call is skipped.
class Host {
public:
    // Both pointers are borrowed. A JNIEnv belongs to one thread and the object is a local
    // reference, so a Host must not outlive the native call that built it.
    Host(JNIEnv* env, jobject object) : env_(env), object_(object) {}

    // Nothing resets this once it is set. The entry points ask it before they build a Java array,
    // because JNI forbids NewByteArray while an exception is pending.
    [[nodiscard]] bool Failed() const { return failed_; }
    [[nodiscard]] JNIEnv* Env() const { return env_; }

    // Gives -1 when the method is missing or an earlier call failed. The arguments travel as C
    // varargs, so nothing converts them to the descriptor's types: each must already fit it.
    template <typename... Args>
    jint Int(const char* name, const char* signature, Args... args) {
        jmethodID method = Method(name, signature);
        return method == nullptr ? -1 : Checked(env_->CallIntMethod(object_, method, args...));
    }
    // False can mean that Java answered false, that the method is missing or that the call threw;
    // Failed() tells the first from the others.
    template <typename... Args>
    bool Bool(const char* name, const char* signature, Args... args) {
        jmethodID method = Method(name, signature);
        return method != nullptr && Checked(env_->CallBooleanMethod(object_, method, args...)) != JNI_FALSE;
    }
    template <typename... Args>
    void Void(const char* name, const char* signature, Args... args) {
        jmethodID method = Method(name, signature);
        if (method == nullptr) {
            return;
        }
        env_->CallVoidMethod(object_, method, args...);
        // There is no result to pass through; the 0 only serves to run the exception check.
        Checked(0);
    }
    // The array is a new local reference that the caller must delete. Null means a failure or a
    // null from Java.
    template <typename... Args>
    jbyteArray Bytes(const char* name, const char* signature, Args... args) {
        jmethodID method = Method(name, signature);
        if (method == nullptr) {
            return nullptr;
        }
        auto result = static_cast<jbyteArray>(env_->CallObjectMethod(object_, method, args...));
        Checked(0);
        return failed_ ? nullptr : result;
    }

    // Whether the object's class has the method.
    bool Has(const char* name, const char* signature) {
        jclass type = env_->GetObjectClass(object_);
        jmethodID method = env_->GetMethodID(type, name, signature);
        // The failed lookup has thrown NoSuchMethodError. Clearing it, and leaving failed_ alone,
        // lets one Host go on to test further names.
        if (method == nullptr) {
            env_->ExceptionClear();
        }
        env_->DeleteLocalRef(type);
        return method != nullptr;
    }

private:
    jmethodID Method(const char* name, const char* signature) {
        if (failed_) {
            return nullptr;
        }
        jclass type = env_->GetObjectClass(object_);
        jmethodID method = env_->GetMethodID(type, name, signature);
        // A method id is not a reference: it outlives this deletion, as the object keeps its class
        // loaded.
        env_->DeleteLocalRef(type);
        // A missing method leaves NoSuchMethodError pending for the test to see.
        if (method == nullptr) {
            failed_ = true;
        }
        return method;
    }
    // The upcall is written as this function's argument, so it has run by the time the exception
    // check is made.
    template <typename T>
    T Checked(T value) {
        if (env_->ExceptionCheck()) {
            failed_ = true;
        }
        return value;
    }

    JNIEnv* env_;
    jobject object_;
    bool failed_ = false;
};

// The data count of a framed block, or -1 when the block is too short for its header or its count.
std::int32_t FrameCount(JNIEnv* env, jbyteArray block) {
    jsize length = env->GetArrayLength(block);
    if (length < kFrameHeader) {
        return -1;
    }
    std::array<jbyte, kFrameHeader> header{};
    env->GetByteArrayRegion(block, 0, kFrameHeader, header.data());
    std::uint32_t count = 0;
    // The count is big-endian: 00 00 01 F4 gives 1, then 256 | 244 = 500. Without the unsigned
    // cast the negative byte F4 would be sign-extended and overwrite the higher bits.
    for (jbyte b : header) {
        count = (count << 8) | static_cast<std::uint8_t>(b);
    }
    auto n = static_cast<std::int32_t>(count);
    // A block of 10 bytes can carry 6, so a count of 7 gives -1. A count with its top bit set is
    // already negative here and is returned so; callers must treat every negative as a bad block.
    return n > length - kFrameHeader ? -1 : n;
}

// Asks `next(wanted)` for framed blocks until `length` bytes have come or a block is empty.
template <typename Next>
std::vector<jbyte> ReadFramed(JNIEnv* env, jint length, Next next) {
    std::vector<jbyte> out;
    while (static_cast<jint>(out.size()) < length) {
        // Asks only for what is still missing: with a length of 1000 and a first block of 600, the
        // next request is for 400.
        jint wanted = length - static_cast<jint>(out.size());
        jbyteArray block = next(wanted);
        if (block == nullptr) {
            break;
        }
        std::int32_t n = FrameCount(env, block);
        // A block with more data than was asked for is refused whole, so the result never grows
        // past `length`.
        if (n > wanted) {
            n = -1;
        }
        if (n > 0) {
            std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(n));
            env->GetByteArrayRegion(block, kFrameHeader, n, out.data() + at);
        }
        // Released before the loop can end, so the last block is freed too. Otherwise a long read
        // would pile up local references until the native call returns.
        env->DeleteLocalRef(block);
        if (n <= 0) {
            break;
        }
    }
    return out;
}

// An empty vector becomes an empty array, not null; null means that the allocation failed and left
// its exception pending.
jbyteArray ToJava(JNIEnv* env, const std::vector<jbyte>& bytes) {
    jbyteArray result = env->NewByteArray(static_cast<jsize>(bytes.size()));
    if (result != nullptr) {
        env->SetByteArrayRegion(result, 0, static_cast<jsize>(bytes.size()), bytes.data());
    }
    return result;
}

}  // namespace

extern "C" {

// Returns one "name signature" line for each method not found, and an empty string when all are
// there.
JNIEXPORT jstring JNICALL Java_com_halvorsund_pitchsummitzone_UpcallProbe_missingUpcalls(JNIEnv* env, jclass,
                                                                                         jobject object) {
    Host host(env, object);
    std::string missing;
    auto check = [&](const Upcall& method) {
        if (!host.Has(method.name, method.signature)) {
            missing += std::string(method.name) + " " + method.signature + "\n";
        }
    };
    for (const Upcall& upcall : kUpcalls) {
        check(upcall);
    }
    for (const Upcall& entry : kEntryPoints) {
        check(entry);
    }
    return env->NewStringUTF(missing.c_str());
}

// Null when the archive cannot be selected or an upcall throws; an array shorter than `length`
// when the blocks end early.
JNIEXPORT jbyteArray JNICALL Java_com_halvorsund_pitchsummitzone_UpcallProbe_readArchive(
    JNIEnv* env, jclass, jobject object, jstring archive, jint skip, jint length) {
    Host host(env, object);
    if (!host.Bool("selectResourceLoader", "(Ljava/lang/String;)Z", archive)) {
        return nullptr;
    }
    host.Bool("resetResource", "()Z");
    host.Bool("skipResourceBytes", "(I)Z", skip);
    std::vector<jbyte> bytes =
        ReadFramed(env, length, [&](jint wanted) { return host.Bytes("readResource", "(I)[B", wanted); });
    return host.Failed() ? nullptr : ToJava(env, bytes);
}

JNIEXPORT jbyteArray JNICALL Java_com_halvorsund_pitchsummitzone_UpcallProbe_saveAndReadBack(
    JNIEnv* env, jclass, jobject object, jstring name, jbyteArray data) {
    constexpr jint kHostRead = 1;
    constexpr jint kHostCreate = 2;
    Host host(env, object);
    jint writer = host.Int("fopen", "(Ljava/lang/String;I)I", name, kHostCreate);
    if (writer < 0) {
        return nullptr;
    }
    jint length = env->GetArrayLength(data);
    host.Int("fwrite", "(I[BI)I", writer, data, length);
    // The writer is closed before the same name is opened for reading.
    host.Void("fclose", "(I)V", writer);
    jint reader = host.Int("fopen", "(Ljava/lang/String;I)I", name, kHostRead);
    if (reader < 0) {
        return nullptr;
    }
    // Asking for 100 bytes more than were written makes surplus data show up in the result, and
    // takes the read on to the block that ends it. For 500 bytes the first request is for 600; if
    // 500 come, the next is for 100.
    std::vector<jbyte> back = ReadFramed(
        env, length + 100, [&](jint wanted) { return host.Bytes("fread", "(II)[B", reader, wanted); });
    host.Void("fclose", "(I)V", reader);
    return host.Failed() ? nullptr : ToJava(env, back);
}

JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_UpcallProbe_playSound(JNIEnv* env, jclass,
                                                                                 jobject object, jstring name,
                                                                                 jboolean loop) {
    Host host(env, object);
    jint id = host.Int("LoadSound", "(Ljava/lang/String;Z)I", name, loop);
    host.Void("PlaySound", "(I)V", id);
    host.Void("PauseSound", "(I)V", id);
    // These run between the sound's pause and its release, while its id is still in use. They
    // share one descriptor, so a single loop serves them.
    for (const char* all : {"PauseAllSounds", "ResumeAllSounds", "StopAllSounds"}) {
        host.Void(all, "()V");
    }
    host.Void("StopSound", "(I)V", id);
    host.Void("ReleaseSound", "(I)V", id);
    return id;
}

// The results are dropped: an upcall counts as working when it is found and does not throw.
JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_UpcallProbe_callTheRest(JNIEnv* env, jclass,
                                                                                   jobject object,
                                                                                   jstring url) {
    Host host(env, object);
    for (const char* name : {"enableIAD", "disableIAD", "enableADScreen", "showIngameAD", "hideIngameAD"}) {
        host.Void(name, "()V");
    }
    host.Int("getDefaultResourceLoaderMaxBufferSize", "()I");
    host.Int("getDefaultResourceSize", "()I");
    // This reply does not pass through ReadFramed, so its reference is deleted here.
    jbyteArray none = host.Bytes("readDefaultResource", "(II)[B", 0, 0);
    if (none != nullptr) {
        env->DeleteLocalRef(none);
    }
    host.Void("openLinkInBrowser", "(Ljava/lang/String;)V", url);
    host.Void("notifyCompletion", "()V");
}

}  // extern "C"
