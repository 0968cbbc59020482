#pragma once
// The Java methods of the host class that the library may call: their names and JNI signatures, as the
// host class declares them. The fake JNI answers method lookups from this table and nothing else.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class HostMethod : std::uint8_t {
    kGetDefaultResourceLoaderMaxBufferSize,
    kGetDefaultResourceSize,
    kSelectResourceLoader,
    kResetResource,
    kSkipResourceBytes,
    kReadResource,
    kReadDefaultResource,
    kFopen,
    kFclose,
    kFseek,
    kFread,
    kFwrite,
    kLoadSound,
    kPlaySound,
    kPauseSound,
    kStopSound,
    kReleaseSound,
    kPauseAllSounds,
    kResumeAllSounds,
    kStopAllSounds,
    kEnableIAD,
    kDisableIAD,
    kNotifyCompletion,
    kReadFile,
    kEnableADScreen,
    kShowIngameAD,
    kHideIngameAD,
    kOpenLinkInBrowser,
};

/// The JNI type of one argument or result.
enum class JavaType : std::uint8_t { kVoid, kInt, kBoolean, kString, kByteArray };

struct HostMethodEntry {
    HostMethod method;
    std::string_view name;
    std::string_view signature;  ///< JNI form, e.g. "(I[BI)I"
    std::vector<JavaType> parameters;
    JavaType result;
};

/// Every method of the host class, in declaration order.
std::span<const HostMethodEntry> HostCatalogue();
/// The entry with this exact name and signature, or null.
const HostMethodEntry* FindHostMethod(std::string_view name, std::string_view signature);
const HostMethodEntry& HostMethodInfo(HostMethod method);

/// A value crossing the host boundary: nothing (a void result, a null string or a null array), an int,
/// a boolean, a string's modified-UTF-8 bytes or a byte array's contents.
using HostValue = std::variant<std::monostate, std::int32_t, bool, std::string, std::vector<std::uint8_t>>;

/// One call of a host method, as the host saw it.
struct Upcall {
    HostMethod method{};
    std::vector<HostValue> arguments;

    [[nodiscard]] std::string_view name() const { return HostMethodInfo(method).name; }
    [[nodiscard]] std::int32_t IntArgument(std::size_t index) const;
    [[nodiscard]] std::string StringArgument(std::size_t index) const;  ///< "" for a null string
    /// The call as source text, e.g. `fopen("sound.txt", 2)`.
    [[nodiscard]] std::string ToString() const;
};

/// What answers the host methods; the fake JNI hands every call to it.
class HostMethods {
public:
    HostMethods() = default;
    HostMethods(const HostMethods&) = delete;
    HostMethods& operator=(const HostMethods&) = delete;
    virtual ~HostMethods() = default;

    /// Answers one call. `arguments` match the method's parameters; the result must match its result
    /// type (monostate for void or a null array).
    virtual HostValue Call(HostMethod method, std::span<const HostValue> arguments) = 0;
};
