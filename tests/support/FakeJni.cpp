/*
 * Models a Java VM strictly enough to catch misuse of JNI: the library calls through real function
 * tables whose slots lead to the functions of Slots. Each slot finds its FakeJni from the pointer
 * it was called with, checks thread, pending exception and references, and aborts with a message
 * on a broken rule. Objects live in objects_ and are counted by holds, one for each reference, pin
 * or pending exception. BeginCall and EndCall bracket one native call; EndCall reports and clears
 * what the call left behind. Upcalls run through Invoke, which turns Java values into HostValue,
 * asks the host and turns the answer back.
 */
#include "tests/support/FakeJni.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "tests/support/JniSlotGuards.h"

namespace {

// Prints "fake JNI: " and `format` with each "%s" replaced by the next of `parts`, then aborts.
[[noreturn]] void Fault(std::string_view format, std::initializer_list<std::string_view> parts) {
    // The function does not return, so callers may use a checked pointer or iterator right after
    // the test that leads here. A "%s" with no part left is printed as it stands.
    std::string text = "fake JNI: ";
    auto part = parts.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format.substr(i, 2) == "%s" && part != parts.end()) {
            text += *part++;
            ++i;
        } else {
            text += format[i];
        }
    }
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    std::abort();
}

template <typename... Parts>
[[noreturn]] void Fault(std::string_view format, const Parts&... parts) {
    // The braced list cannot be deduced as a parameter pack, so this picks the overload above and
    // does not call itself.
    Fault(format, {std::string_view(parts)...});
}

// Modified UTF-8: no 0 byte, no four-byte forms (supplementary characters travel as two three-byte
// surrogates), and every sequence complete.
bool IsModifiedUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t continuation = 0;
        if (lead >= 0x01 && lead <= 0x7f) {
            continuation = 0;
        } else if ((lead & 0xe0) == 0xc0) {
            continuation = 1;
        } else if ((lead & 0xf0) == 0xe0) {
            continuation = 2;
        } else {
            return false;
        }
        // The whole sequence must fit: with 3 bytes in all and a three-byte lead at index 1, 1 + 2
        // >= 3 and the text is refused before the loop below could read past the end.
        if (i + continuation >= bytes.size() && continuation > 0) return false;
        for (std::size_t k = 1; k <= continuation; ++k) {
            // Continuation bytes have the form 10xxxxxx. A lead byte of 0xf0 or above, which
            // starts a four-byte form in standard UTF-8, has already been refused by the last
            // branch above.
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xc0) != 0x80) return false;
        }
        i += continuation + 1;
    }
    return true;
}

// JNI has one Call<Type>Method family for all object results, so strings and byte arrays fold into
// one value. kString stands for that family wherever an expected call type is compared.
JavaType CallTypeOf(JavaType result) {
    return result == JavaType::kString || result == JavaType::kByteArray ? JavaType::kString : result;
}

const char* CallTypeName(JavaType type) {
    switch (type) {
        case JavaType::kVoid:
            return "Void";
        case JavaType::kInt:
            return "Int";
        case JavaType::kBoolean:
            return "Boolean";
        case JavaType::kString:
        case JavaType::kByteArray:
            return "Object";
    }
    return "?";
}

// GetEnv refuses any number outside this list, so a version the library starts to ask for must be
// added here.
bool IsKnownVersion(jint version) {
    constexpr jint kVersions[] = {JNI_VERSION_1_1, JNI_VERSION_1_2, JNI_VERSION_1_4, JNI_VERSION_1_6,
                                  JNI_VERSION_1_8, JNI_VERSION_9,   JNI_VERSION_10};
    return std::find(std::begin(kVersions), std::end(kVersions), version) != std::end(kVersions);
}

}  // namespace

// The peak counts as well as the leftovers: a call that deletes all its references but held more
// than `localCapacity` at one moment is not clean. Holding exactly that many is allowed.
bool CallLeftovers::Clean(int localCapacity) const {
    return localReferences == 0 && pinnedArrays == 0 && pinnedStrings == 0 && pendingException.empty() &&
           peakLocalReferences <= localCapacity;
}

std::string CallLeftovers::Describe() const {
    std::string text = std::to_string(localReferences) + " local references left, " +
                       std::to_string(peakLocalReferences) + " alive at most, " +
                       std::to_string(pinnedArrays) + " arrays and " + std::to_string(pinnedStrings) +
                       " strings still pinned";
    if (!pendingException.empty()) text += ", exception pending: " + pendingException;
    return text;
}

// The functions behind the implemented slots. Each finds its FakeJni through the table it was called by.
namespace {

// A depth and not a flag, so that when marks nest, the end of an inner one does not end the outer
// one.
std::int32_t hostSideDepth = 0;

/// Marks a JNI function's work as the host's while it runs.
struct HostSide {
    HostSide() { ++hostSideDepth; }
    ~HostSide() { --hostSideDepth; }
    HostSide(const HostSide&) = delete;
    HostSide& operator=(const HostSide&) = delete;
};

}  // namespace

bool FakeJni::InHostSide() { return hostSideDepth > 0; }

