/*
 * Decodes bounded fields from borrowed bytes. The bounds checks sit in Seek, Skip and Take, and
 * the ReadData overloads and ReadBigEndian get their bytes through Take. GetString instead
 * searches the unread rest for a delimiter and then moves on with Skip.
 */
#include "commonSrc/resource/ByteReader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kComma = ',';

template <typename Unsigned>
bool ReadLittleEndian(ByteReader& in, Unsigned* dest) {
    const std::span<const std::uint8_t> bytes = in.Take(sizeof(Unsigned));
    Unsigned value = 0;
    // Runs from the last byte to the first, so that the first ends up lowest: bytes 0x34 0x12 give
    // 0x12, then 0x1234. After a failed Take the loop does not run and the value stays 0.
    for (std::size_t i = bytes.size(); i-- > 0;) {
        value = static_cast<Unsigned>((value << 8) | bytes[i]);
    }
    *dest = value;
    return !bytes.empty();
}

}  // namespace

bool ByteReader::Seek(std::size_t offset) {
    if (!ok_ || offset > bytes_.size()) {
        ok_ = false;
        return false;
    }
    offset_ = offset;
    return true;
}

bool ByteReader::Skip(std::size_t count) {
    // Comparing with Remaining() rather than adding to offset_ keeps a huge count from overflowing
    // past the check.
    if (!ok_ || count > Remaining()) {
        ok_ = false;
        return false;
    }
    offset_ += count;
    return true;
}

std::span<const std::uint8_t> ByteReader::Take(std::size_t count) {
    // A count of 0 also gives an empty span, so readers of variable length compare sizes instead
    // of testing for empty.
    if (!ok_ || count > Remaining()) {
        ok_ = false;
        return {};
    }
    const std::span<const std::uint8_t> taken = bytes_.subspan(offset_, count);
    offset_ += count;
    return taken;
}

bool ReadData(ByteReader& in, std::uint32_t* dest) { return ReadLittleEndian(in, dest); }
bool ReadData(ByteReader& in, std::uint16_t* dest) { return ReadLittleEndian(in, dest); }

bool ReadData(ByteReader& in, std::int32_t* dest) {
    std::uint32_t value = 0;
    const bool ok = ReadLittleEndian(in, &value);
    *dest = static_cast<std::int32_t>(value);
    return ok;
}

bool ReadData(ByteReader& in, std::int16_t* dest) {
    // Goes through the unsigned type of the same width, so that 0xFFFF becomes -1.
    std::uint16_t value = 0;
    const bool ok = ReadLittleEndian(in, &value);
    *dest = static_cast<std::int16_t>(value);
    return ok;
}

bool ReadData(ByteReader& in, std::span<char> dest, std::size_t count) {
    if (dest.empty()) {
        in.Fail();
        return false;
    }
    // The terminator needs a place, so 8 characters of room take a count of at most 7. This is
    // checked before Take, so nothing is consumed.
    if (count >= dest.size()) {
        in.Fail();
        dest[0] = '\0';
        return false;
    }
    const std::span<const std::uint8_t> bytes = in.Take(count);
    if (bytes.size() != count) {
        dest[0] = '\0';
        return false;
    }
    // An empty span may have a null pointer, which memcpy must not be given.
    if (count > 0) std::memcpy(dest.data(), bytes.data(), count);
    dest[count] = '\0';
    return true;
}

bool ReadData(ByteReader& in, std::span<std::uint8_t> dest) {
    const std::span<const std::uint8_t> bytes = in.Take(dest.size());
    if (bytes.size() != dest.size()) {
        std::fill(dest.begin(), dest.end(), std::uint8_t{0});
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), dest.begin());
    return true;
}

bool ReadData(ByteReader& in, std::string* dest) {
    dest->clear();
    std::uint8_t length = 0;
    if (!ReadData(in, std::span<std::uint8_t>(&length, 1))) return false;
    const std::span<const std::uint8_t> bytes = in.Take(length);
    if (bytes.size() != length) return false;
    dest->assign(bytes.begin(), bytes.end());
    return true;
}

bool ReadBigEndian(ByteReader& in, std::uint32_t* dest) {
    const std::span<const std::uint8_t> bytes = in.Take(4);
    *dest = bytes.empty() ? 0
                          : (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
    return !bytes.empty();
}

const char* GetString(ByteReader& in, std::span<char> dest) {
    const std::span<const std::uint8_t> rest = in.Rest();
    const auto delimiter =
        std::find_if(rest.begin(), rest.end(), [](std::uint8_t b) { return b == kComma || b == kLineFeed; });
    // For "ab", CR, LF the field length is 3, two characters are kept and the offset advances by
    // 4.
    const std::size_t fieldLength = static_cast<std::size_t>(delimiter - rest.begin());
    // The field's last byte is dropped: it is the CR of a CR LF line end.
    const std::size_t kept = std::min(fieldLength > 0 ? fieldLength - 1 : 0, dest.size() - 1);
    if (kept > 0) std::memcpy(dest.data(), rest.data(), kept);
    dest[kept] = '\0';
    // Advances by the whole field, not by what was kept, so the tail of a shortened field is not
    // taken for the next one.
    in.Skip(delimiter == rest.end() ? fieldLength : fieldLength + 1);
    return dest.data();
}
