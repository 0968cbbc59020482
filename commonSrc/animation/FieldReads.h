#pragma once
// Single fields of the animation files, read through the engine's bounded byte reader. A field that
// does not fit reads as 0 (or empty) and leaves the reader failed, so a reader tests `Ok()` once per
// record.

#include <array>
#include <cstdint>
#include <string>

#include "commonSrc/resource/ByteReader.h"

namespace field {

inline std::uint8_t U8(ByteReader& in) {
    std::array<std::uint8_t, 1> b{};
    ReadData(in, b);
    return b[0];
}
inline std::uint16_t U16(ByteReader& in) {
    std::uint16_t v = 0;
    ReadData(in, &v);
    return v;
}
inline std::int16_t I16(ByteReader& in) {
    std::int16_t v = 0;
    ReadData(in, &v);
    return v;
}
inline std::uint32_t U32(ByteReader& in) {
    std::uint32_t v = 0;
    ReadData(in, &v);
    return v;
}
inline std::int32_t I32(ByteReader& in) {
    std::int32_t v = 0;
    ReadData(in, &v);
    return v;
}
inline std::string Str(ByteReader& in) {
    std::string s;
    ReadData(in, &s);
    return s;
}

/// Whether `count` records of at least `recordBytes` each can still follow; a reader checks this
/// before it allocates for a count read from the file.
inline bool CanHold(const ByteReader& in, std::size_t count, std::size_t recordBytes) {
    return in.Ok() && count <= in.Remaining() / recordBytes;
}

}  // namespace field
