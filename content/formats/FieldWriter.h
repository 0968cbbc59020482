#pragma once
// Little-endian fields and length-prefixed strings, the forms the engine's binary formats read.

#include <cstdint>
#include <string_view>
#include <vector>

/// Appends fields to a byte vector.
class FieldWriter {
public:
    explicit FieldWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void U8(std::uint8_t v) { out_.push_back(v); }
    void U16(std::uint16_t v) {
        out_.push_back(static_cast<std::uint8_t>(v));
        out_.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void U32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            out_.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    /// One length byte and the characters; the caller keeps strings to 255 bytes.
    void Str(std::string_view s) {
        U8(static_cast<std::uint8_t>(s.size()));
        for (const char c : s)
            out_.push_back(static_cast<std::uint8_t>(c));
    }

private:
    std::vector<std::uint8_t>& out_;
};
