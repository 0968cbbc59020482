/*
 * Turns a block of bytes into words, lines and numbers through one position that moves forward.
 * Loading points data_ at a copy in owned_ or at the caller's bytes, and the text and binary
 * readers all draw on readByte. The text readers stop at a full buffer, the end of the data or a
 * terminator, and a CR also sets endOfLine_, which SkipLine waits for. Loading does not rewind, so
 * a parser given a second source needs SeekStart to read it from the start.
 */
#include "game/shell/StreamParser.h"

#include <algorithm>
#include <limits>

#include "commonSrc/core/Engine.h"
#include "commonSrc/resource/ResourceManager.h"

namespace {

// Data may also hold a real 255, so only IsEOF tells the end for certain.
constexpr std::uint8_t kPastEnd = 255;
constexpr std::uint8_t kCr = '\r';
constexpr std::uint8_t kLf = '\n';
// Characters whose value counts in a number: the digits and ':', worth 10.
constexpr std::uint8_t kHighestCounted = 10;
// The most decimal places a 32-bit number has.
constexpr std::uint32_t kMaxDecimalPlaces = 10;
constexpr std::int64_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// The terminator goes at `length`; `buffer` holds at least length + 1 bytes, or none.
std::uint32_t Terminate(std::span<std::uint8_t> buffer, std::uint32_t length) {
    // An empty buffer has capacity 0, so its length is 0 and there is nowhere to put the zero.
    if (!buffer.empty()) {
        buffer[length] = 0;
    }
    return length;
}

// Bytes of a buffer that may hold text, one being kept for the terminator.
std::uint32_t TextCapacity(std::span<std::uint8_t> buffer) {
    return buffer.empty() ? 0 : static_cast<std::uint32_t>(buffer.size() - 1);
}

}  // namespace

CStreamParser::CStreamParser(Engine* engine) : engine_(engine) {}

CStreamParser::~CStreamParser() { Free(); }

bool CStreamParser::LoadStreamData(const char* resourceName) {
    // Freed before the checks, so a failed load leaves no data rather than the old data.
    Free();
    if (engine_ == nullptr || engine_->resourceManager == nullptr || resourceName == nullptr) {
        return false;
    }
    std::uint32_t size = 0;
    const std::uint8_t* bytes = engine_->resourceManager->LoadResData(resourceName, &size);
    if (bytes == nullptr) {
        return false;
    }
    owned_.assign(bytes, bytes + size);
    // Set after the copy, because assigning may move the vector's storage.
    data_ = owned_;
    return true;
}

bool CStreamParser::LoadStreamData(std::uint16_t resourceId) {
    Free();
    if (engine_ == nullptr || engine_->resourceManager == nullptr) {
        return false;
    }
    std::uint32_t size = 0;
    const std::uint8_t* bytes = engine_->resourceManager->LoadResData(resourceId, &size);
    if (bytes == nullptr) {
        return false;
    }
    owned_.assign(bytes, bytes + size);
    data_ = owned_;
    return true;
}

int CStreamParser::LoadStreamData(std::span<const std::uint8_t> external) {
    // Checked before Free, so a refused call keeps the data already loaded, unlike the resource
    // loads.
    if (engine_ == nullptr || external.data() == nullptr) {
        return 0;
    }
    Free();
    data_ = external;
    return 1;
}

void CStreamParser::SeekStart() {
    position_ = 0;
    endOfLine_ = false;
}

// Leaves position_ and endOfLine_ alone; with data_ empty, IsEOF holds at any position.
void CStreamParser::Free() {
    owned_.clear();
    owned_.shrink_to_fit();
    data_ = {};
}

std::uint8_t CStreamParser::readByte() {
    if (position_ >= data_.size()) {
        return kPastEnd;
    }
    return data_[position_++];
}

bool CStreamParser::IsSeparator(std::uint8_t byte) {
    return byte == ' ' || byte == '\t' || byte == kLf || byte == ',' || byte == '.';
}

void CStreamParser::EndLineAtCr() {
    // The byte is skipped without being looked at; at the end of the data nothing is skipped.
    static_cast<void>(readByte());
    endOfLine_ = true;
}

// For "12,7" CR LF the first call gives "12" and the second "7", with endOfLine_ set and the LF
// passed. A word that exactly fills the buffer leaves its separator unread, so the next call gives
// an empty word.
std::uint32_t CStreamParser::readWord(std::span<std::uint8_t> buffer) {
    const std::uint32_t capacity = TextCapacity(buffer);
    std::uint32_t length = 0;
    bool endedAtCr = false;
    // A word that meets the end of the data ends there: the bytes read past it are not part of it.
    while (length < capacity && !IsEOF()) {
        const std::uint8_t byte = readByte();
        if (byte == kCr) {
            EndLineAtCr();
            endedAtCr = true;
            break;
        }
        if (IsSeparator(byte)) {
            break;
        }
        buffer[length++] = byte;
    }
    if (!endedAtCr) {
        endOfLine_ = false;
    }
    return Terminate(buffer, length);
}