// A nested struct, so that these static functions can reach the private members of FakeJni while
// having the plain signatures the tables need.
struct FakeJni::Slots {
    static jclass GetObjectClass(JNIEnv* env, jobject object) {
        const HostSide host;
        FakeJni& jni = Of(env, "GetObjectClass");
        jni.CheckNoException("GetObjectClass");
        const Object& target = jni.ObjectOf(object, "GetObjectClass");
        if (target.kind != ObjectKind::kHost) {
            Fault("%s of an object other than the host object, whose class the test host does not model",
                  "GetObjectClass");
        }
        return static_cast<jclass>(jni.NewRef(jni.hostClass_, RefKind::kLocal));
    }

    static jmethodID GetMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature) {
        const HostSide host;
        FakeJni& jni = Of(env, "GetMethodID");
        jni.CheckNoException("GetMethodID");
        jni.ObjectOf(cls, ObjectKind::kClass, "GetMethodID");
        if (name == nullptr || signature == nullptr)
            Fault("%s given a null name or signature", "GetMethodID");
        // Counted before the search, so failed lookups are in the total too.
        ++jni.methodLookups_;
        const HostMethodEntry* entry = FindHostMethod(name, signature);
        // A hidden method looks just like one the host class lacks: an exception is left pending
        // and the id is null. The library has to clear the exception before most further calls, or
        // CheckNoException aborts.
        if (entry == nullptr || jni.hiddenMethods_.contains(std::string_view(name))) {
            jni.Throw("java.lang.NoSuchMethodError", std::string(name) + signature);
            return nullptr;
        }
        return IdOf(*entry);
    }

    static jvalue CallV(JNIEnv* env, jobject object, jmethodID id, va_list arguments, JavaType type,
                        const char* function) {
        const HostSide host;
        FakeJni& jni = Of(env, function);
        jni.CheckNoException(function);
        return jni.Invoke(object, id, type, ReadArguments(id, arguments, function), function);
    }

    static jvalue CallA(JNIEnv* env, jobject object, jmethodID id, const jvalue* arguments, JavaType type,
                        const char* function) {
        const HostSide host;
        FakeJni& jni = Of(env, function);
        jni.CheckNoException(function);
        return jni.Invoke(object, id, type, CopyArguments(id, arguments, function), function);
    }

    // The variadic arguments carry no types, so the catalogue entry decides what to take from the
    // list. The id is therefore checked first; reading with the wrong types would be undefined.
    static std::vector<jvalue> ReadArguments(jmethodID id, va_list arguments, const char* function) {
        const HostMethodEntry* entry = MethodOf(id);
        if (entry == nullptr) Fault("%s given a method id that GetMethodID did not return", function);
        va_list copy;
        // Works on a copy, so the caller's va_list is not advanced; va_end below pairs with this
        // va_copy.
        va_copy(copy, arguments);
        std::vector<jvalue> values;
        for (JavaType type : entry->parameters) {
            jvalue value{};
            switch (type) {
                case JavaType::kInt:
                    value.i = va_arg(copy, jint);
                    break;
                case JavaType::kBoolean:
                    // A jboolean is promoted to int when passed through "...", so it has to be
                    // fetched as an int and narrowed.
                    value.z = static_cast<jboolean>(va_arg(copy, int));
                    break;
                case JavaType::kString:
                case JavaType::kByteArray:
                    value.l = va_arg(copy, jobject);
                    break;
                case JavaType::kVoid:
                    break;
            }
            values.push_back(value);
        }
        va_end(copy);
        return values;
    }

    static std::vector<jvalue> CopyArguments(jmethodID id, const jvalue* arguments, const char* function) {
        const HostMethodEntry* entry = MethodOf(id);
        if (entry == nullptr) Fault("%s given a method id that GetMethodID did not return", function);
        // A null array is fine for a method without parameters: the range below is then empty.
        if (arguments == nullptr && !entry->parameters.empty()) Fault("%s given no argument array", function);
        return {arguments, arguments + entry->parameters.size()};
    }

