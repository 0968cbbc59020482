/*
 * Serves the engine's file calls by passing them to the host interface, which is looked up through
 * CurrentHost and checked for null at every use. Open strips the directory, maps the mode and
 * records the handle in openHandles_; Close and the destructor work from that list, while reads,
 * writes and seeks take any handle but kNoFile. Text is read byte by byte through ReadToken, and
 * ReadInt parses the token that ReadString returns. ReadFloat, WriteInt and WriteFloat deal in
 * four raw bytes instead.
 */
#include "commonSrc/core/PCFileManager.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#include "commonSrc/core/Log.h"
#include "commonSrc/resource/HostInterface.h"

namespace {

constexpr int kNothingDone = -1;
/// A token or line holds at most this many bytes; the byte that would be the next is dropped.
constexpr std::size_t kMaxTokenLength = 255;

constexpr char kBlank = ' ';
constexpr char kTab = '\t';
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

struct ModeInfo {
    int hostMode;
    const char* name;
};
// Indexed by the FileOpenMode value, so the rows must keep the order of that enum. The name serves
// only the log message of a failed open.
constexpr std::array<ModeInfo, 5> kModes{{
    {kHostOpenRead, "rb"},
    {kHostOpenCreate, "rw"},
    {kHostOpenCreate, "wb"},
    {kHostOpenUpdate, "w+"},
    {kHostOpenCreate, "wb"},
}};

/// One byte from the host, or false at the end of the file or on failure.
bool ReadByte(FileHandle handle, char& byte) {
    HostInterface* host = CurrentHost();
    return host != nullptr && host->fread(handle, &byte, 1) == 1;
}

/// After a carriage return: consumes a following line feed, and gives back any other byte.
void ConsumeLineFeedAfterReturn(FileHandle handle) {
    char next = 0;
    // At the end of the file nothing was read, so nothing is given back. In "a\rb" the b is read
    // here and the position steps back one byte, so the next token starts with it.
    if (ReadByte(handle, next) && next != kLineFeed) {
        if (HostInterface* host = CurrentHost()) {
            host->fseek(handle, -1, kHostWhenceCurrent);
        }
    }
}

/// Reads bytes up to a line end (and, when `blanksEnd`, a blank or a tab), the end of the file or
/// the length limit.
std::string ReadToken(FileHandle handle, bool blanksEnd) {
    std::string token;
    if (handle == kNoFile) {
        return token;
    }
    char byte = 0;
    // A separator ends the token even when the token is still empty, so two blanks in a row yield
    // an empty token between them: "a  b" reads as "a", "" and "b".
    while (ReadByte(handle, byte)) {
        if (blanksEnd && (byte == kBlank || byte == kTab)) {
            break;
        }
        if (byte == kCarriageReturn) {
            ConsumeLineFeedAfterReturn(handle);
            break;
        }
        // The limit is tested after the byte has been read. Of a run of 300 letters, the first
        // call returns 255, the 256th is consumed, and the next call starts at the 257th.
        if (byte == kLineFeed || token.size() == kMaxTokenLength) {
            break;
        }
        token.push_back(byte);
    }
    return token;
}

int WriteBytes(FileHandle handle, const char* data, std::size_t size) {
    HostInterface* host = CurrentHost();
    if (handle == kNoFile || host == nullptr) {
        return kNothingDone;
    }
    // The host takes the size as an int, so a larger block is refused whole rather than converted
    // to a wrong length.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return kNothingDone;
    }
    return host->fwrite(handle, data, static_cast<int>(size));
}

/// Opens the bare name on the host, which takes it as a C string. The game opens its files in the
/// frame that ends a match, among others, so a name that fits is ended on the stack rather than in a
/// string of its own.
FileHandle OpenOnHost(std::string_view bare, int hostMode) {
    HostInterface* host = CurrentHost();
    if (host == nullptr) {
        return kNoFile;
    }
    // A name of exactly kShortNameLength bytes still takes the stack path, because the array has
    // one extra place for the ending null.
    if (bare.size() > PCFileManager::kShortNameLength) {
        return host->fopen(std::string(bare).c_str(), hostMode);
    }
    std::array<char, PCFileManager::kShortNameLength + 1> ended{};
    std::copy(bare.begin(), bare.end(), ended.begin());
    ended[bare.size()] = '\0';
    return host->fopen(ended.data(), hostMode);
}

void ReadBytes(FileHandle handle, char* dest, std::size_t size) {
    HostInterface* host = CurrentHost();
    if (handle == kNoFile || host == nullptr) {
        return;
    }
    // Unlike a write, an oversized read is cut to the largest int and goes ahead.
    const auto length = static_cast<int>(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
    host->fread(handle, dest, length);
}

}  // namespace

