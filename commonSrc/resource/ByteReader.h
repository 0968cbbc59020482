#pragma once
// The one bounded reader of every binary format of the engine (archives, pictures, models,
// animations): fields are read from a resource's bytes, already in memory, at a running offset.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// A forward cursor over borrowed bytes. Every read is checked against the end: a read that does not
/// fit fails, yields zeros, leaves the offset where it was and marks the reader failed for good, so a
/// loader may read a whole record and test `Ok()` once. The bytes must outlive the reader.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Size() const { return bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    /// False once anything has failed to fit.
    bool Ok() const { return ok_; }
    /// Marks the reader failed, for a loader that finds a value it cannot accept.
    void Fail() { ok_ = false; }

    /// Moves to an absolute offset (the end itself included).
    bool Seek(std::size_t offset);
    bool Skip(std::size_t count);
    /// The next `count` bytes, consumed; empty (and failed) when fewer remain.
    std::span<const std::uint8_t> Take(std::size_t count);
    /// The bytes from the offset to the end, not consumed.
    std::span<const std::uint8_t> Rest() const { return bytes_.subspan(offset_); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    bool ok_ = true;
};

// The field readers. Integers are little-endian, assembled byte by byte at any offset. Each returns
// false (storing zero) when the field does not fit.

bool ReadData(ByteReader& in, std::int32_t* dest);
bool ReadData(ByteReader& in, std::uint32_t* dest);
bool ReadData(ByteReader& in, std::int16_t* dest);
bool ReadData(ByteReader& in, std::uint16_t* dest);
/// `count` characters, stored with a terminating zero at dest[count]; `dest` holds count + 1.
bool ReadData(ByteReader& in, std::span<char> dest, std::size_t count);
/// dest.size() bytes as they are, no terminator. One byte is how flags and counts are read.
bool ReadData(ByteReader& in, std::span<std::uint8_t> dest);
/// A length-prefixed string: one unsigned length byte, then that many characters.
bool ReadData(ByteReader& in, std::string* dest);

/// Big-endian integers, for the PNG format.
bool ReadBigEndian(ByteReader& in, std::uint32_t* dest);

/// One field of comma- or line-separated text: the bytes up to the next ',' or line feed, with the
/// field's last byte dropped (so a CR before the LF goes, and so does the last character of a field
/// ended by a comma). The offset ends one past the delimiter, or at the end without one. Stored
/// zero-terminated in `dest`, cut short to fit; returns dest.data(). `dest` must not be empty.
const char* GetString(ByteReader& in, std::span<char> dest);