// Makes the three JNI forms of one call: with "...", with a va_list and with a jvalue array.
// `field` is the jvalue member that holds a result of this type, and `type` is what Invoke
// compares with the method's declared result.
#define ORV_CALL_SLOTS(Name, type, Result, field)                                                           \
    static Result Call##Name##Method(JNIEnv* env, jobject object, jmethodID id, ...) {                      \
        va_list arguments;                                                                                  \
        va_start(arguments, id);                                                                            \
        const jvalue result = CallV(env, object, id, arguments, type, "Call" #Name "Method");               \
        va_end(arguments);                                                                                  \
        return static_cast<Result>(result.field);                                                           \
    }                                                                                                       \
    static Result Call##Name##MethodV(JNIEnv* env, jobject object, jmethodID id, va_list arguments) {       \
        return static_cast<Result>(CallV(env, object, id, arguments, type, "Call" #Name "MethodV").field);  \
    }                                                                                                       \
    static Result Call##Name##MethodA(JNIEnv* env, jobject object, jmethodID id, const jvalue* arguments) { \
        return static_cast<Result>(CallA(env, object, id, arguments, type, "Call" #Name "MethodA").field);  \
    }

    ORV_CALL_SLOTS(Object, JavaType::kString, jobject, l)
    ORV_CALL_SLOTS(Boolean, JavaType::kBoolean, jboolean, z)
    ORV_CALL_SLOTS(Int, JavaType::kInt, jint, i)
#undef ORV_CALL_SLOTS

    static void CallVoidMethod(JNIEnv* env, jobject object, jmethodID id, ...) {
        va_list arguments;
        va_start(arguments, id);
        CallV(env, object, id, arguments, JavaType::kVoid, "CallVoidMethod");
        va_end(arguments);
    }
    static void CallVoidMethodV(JNIEnv* env, jobject object, jmethodID id, va_list arguments) {
        CallV(env, object, id, arguments, JavaType::kVoid, "CallVoidMethodV");
    }
    static void CallVoidMethodA(JNIEnv* env, jobject object, jmethodID id, const jvalue* arguments) {
        CallA(env, object, id, arguments, JavaType::kVoid, "CallVoidMethodA");
    }

    // The new object gets its hold from NewRef, so it lives until the library deletes the local
    // reference or EndCall drops it.
    static jstring NewStringUTF(JNIEnv* env, const char* bytes) {
        const HostSide host;
        FakeJni& jni = Of(env, "NewStringUTF");
        jni.CheckNoException("NewStringUTF");
        if (bytes == nullptr) Fault("%s given a null string", "NewStringUTF");
        if (!IsModifiedUtf8(bytes))
            Fault("%s given bytes that are not modified UTF-8: \"%s\"", "NewStringUTF", bytes);
        Object string;
        string.kind = ObjectKind::kString;
        string.text = bytes;
        return static_cast<jstring>(jni.NewRef(jni.NewObject(std::move(string)), RefKind::kLocal));
    }

    static const char* GetStringUTFChars(JNIEnv* env, jstring string, jboolean* isCopy) {
        const HostSide host;
        FakeJni& jni = Of(env, "GetStringUTFChars");
        jni.CheckNoException("GetStringUTFChars");
        Object& target = jni.ObjectOf(string, ObjectKind::kString, "GetStringUTFChars");
        StringPin pin;
        pin.object = jni.RefOf(string, "GetStringUTFChars").object;
        // One extra byte for the terminating 0: "abc" takes 4. The allocation has exactly that
        // size, so a sanitizer can catch a read beyond it.
        pin.copy = std::make_unique<char[]>(target.text.size() + 1);
        std::memcpy(pin.copy.get(), target.text.c_str(), target.text.size() + 1);
        pin.frame = jni.frames_.size() - 1;
        // The pin holds the string, so it outlives the deletion of its references until the
        // characters are released.
        ++target.holds;
        // Taken before the move below. Moving the unique_ptr leaves the buffer where it is, so the
        // address serves both as the key and as the library's pointer.
        const char* chars = pin.copy.get();
        jni.stringPins_.emplace(chars, std::move(pin));
        if (isCopy != nullptr) *isCopy = JNI_TRUE;
        return chars;
    }

    // There is no check for a pending exception, as JNI allows releases while one is pending, so
    // clean-up code can run first.
    static void ReleaseStringUTFChars(JNIEnv* env, jstring string, const char* chars) {
        FakeJni& jni = Of(env, "ReleaseStringUTFChars");
        const std::uint64_t object = jni.RefOf(string, "ReleaseStringUTFChars").object;
        const auto pin = jni.stringPins_.find(chars);
        if (pin == jni.stringPins_.end()) {
            Fault("%s given characters that GetStringUTFChars did not return", "ReleaseStringUTFChars");
        }
        // Compares objects and not handles, so the string may be released through another
        // reference to it than the one it was pinned with.
        if (pin->second.object != object)
            Fault("%s given the characters of another string", "ReleaseStringUTFChars");
        jni.stringPins_.erase(pin);
        jni.Release(object);
    }

    static jbyteArray NewByteArray(JNIEnv* env, jsize length) {
        const HostSide host;
        FakeJni& jni = Of(env, "NewByteArray");
        jni.CheckNoException("NewByteArray");
        if (length < 0) {
            // A negative length is a Java exception and not an abort, because the VM itself
            // reports it that way.
            jni.Throw("java.lang.NegativeArraySizeException", std::to_string(length));
            return nullptr;
        }
        Object array;
        array.kind = ObjectKind::kByteArray;
        array.bytes.assign(static_cast<std::size_t>(length), 0);
        return static_cast<jbyteArray>(jni.NewRef(jni.NewObject(std::move(array)), RefKind::kLocal));
    }

    static jbyte* GetByteArrayElements(JNIEnv* env, jbyteArray array, jboolean* isCopy) {
        const HostSide host;
        FakeJni& jni = Of(env, "GetByteArrayElements");
        jni.CheckNoException("GetByteArrayElements");
        Object& target = jni.ObjectOf(array, ObjectKind::kByteArray, "GetByteArrayElements");
        // The frame noted in the pin lets EndCall find elements the call never released. A pin
        // released by a later call than its own is not possible, since EndCall removes it.
        ArrayPin pin;
        pin.object = jni.RefOf(array, "GetByteArrayElements").object;
        // An exact-sized copy, so that a read or write past the array's end is caught by the sanitizer.
        pin.copy = std::make_unique<jbyte[]>(std::max<std::size_t>(target.bytes.size(), 1));
        std::copy(target.bytes.begin(), target.bytes.end(), pin.copy.get());
        pin.frame = jni.frames_.size() - 1;
        ++target.holds;
        jbyte* elements = pin.copy.get();
        jni.arrayPins_.emplace(elements, std::move(pin));
        if (isCopy != nullptr) *isCopy = JNI_TRUE;
        return elements;
    }

    static void ReleaseByteArrayElements(JNIEnv* env, jbyteArray array, jbyte* elements, jint mode) {
        FakeJni& jni = Of(env, "ReleaseByteArrayElements");
        const std::uint64_t object = jni.RefOf(array, "ReleaseByteArrayElements").object;
        const auto pin = jni.arrayPins_.find(elements);
        if (pin == jni.arrayPins_.end()) {
            Fault("%s given elements that GetByteArrayElements did not return", "ReleaseByteArrayElements");
        }
        if (pin->second.object != object) {
            Fault("%s given the elements of another array", "ReleaseByteArrayElements");
        }
        // Mode 0 copies back and frees, JNI_COMMIT copies back and keeps the pin, JNI_ABORT frees
        // without copying. After a commit the elements still need a final release.
        if (mode != 0 && mode != JNI_COMMIT && mode != JNI_ABORT)
            Fault("%s given an unknown mode", "ReleaseByteArrayElements");
        Object& target = jni.objects_.at(object);
        // Must come before the pin is erased, as erasing frees `elements`. The pin's hold
        // guarantees that the object is still there for the lookup.
        if (mode != JNI_ABORT) std::copy_n(elements, target.bytes.size(), target.bytes.begin());
        if (mode == JNI_COMMIT) return;
        jni.arrayPins_.erase(pin);
        jni.Release(object);
    }

    static jsize GetArrayLength(JNIEnv* env, jarray array) {
        FakeJni& jni = Of(env, "GetArrayLength");
        jni.CheckNoException("GetArrayLength");
        return static_cast<jsize>(jni.ObjectOf(array, ObjectKind::kByteArray, "GetArrayLength").bytes.size());
    }

    // Whether [start, start + length) lies inside the array; throws as the VM does when it does not.
    static bool InBounds(FakeJni& jni, const Object& array, jsize start, jsize length) {
        // Added in 64 bits, since the sum of two jsize values can overflow: 2147483647 + 1 stays
        // 2147483648 here and fails the comparison.
        const auto end = static_cast<std::int64_t>(start) + length;
        if (start < 0 || length < 0 || end > static_cast<std::int64_t>(array.bytes.size())) {
            jni.Throw("java.lang.ArrayIndexOutOfBoundsException",
                      "Array region " + std::to_string(start) + ".." + std::to_string(end) +
                          " out of bounds for length " + std::to_string(array.bytes.size()));
            return false;
        }
        return true;
    }

    static void SetByteArrayRegion(JNIEnv* env, jbyteArray array, jsize start, jsize length,
                                   const jbyte* source) {
        FakeJni& jni = Of(env, "SetByteArrayRegion");
        jni.CheckNoException("SetByteArrayRegion");
        Object& target = jni.ObjectOf(array, ObjectKind::kByteArray, "SetByteArrayRegion");
        // Bounds come before the test for zero length, so with 5 bytes a start of 6 throws even
        // for length 0, while start 5 passes and does nothing. A null buffer is accepted only when
        // nothing is copied.
        if (!InBounds(jni, target, start, length) || length == 0) return;
        if (source == nullptr) Fault("%s given a null buffer", "SetByteArrayRegion");
        // Writes to the array itself and not to pinned copies; a later release with mode 0 writes
        // the whole pinned copy over it.
        std::copy_n(source, length, target.bytes.begin() + start);
    }

    static void GetByteArrayRegion(JNIEnv* env, jbyteArray array, jsize start, jsize length, jbyte* dest) {
        FakeJni& jni = Of(env, "GetByteArrayRegion");
        jni.CheckNoException("GetByteArrayRegion");
        const Object& target = jni.ObjectOf(array, ObjectKind::kByteArray, "GetByteArrayRegion");
        if (!InBounds(jni, target, start, length) || length == 0) return;
        if (dest == nullptr) Fault("%s given a null buffer", "GetByteArrayRegion");
        std::copy_n(target.bytes.begin() + start, length, dest);
    }

    // The global reference takes its own hold on the object, so the object outlives the call whose
    // local reference was given. EndCall does not drop it; only DeleteGlobalRef does.
    static jobject NewGlobalRef(JNIEnv* env, jobject object) {
        const HostSide host;
        FakeJni& jni = Of(env, "NewGlobalRef");
        jni.CheckNoException("NewGlobalRef");
        if (object == nullptr) return nullptr;
        return jni.NewRef(jni.RefOf(object, "NewGlobalRef").object, RefKind::kGlobal);
    }

    static void DeleteGlobalRef(JNIEnv* env, jobject object) {
        FakeJni& jni = Of(env, "DeleteGlobalRef");
        if (object == nullptr) return;
        // The two kinds must not be mixed: a local reference handed to this function aborts, as a
        // global one does in DeleteLocalRef.
        if (jni.RefOf(object, "DeleteGlobalRef").kind != RefKind::kGlobal) {
            Fault("%s given a local reference", "DeleteGlobalRef");
        }
        jni.DropRef(reinterpret_cast<std::uintptr_t>(object));
    }

    static void DeleteLocalRef(JNIEnv* env, jobject object) {
        FakeJni& jni = Of(env, "DeleteLocalRef");
        if (object == nullptr) return;
        if (jni.RefOf(object, "DeleteLocalRef").kind != RefKind::kLocal) {
            Fault("%s given a global reference", "DeleteLocalRef");
        }
        jni.DropRef(reinterpret_cast<std::uintptr_t>(object));
    }

    static jboolean ExceptionCheck(JNIEnv* env) {
        return Of(env, "ExceptionCheck").pendingException_ != 0 ? JNI_TRUE : JNI_FALSE;
    }

    // The exception stays pending until ExceptionClear. The returned throwable is one more local
    // reference, which counts towards the call's leftovers unless it is deleted.
    static jthrowable ExceptionOccurred(JNIEnv* env) {
        const HostSide host;
        FakeJni& jni = Of(env, "ExceptionOccurred");
        if (jni.pendingException_ == 0) return nullptr;
        return static_cast<jthrowable>(jni.NewRef(jni.pendingException_, RefKind::kLocal));
    }

    static void ExceptionClear(JNIEnv* env) {
        FakeJni& jni = Of(env, "ExceptionClear");
        if (jni.pendingException_ == 0) return;
        const std::uint64_t exception = jni.pendingException_;
        // Clearing drops only the hold of the pending slot, so a throwable fetched earlier through
        // ExceptionOccurred stays valid.
        jni.pendingException_ = 0;
        jni.Release(exception);
    }

    static void ExceptionDescribe(JNIEnv* env) {
        FakeJni& jni = Of(env, "ExceptionDescribe");
        if (jni.pendingException_ == 0) return;
        std::fprintf(stderr, "Exception in native code: %s\n", jni.PendingException().c_str());
        // Printing also clears the exception, as JNI specifies for ExceptionDescribe.
        ExceptionClear(env);
    }

    static jint GetJavaVM(JNIEnv* env, JavaVM** vm) {
        FakeJni& jni = Of(env, "GetJavaVM");
        jni.CheckNoException("GetJavaVM");
        if (vm == nullptr) Fault("%s given a null result pointer", "GetJavaVM");
        *vm = jni.vm();
        return JNI_OK;
    }

    // May be called from any thread, and so the JavaVM form of Of does not check it: a foreign
    // thread gets JNI_EDETACHED as its answer, not an abort.
    static jint GetEnv(JavaVM* vm, void** env, jint version) {
        FakeJni& jni = Of(vm, "GetEnv");
        if (env == nullptr) Fault("%s given a null result pointer", "GetEnv");
        *env = nullptr;
        if (std::this_thread::get_id() != jni.owner_) return JNI_EDETACHED;
        // With refuseEnvironments_ set, the owner thread gets the same answer as for an unknown
        // version, so a test can drive the library's failure path.
        if (jni.refuseEnvironments_ || !IsKnownVersion(version)) return JNI_EVERSION;
        *env = jni.env();
        return JNI_OK;
    }

    static jint AttachCurrentThread(JavaVM* vm, void** env, void* /*arguments*/) {
        FakeJni& jni = Of(vm, "AttachCurrentThread");
        // Only the owner thread can attach, and it gets the environment it already has. A call
        // from another thread aborts, since this VM models a single one.
        jni.CheckThread("AttachCurrentThread");
        if (env == nullptr) Fault("%s given a null result pointer", "AttachCurrentThread");
        *env = jni.env();
        return JNI_OK;
    }
};

// The environment and the VM hold pointers to this object and its tables, so it must not move once
// built.
FakeJni::FakeJni(HostMethods& host) : host_(&host), owner_(std::this_thread::get_id()) {
    FillTables();
    env_.env.functions = &functions_;
    env_.owner = this;
    vm_.vm.functions = &invokeFunctions_;
    vm_.owner = this;
    // The bottom frame takes the references made outside any native call. NewRef and the pins use
    // frames_.size() - 1, so the stack must never be empty.
    frames_.emplace_back();

    Object hostObject;
    hostObject.kind = ObjectKind::kHost;
    hostObject.holds = 1;  // the VM's own, for the program's life
    hostObject_ = NewObject(std::move(hostObject));
    Object hostClass;
    hostClass.kind = ObjectKind::kClass;
    hostClass.text = "com/halvorsund/pitchsummitzone/ORV3DAndroidFramework";
    hostClass.holds = 1;
    hostClass_ = NewObject(std::move(hostClass));
}

FakeJni::~FakeJni() = default;

void FakeJni::FillTables() {
    // The guards go in first, so that the assignments below replace them; in the other order they
    // would cover the real functions.
    FillWithGuards(functions_);
    FillWithGuards(invokeFunctions_);

    functions_.GetObjectClass = &Slots::GetObjectClass;
    functions_.GetMethodID = &Slots::GetMethodID;
    functions_.CallObjectMethod = &Slots::CallObjectMethod;
    functions_.CallObjectMethodV = &Slots::CallObjectMethodV;
    functions_.CallObjectMethodA = &Slots::CallObjectMethodA;
    functions_.CallBooleanMethod = &Slots::CallBooleanMethod;
    functions_.CallBooleanMethodV = &Slots::CallBooleanMethodV;
    functions_.CallBooleanMethodA = &Slots::CallBooleanMethodA;
    functions_.CallIntMethod = &Slots::CallIntMethod;
    functions_.CallIntMethodV = &Slots::CallIntMethodV;
    functions_.CallIntMethodA = &Slots::CallIntMethodA;
    functions_.CallVoidMethod = &Slots::CallVoidMethod;
    functions_.CallVoidMethodV = &Slots::CallVoidMethodV;
    functions_.CallVoidMethodA = &Slots::CallVoidMethodA;
    functions_.NewStringUTF = &Slots::NewStringUTF;
    functions_.GetStringUTFChars = &Slots::GetStringUTFChars;
    functions_.ReleaseStringUTFChars = &Slots::ReleaseStringUTFChars;
    functions_.NewByteArray = &Slots::NewByteArray;
    functions_.GetByteArrayElements = &Slots::GetByteArrayElements;
    functions_.ReleaseByteArrayElements = &Slots::ReleaseByteArrayElements;
    functions_.GetArrayLength = &Slots::GetArrayLength;
    functions_.SetByteArrayRegion = &Slots::SetByteArrayRegion;
    functions_.GetByteArrayRegion = &Slots::GetByteArrayRegion;
    functions_.NewGlobalRef = &Slots::NewGlobalRef;
    functions_.DeleteGlobalRef = &Slots::DeleteGlobalRef;
    functions_.DeleteLocalRef = &Slots::DeleteLocalRef;
    functions_.ExceptionCheck = &Slots::ExceptionCheck;
    functions_.ExceptionOccurred = &Slots::ExceptionOccurred;
    functions_.ExceptionClear = &Slots::ExceptionClear;
    functions_.ExceptionDescribe = &Slots::ExceptionDescribe;
    functions_.GetJavaVM = &Slots::GetJavaVM;

    invokeFunctions_.GetEnv = &Slots::GetEnv;
    invokeFunctions_.AttachCurrentThread = &Slots::AttachCurrentThread;
}

// Finds the owner behind the JNIEnv and then checks that the table is this one's own and that the
// thread is right. The slots that take a JNIEnv go through here before touching any state.
FakeJni& FakeJni::Of(JNIEnv* env, const char* function) {
    if (env == nullptr) Fault("%s called with a null JNIEnv", function);
    // Env begins with its JNIEnv, so the two addresses are the same.
    FakeJni* jni = reinterpret_cast<Env*>(env)->owner;
    if (env->functions != &jni->functions_)
        Fault("%s called with a JNIEnv that is not the test host's", function);
    jni->CheckThread(function);
    return *jni;
}

// Unlike the JNIEnv form, this leaves the thread to the caller, because GetEnv and
// AttachCurrentThread treat a foreign thread differently.
FakeJni& FakeJni::Of(JavaVM* vm, const char* function) {
    if (vm == nullptr) Fault("%s called with a null JavaVM", function);
    FakeJni* jni = reinterpret_cast<Vm*>(vm)->owner;
    if (vm->functions != &jni->invokeFunctions_)
        Fault("%s called with a JavaVM that is not the test host's", function);
    return *jni;
}

// A method id is the address of its catalogue entry. The const_cast only suits the opaque pointer
// type; nothing is written through it. The entries must stay at the same address as long as ids
// are in use.
jmethodID FakeJni::IdOf(const HostMethodEntry& entry) {
    return reinterpret_cast<jmethodID>(const_cast<HostMethodEntry*>(&entry));
}

// Compares addresses over the whole catalogue instead of casting the id back, so a garbage id
// yields null and is never dereferenced.
const HostMethodEntry* FakeJni::MethodOf(jmethodID id) {
    for (const HostMethodEntry& entry : HostCatalogue()) {
        if (IdOf(entry) == id) return &entry;
    }
    return nullptr;
}

void FakeJni::CheckThread(const char* function) const {
    if (std::this_thread::get_id() != owner_) Fault("%s called on a thread other than the VM's", function);
}

// Called by the slots that JNI forbids while an exception is pending. The release, delete and
// exception functions leave it out, since they are what native code needs to recover.
void FakeJni::CheckNoException(const char* function) const {
    if (pendingException_ != 0) {
        const std::string exception = PendingException();
        Fault("%s called with an exception pending (%s)", function, exception.c_str());
    }
}

std::uint64_t FakeJni::NewObject(Object object) {
    // pendingException_ uses 0 for "none", so no object may ever get the id 0.
    const std::uint64_t id = nextObject_++;
    objects_.emplace(id, std::move(object));
    return id;
}

// Adds a hold on the object and files the reference under the innermost frame. The handle is a
// counter shifted left by four: the value 5 becomes 80.
jobject FakeJni::NewRef(std::uint64_t object, RefKind kind) {
    // Handles are never reused, so a stale one can always be told from a live one.
    const std::uintptr_t handle = nextHandle_++ << 4;
    Ref ref;
    ref.object = object;
    ref.kind = kind;
    ref.frame = frames_.size() - 1;
    refs_.emplace(handle, ref);
    ++objects_.at(object).holds;
    if (kind == RefKind::kLocal) {
        // Only local references count against a frame, and the peak remembers the highest count:
        // two made, one deleted and one more made gives a peak of 2, not 3.
        Frame& frame = frames_.back();
        ++frame.live;
        frame.peak = std::max(frame.peak, frame.live);
    }
    // The fake's references are numbered handles, never dereferenced.
    return reinterpret_cast<jobject>(handle);  // NOLINT(performance-no-int-to-ptr)
}

// The handle must be known to be live, as the lookup is not checked. The entry is copied before it
// is erased, because its frame and object are still needed.
void FakeJni::DropRef(std::uintptr_t handle) {
    const auto found = refs_.find(handle);
    const Ref ref = found->second;
    refs_.erase(found);
    // The call's own `self` was never counted as live, so dropping it must not lower the count.
    // The frame must still be on the stack here.
    if (ref.kind == RefKind::kLocal && handle != frames_[ref.frame].self) --frames_[ref.frame].live;
    Release(ref.object);
}

void FakeJni::Release(std::uint64_t object) {
    const auto found = objects_.find(object);
    // The last hold to go deletes the object, so the caller must not use a reference to it
    // afterwards.
    if (--found->second.holds == 0) objects_.erase(found);
}

FakeJni::Ref& FakeJni::RefOf(jobject handle, const char* function) {
    if (handle == nullptr) Fault("%s given a null reference", function);
    // The handle is only looked up as a number. One that was deleted, or dropped by EndCall, is
    // missing from the map and is reported instead of reaching some other object.
    const auto found = refs_.find(reinterpret_cast<std::uintptr_t>(handle));
    if (found == refs_.end()) {
        Fault("%s given a reference that was deleted or belongs to a finished call", function);
    }
    return found->second;
}

FakeJni::Object& FakeJni::ObjectOf(jobject handle, const char* function) {
    return objects_.at(RefOf(handle, function).object);
}

FakeJni::Object& FakeJni::ObjectOf(jobject handle, ObjectKind kind, const char* function) {
    Object& object = ObjectOf(handle, function);
    if (object.kind != kind) {
        // Indexed by ObjectKind, so the names must stay in the order of its enumerators.
        constexpr const char* kNames[] = {"the host object", "a class", "a string", "a byte array",
                                          "a throwable"};
        Fault("%s given %s where it needs %s", function, kNames[static_cast<int>(object.kind)],
              kNames[static_cast<int>(kind)]);
    }
    return object;
}

void FakeJni::Throw(std::string_view className, std::string_view message) {
    // A new exception replaces one already pending, whose hold has to be given back first or the
    // object would never go away.
    if (pendingException_ != 0) Release(pendingException_);
    Object exception;
    exception.kind = ObjectKind::kThrowable;
    exception.text = std::string(className) + ": " + std::string(message);
    exception.holds = 1;  // held as the pending exception
    pendingException_ = NewObject(std::move(exception));
}

std::string FakeJni::PendingException() const {
    return pendingException_ == 0 ? std::string() : objects_.at(pendingException_).text;
}

// Opens the frame of one native call and returns the host object's reference to pass as its `obj`.
// Each call needs a matching EndCall.
jobject FakeJni::BeginCall() {
    frames_.emplace_back();
    // Made after the frame is pushed, so that it belongs to this call and is dropped with it.
    const jobject self = NewRef(hostObject_, RefKind::kLocal);
    Frame& frame = frames_.back();
    frame.self = reinterpret_cast<std::uintptr_t>(self);
    // NewRef has just counted `self`; the counts go back to 0 so that they cover only what the
    // library makes itself.
    frame.live = 0;
    frame.peak = 0;
    return self;
}

// Closes the innermost frame: everything tied to it is counted and then dropped, so one call's
// leaks do not show up in the next call's report. Global references stay.
CallLeftovers FakeJni::EndCall() {
    // The bottom frame was not opened by BeginCall and must remain, so a stack of one means there
    // is no call to end.
    if (frames_.size() <= 1) Fault("%s without a matching BeginCall", "EndCall");
    const std::size_t frame = frames_.size() - 1;
    CallLeftovers leftovers;
    leftovers.peakLocalReferences = frames_.back().peak;
    if (pendingException_ != 0) {
        leftovers.pendingException = PendingException();
        Release(pendingException_);
        pendingException_ = 0;
    }
    // The handles are gathered first because DropRef erases from refs_, which must not happen
    // while the loop is walking it.
    std::vector<std::uintptr_t> locals;
    for (const auto& [handle, ref] : refs_) {
        if (ref.kind == RefKind::kLocal && ref.frame == frame) locals.push_back(handle);
    }
    for (std::uintptr_t handle : locals) {
        // Dropping `self` at the end is normal and no leak, so it is left out of the count.
        if (handle != frames_.back().self) ++leftovers.localReferences;
        DropRef(handle);
    }
    for (auto pin = arrayPins_.begin(); pin != arrayPins_.end();) {
        if (pin->second.frame != frame) {
            ++pin;
            continue;
        }
        ++leftovers.pinnedArrays;
        // The object's id is saved before the pin is erased, and the hold is released after.
        // Erasing returns the next pin, so the loop advances only on the other branch.
        const std::uint64_t object = pin->second.object;
        pin = arrayPins_.erase(pin);
        Release(object);
    }
    for (auto pin = stringPins_.begin(); pin != stringPins_.end();) {
        if (pin->second.frame != frame) {
            ++pin;
            continue;
        }
        ++leftovers.pinnedStrings;
        const std::uint64_t object = pin->second.object;
        pin = stringPins_.erase(pin);
        Release(object);
    }
    // Last of all, since DropRef looks up the frame of each reference by its index.
    frames_.pop_back();
    return leftovers;
}

// Counts over all open frames, the bottom one included, without the `self` of each call.
int FakeJni::LocalReferences() const {
    int count = 0;
    for (const auto& [handle, ref] : refs_) {
        if (ref.kind == RefKind::kLocal && handle != frames_[ref.frame].self) ++count;
    }
    return count;
}

int FakeJni::GlobalReferences() const {
    return static_cast<int>(std::count_if(
        refs_.begin(), refs_.end(), [](const auto& entry) { return entry.second.kind == RefKind::kGlobal; }));
}

// The host object and its class exist from the constructor on and never lose their own hold, so
// they are taken off: 2 stored objects mean 0 live ones.
int FakeJni::LiveObjects() const { return static_cast<int>(objects_.size()) - 2; }

// Strings and arrays are copied, so the host keeps nothing that depends on the library's
// references. A null reference becomes std::monostate, and one of the wrong kind aborts in
// ObjectOf.
HostValue FakeJni::ToHostValue(const jvalue& value, JavaType type, const char* function) {
    switch (type) {
        case JavaType::kInt:
            return value.i;
        case JavaType::kBoolean:
            return value.z != JNI_FALSE;
        case JavaType::kString:
            if (value.l == nullptr) return std::monostate{};
            return ObjectOf(value.l, ObjectKind::kString, function).text;
        case JavaType::kByteArray: {
            if (value.l == nullptr) return std::monostate{};
            const Object& array = ObjectOf(value.l, ObjectKind::kByteArray, function);
            // Turns signed Java bytes into unsigned ones: -1 becomes 255.
            return std::vector<std::uint8_t>(array.bytes.begin(), array.bytes.end());
        }
        case JavaType::kVoid:
            break;
    }
    return std::monostate{};
}

// The answer's alternative must fit the declared result exactly, without conversion.
// std::monostate stands for void or for a null string or array, but an int or boolean method must
// answer with a value.
jvalue FakeJni::FromHostValue(const HostValue& value, const HostMethodEntry& entry) {
    jvalue result{};
    bool matches = false;
    switch (entry.result) {
        case JavaType::kVoid:
            matches = std::holds_alternative<std::monostate>(value);
            break;
        case JavaType::kInt:
            if (const auto* number = std::get_if<std::int32_t>(&value)) {
                result.i = *number;
                matches = true;
            }
            break;
        case JavaType::kBoolean:
            if (const auto* flag = std::get_if<bool>(&value)) {
                result.z = *flag ? JNI_TRUE : JNI_FALSE;
                matches = true;
            }
            break;
        case JavaType::kString:
            matches = std::holds_alternative<std::monostate>(value);
            if (const auto* text = std::get_if<std::string>(&value)) {
                Object string;
                string.kind = ObjectKind::kString;
                string.text = *text;
                // The result reaches the library as a new local reference in the current frame,
                // which it has to delete like any other.
                result.l = NewRef(NewObject(std::move(string)), RefKind::kLocal);
                matches = true;
            }
            break;
        case JavaType::kByteArray:
            matches = std::holds_alternative<std::monostate>(value);
            if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value)) {
                Object array;
                array.kind = ObjectKind::kByteArray;
                array.bytes.assign(bytes->begin(), bytes->end());
                result.l = NewRef(NewObject(std::move(array)), RefKind::kLocal);
                matches = true;
            }
            break;
    }
    // A mismatch is a mistake in the host's answers and not in the library, and the message says
    // so.
    if (!matches) {
        const std::string name(entry.name);
        Fault("the host answered %s with a value of the wrong type", name.c_str());
    }
    return result;
}