std::string_view BareFileName(std::string_view name) {
    // Both kinds of slash count, and the last one of either kind wins: "a/b\\c.txt" gives "c.txt".
    // A name that ends in a slash gives an empty one.
    const std::size_t separator = name.find_last_of("/\\");
    return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

int LeadingDecimal(const std::string& token) {
    std::size_t i = 0;
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    while (i < token.size() && (token[i] == ' ' || (token[i] >= '\t' && token[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        negative = token[i] == '-';
        ++i;
    }
    // Accumulated as a negative number, whose range holds every int.
    constexpr int kMin = std::numeric_limits<int>::min();
    int value = 0;
    bool clamped = false;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        const int digit = token[i] - '0';
        // Tests before multiplying, so that value * 10 - digit cannot overflow. At value
        // -214748364 a digit 8 gives the limit -214748364, passes and reaches exactly the minimum;
        // a digit 9 gives the limit -214748363 and clamps.
        if (value < (kMin + digit) / 10) {
            clamped = true;
            value = kMin;
            break;
        }
        // "42" goes through -4 to -42 and is negated at the end, while "-42" is returned as it
        // stands.
        value = value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    // The text "2147483648" reaches the minimum without clamping, yet its negation does not fit an
    // int, so it becomes the maximum as well.
    if (clamped || value == kMin) {
        return std::numeric_limits<int>::max();
    }
    return -value;
}

PCFileManager::~PCFileManager() {
    HostInterface* host = CurrentHost();
    // Closes the files that were opened here and never closed; without a host the handles are
    // simply forgotten.
    for (FileHandle handle : openHandles_) {
        if (host != nullptr) {
            host->fclose(handle);
        }
    }
}

FileHandle PCFileManager::Open(std::string_view name, std::int16_t mode) {
    // The negative test comes first because a negative mode cast to size_t would turn into a huge
    // index.
    if (mode < 0 || static_cast<std::size_t>(mode) >= kModes.size()) {
        return kNoFile;
    }
    const ModeInfo& info = kModes[static_cast<std::size_t>(mode)];
    const std::string_view bare = BareFileName(name);
    const FileHandle handle = OpenOnHost(bare, info.hostMode);
    if (handle == kNoFile) {
        LOGD("Could not open %.*s %s", static_cast<int>(bare.size()), bare.data(), info.name);
        return kNoFile;
    }
    openHandles_.push_back(handle);
    return handle;
}

FileHandle PCFileManager::OpenEx(std::string_view name, std::int16_t mode) { return Open(name, mode); }

void PCFileManager::Close(FileHandle handle) {
    // The lookup makes a second Close of the same handle, or a Close of kNoFile, do nothing, since
    // Open never records kNoFile.
    const auto found = std::find(openHandles_.begin(), openHandles_.end(), handle);
    if (found == openHandles_.end()) {
        return;
    }
    openHandles_.erase(found);
    if (HostInterface* host = CurrentHost()) {
        host->fclose(handle);
    }
}

void PCFileManager::Delete(std::string /*name*/) {}

int PCFileManager::Write(FileHandle handle, std::span<const char> data) {
    return WriteBytes(handle, data.data(), data.size());
}

int PCFileManager::Write(FileHandle handle, std::span<const std::uint8_t> data) {
    return WriteBytes(handle, reinterpret_cast<const char*>(data.data()), data.size());
}

void PCFileManager::Read(FileHandle handle, std::span<char> dest) {
    ReadBytes(handle, dest.data(), dest.size());
}

void PCFileManager::Read(FileHandle handle, std::span<std::uint8_t> dest) {
    ReadBytes(handle, reinterpret_cast<char*>(dest.data()), dest.size());
}

int PCFileManager::Seek(FileHandle handle, std::uint16_t origin, int offset) {
    // The origins are passed on swapped: 0 becomes the host's "current" and 1 its "start".
    constexpr std::array<int, 3> kWhence{kHostWhenceCurrent, kHostWhenceStart, kHostWhenceEnd};
    HostInterface* host = CurrentHost();
    // The origin is unsigned, so the upper bound alone keeps the table index in range.
    if (handle == kNoFile || origin >= kWhence.size() || host == nullptr) {
        return kNothingDone;
    }
    return host->fseek(handle, offset, kWhence[origin]);
}

int PCFileManager::ReadInt(FileHandle handle) { return LeadingDecimal(ReadString(handle)); }

std::string PCFileManager::ReadString(FileHandle handle) {
    std::string token = ReadToken(handle, true);
    LOGD("ReadString - %s", token.c_str());
    return token;
}

std::string PCFileManager::ReadLine(FileHandle handle) { return ReadToken(handle, false); }

char PCFileManager::ReadChar(FileHandle handle) {
    char byte = 0;
    if (handle == kNoFile || !ReadByte(handle, byte)) {
        return 0;
    }
    return byte;
}

float PCFileManager::ReadFloat(FileHandle handle) {
    std::array<std::uint8_t, 4> bytes{};
    HostInterface* host = CurrentHost();
    // A short read counts as a failure, so a file that ends inside the four bytes gives 0 and not
    // a partial value.
    if (handle == kNoFile || host == nullptr ||
        host->fread(handle, reinterpret_cast<char*>(bytes.data()), static_cast<int>(bytes.size())) !=
            static_cast<int>(bytes.size())) {
        return 0.0F;
    }
    // Low byte first, whatever the byte order of the processor: the bytes 00 00 80 3F make
    // 0x3F800000, which is 1.0. The casts come before the shifts because a high byte of 0x80 or
    // more would not fit a signed int.
    const std::uint32_t bits =
        static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
        (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    return std::bit_cast<float>(bits);
}

// Writes four binary bytes, low byte first, so 258 becomes 02 01 00 00. ReadInt does not read this
// back, as it parses decimal text.
int PCFileManager::WriteInt(FileHandle handle, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::array<char, 4> bytes{static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                                    static_cast<char>((bits >> 16) & 0xFF), static_cast<char>(bits >> 24)};
    return Write(handle, std::span<const char>(bytes));
}

int PCFileManager::WriteFloat(FileHandle handle, float value) {
    // Passing the bit pattern through WriteInt gives the same byte layout that ReadFloat expects.
    return WriteInt(handle, std::bit_cast<std::int32_t>(value));
}