std::uint32_t CStreamParser::readWord(std::span<std::uint8_t> buffer, std::int16_t delimiter) {
    const std::uint32_t capacity = TextCapacity(buffer);
    std::uint32_t length = 0;
    bool endedAtCr = false;
    while (length < capacity && !IsEOF()) {
        const std::uint8_t byte = readByte();
        // Tested before the delimiter, so a CR ends the line even when it is the delimiter too.
        if (byte == kCr) {
            EndLineAtCr();
            endedAtCr = true;
            break;
        }
        if (byte == delimiter) {
            break;
        }
        buffer[length++] = byte;
    }
    if (!endedAtCr) {
        endOfLine_ = false;
    }
    return Terminate(buffer, length);
}

// A full stop is a separator, so "3.5" takes two calls, giving 3 and then 5; an empty word gives
// 0.
std::int32_t CStreamParser::readInt() {
    wordLength_ = readWord(word_);
    return toInt(lastWord());
}

std::uint32_t CStreamParser::readLine(std::span<std::uint8_t> buffer) {
    // Stays false when the buffer fills first, which tells a cut line from a whole one.
    endOfLine_ = false;
    const std::uint32_t capacity = TextCapacity(buffer);
    std::uint32_t length = 0;
    while (length < capacity && !IsEOF()) {
        const std::uint8_t byte = readByte();
        if (byte == kCr) {
            EndLineAtCr();
            break;
        }
        buffer[length++] = byte;
    }
    return Terminate(buffer, length);
}

void CStreamParser::SkipLine() {
    // Without this, a preceding read that ended at a CR would stop the loop before it skipped
    // anything.
    endOfLine_ = false;
    std::array<std::uint8_t, kScratchBuffer> scratch{};
    while (!endOfLine_ && !IsEOF()) {
        static_cast<void>(readWord(scratch));
    }
}

// Missing bytes come in as 255: with only 1 and 2 left the value is 0xFFFF0201, and with none left
// ReadBinaryInt gives -1.
std::uint32_t CStreamParser::ReadBinaryUInt() {
    std::uint32_t value = 0;
    for (std::uint32_t shift = 0; shift < 32; shift += 8) {
        value |= std::uint32_t{readByte()} << shift;
    }
    return value;
}

std::int32_t CStreamParser::ReadBinaryInt() { return static_cast<std::int32_t>(ReadBinaryUInt()); }

std::int32_t CStreamParser::toInt(std::span<const std::uint8_t> text) {
    if (text.empty()) {
        return 0;
    }
    const bool negative = text.front() == '-';
    std::int64_t sum = 0;
    std::int64_t power = 1;
    std::uint32_t place = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it, ++place) {
        // Characters below '0' wrap to large values, so one comparison rejects them: '-' becomes
        // 253. "-42" thus sums 2 and 40, and the sign is applied at the end.
        const auto value = static_cast<std::uint8_t>(*it - '0');
        if (value <= kHighestCounted && value != 0) {
            // A counted character here is worth at least 10^10, beyond the range; zeros never get
            // this far, so long zero padding does no harm.
            if (place >= kMaxDecimalPlaces) {
                sum = kMaxInt;
                break;
            }
            sum = std::min(sum + value * power, kMaxInt);
        }
        if (place < kMaxDecimalPlaces) {
            power *= 10;
        }
    }
    // The sum is at most 2147483647, so negating it cannot overflow.
    const auto magnitude = static_cast<std::int32_t>(sum);
    return negative ? -magnitude : magnitude;
}

std::int32_t CStreamParser::pow(std::int32_t base, std::int32_t exponent) {
    // The magnitude saturates within 32 steps for any base beyond 1, so the loop stays short.
    constexpr std::int32_t kStepsToSaturate = 32;
    const std::int64_t magnitudeBase = base < 0 ? -std::int64_t{base} : std::int64_t{base};
    std::int64_t magnitude = 1;
    // Magnitudes 0 and 1 settle after one step, and an exponent below 1 runs no step, leaving 1.
    const std::int32_t steps =
        magnitudeBase > 1 ? std::min(exponent, kStepsToSaturate) : std::min(exponent, 1);
    for (std::int32_t i = 0; i < steps; ++i) {
        magnitude = std::min(magnitude * magnitudeBase, kMaxInt);
    }
    // The sign comes from the exponent's parity, apart from the magnitude: -2 to the power 3 gives
    // 8, then -8.
    const bool negative = base < 0 && exponent > 0 && (exponent % 2) != 0;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// A last line without a CR is not counted.
std::uint32_t CStreamParser::GetLineCount() const {
    return static_cast<std::uint32_t>(std::count(data_.begin(), data_.end(), kCr));
}