// The path shared by all Call slots. The id, the target and the result type are checked before the
// host is asked, so a misused call aborts without any effect on the host.
jvalue FakeJni::Invoke(jobject target, jmethodID id, JavaType expected, const std::vector<jvalue>& arguments,
                       const char* function) {
    const HostMethodEntry* entry = MethodOf(id);
    if (entry == nullptr) Fault("%s given a method id that GetMethodID did not return", function);
    const std::string method = std::string(entry->name) + std::string(entry->signature);
    if (ObjectOf(target, function).kind != ObjectKind::kHost) {
        Fault("%s called %s on an object that is not the host object", function, method.c_str());
    }
    // A byte-array method, for example, passes only through the CallObjectMethod forms: CallTypeOf
    // turns its result into kString, which is what those forms expect.
    if (CallTypeOf(entry->result) != expected) {
        Fault("%s used for %s, which needs Call%sMethod", function, method.c_str(),
              CallTypeName(entry->result));
    }
    // A method set to throw never reaches the host, so it changes nothing there and leaves no
    // record. The library gets a zero result with the exception pending.
    if (throwingMethods_.contains(entry->method)) {
        Throw("java.io.IOException", method);
        return jvalue{};
    }
    std::vector<HostValue> values;
    values.reserve(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Argument i is read by the type of parameter i; both argument readers return exactly one
        // value for each parameter, so the indexes match.
        values.push_back(ToHostValue(arguments[i], entry->parameters[i], function));
    }
    return FromHostValue(host_->Call(entry->method, values), *entry);
}
