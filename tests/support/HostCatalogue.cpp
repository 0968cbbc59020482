/*
 * Keeps one table that ties each host method's enum value to its Java name, JNI signature and
 * decoded types, and formats recorded calls as text. Lookups scan the table either by name and
 * signature or by enum value. The Upcall helpers read arguments leniently, giving a default
 * instead of failing, and ToString takes the method's name from the same table.
 */
#include "tests/support/HostCatalogue.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using enum JavaType;

// Built on first use and never changed afterwards, so the entry pointers, references and spans
// handed out stay valid until the process exits. The signature and the type lists are written
// separately and must agree: "(I[BI)I" goes with kInt, kByteArray, kInt and the result kInt. A new
// enum value needs a row here, or HostMethodInfo aborts on it.
const std::vector<HostMethodEntry>& Entries() {
    static const std::vector<HostMethodEntry> entries{
        {HostMethod::kGetDefaultResourceLoaderMaxBufferSize,
         "getDefaultResourceLoaderMaxBufferSize",
         "()I",
         {},
         kInt},
        {HostMethod::kGetDefaultResourceSize, "getDefaultResourceSize", "()I", {}, kInt},
        {HostMethod::kSelectResourceLoader,
         "selectResourceLoader",
         "(Ljava/lang/String;)Z",
         {kString},
         kBoolean},
        {HostMethod::kResetResource, "resetResource", "()Z", {}, kBoolean},
        {HostMethod::kSkipResourceBytes, "skipResourceBytes", "(I)Z", {kInt}, kBoolean},
        {HostMethod::kReadResource, "readResource", "(I)[B", {kInt}, kByteArray},
        {HostMethod::kReadDefaultResource, "readDefaultResource", "(II)[B", {kInt, kInt}, kByteArray},
        {HostMethod::kFopen, "fopen", "(Ljava/lang/String;I)I", {kString, kInt}, kInt},
        {HostMethod::kFclose, "fclose", "(I)V", {kInt}, kVoid},
        {HostMethod::kFseek, "fseek", "(III)I", {kInt, kInt, kInt}, kInt},
        {HostMethod::kFread, "fread", "(II)[B", {kInt, kInt}, kByteArray},
        {HostMethod::kFwrite, "fwrite", "(I[BI)I", {kInt, kByteArray, kInt}, kInt},
        {HostMethod::kLoadSound, "LoadSound", "(Ljava/lang/String;Z)I", {kString, kBoolean}, kInt},
        {HostMethod::kPlaySound, "PlaySound", "(I)V", {kInt}, kVoid},
        {HostMethod::kPauseSound, "PauseSound", "(I)V", {kInt}, kVoid},
        {HostMethod::kStopSound, "StopSound", "(I)V", {kInt}, kVoid},
        {HostMethod::kReleaseSound, "ReleaseSound", "(I)V", {kInt}, kVoid},
        {HostMethod::kPauseAllSounds, "PauseAllSounds", "()V", {}, kVoid},
        {HostMethod::kResumeAllSounds, "ResumeAllSounds", "()V", {}, kVoid},
        {HostMethod::kStopAllSounds, "StopAllSounds", "()V", {}, kVoid},
        {HostMethod::kEnableIAD, "enableIAD", "()V", {}, kVoid},
        {HostMethod::kDisableIAD, "disableIAD", "()V", {}, kVoid},
        {HostMethod::kNotifyCompletion, "notifyCompletion", "()V", {}, kVoid},
        {HostMethod::kReadFile, "readFile", "(Ljava/lang/String;)[B", {kString}, kByteArray},
        {HostMethod::kEnableADScreen, "enableADScreen", "()V", {}, kVoid},
        {HostMethod::kShowIngameAD, "showIngameAD", "()V", {}, kVoid},
        {HostMethod::kHideIngameAD, "hideIngameAD", "()V", {}, kVoid},
        {HostMethod::kOpenLinkInBrowser, "openLinkInBrowser", "(Ljava/lang/String;)V", {kString}, kVoid},
    };
    return entries;
}

// Keeps the output to printable ASCII on one line. A quote or backslash gets a backslash in front,
// and a newline becomes \x0a. Text outside ASCII is escaped byte by byte, so a two-byte character
// gives two escapes.
void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and print as ffffffc3; the
        // unsigned copy prints as c3.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            // An escape takes four characters and a terminator, so eight bytes are enough.
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02x", byte);
            out += escaped.data();
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

std::span<const HostMethodEntry> HostCatalogue() { return Entries(); }

// Both strings must match exactly, so a known name with a different signature gives null.
const HostMethodEntry* FindHostMethod(std::string_view name, std::string_view signature) {
    for (const HostMethodEntry& entry : Entries()) {
        if (entry.name == name && entry.signature == signature) return &entry;
    }
    return nullptr;
}

// Returns a reference and so has no way to report a missing entry; it prints the number and stops
// the process instead.
const HostMethodEntry& HostMethodInfo(HostMethod method) {
    for (const HostMethodEntry& entry : Entries()) {
        if (entry.method == method) return entry;
    }
    std::fprintf(stderr, "host catalogue: no entry for method %d\n", static_cast<int>(method));
    std::abort();
}

// A boolean reads as 1 or 0. An index past the end, a null or another type gives 0, which the
// caller can't tell from a real 0.
std::int32_t Upcall::IntArgument(std::size_t index) const {
    if (index < arguments.size()) {
        if (const auto* value = std::get_if<std::int32_t>(&arguments[index])) return *value;
        if (const auto* flag = std::get_if<bool>(&arguments[index])) return *flag ? 1 : 0;
    }
    return 0;
}

// An index past the end or an argument that is not a string also gives "", and numbers are not
// converted to text.
std::string Upcall::StringArgument(std::size_t index) const {
    if (index < arguments.size()) {
        if (const auto* text = std::get_if<std::string>(&arguments[index])) return *text;
    }
    return {};
}

// Byte arrays appear by size alone, which keeps the line short: a write of five bytes to handle 3
// reads fwrite(3, byte[5], 5).
std::string Upcall::ToString() const {
    std::string out(name());
    out += '(';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) out += ", ";
        const HostValue& value = arguments[i];
        if (std::holds_alternative<std::monostate>(value)) {
            out += "null";
        } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
            out += std::to_string(*number);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            out += *flag ? "true" : "false";
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            AppendQuoted(out, *text);
        } else if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value)) {
            out += "byte[" + std::to_string(bytes->size()) + "]";
        }
    }
    out += ')';
    return out;
}
