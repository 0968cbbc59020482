#pragma once
// Hand-assembled .m3d images, field by field, for the reader tests.

#include <cstdint>
#include <string>
#include <vector>

#include "content/formats/FieldWriter.h"

namespace m3d_fixture {

inline constexpr std::uint32_t kAttrNormals = 0x1;
inline constexpr std::uint32_t kAttrTexCoords = 0x100;
inline constexpr std::uint32_t kAttrColours = 0x10000;
inline constexpr std::uint32_t kAttrAlpha = 0x1000000;

/// Header: version, two unread bytes, flags, mesh count.
inline void Header(FieldWriter& w, std::uint8_t major, std::uint8_t minor, std::uint8_t flags,
                   std::uint32_t meshes) {
    w.U8(major);
    w.U8(minor);
    w.U16(0);
    w.U8(flags);
    w.U32(meshes);
}

/// A mesh record's fields up to and including the reference flag.
inline void RecordStart(FieldWriter& w, std::int16_t id, const std::string& name, std::int16_t rotation = 0,
                        std::int16_t scale = 255) {
    w.I16(id);
    w.Str(name);
    w.U8(1);
    w.Str("kept");
    for (int i = 0; i < 3; ++i)
        w.I32(0x10000 * (i + 1));
    for (int i = 0; i < 3; ++i)
        w.I16(rotation);
    for (int i = 0; i < 3; ++i)
        w.I16(scale);
    w.U8(0);
}

/// The tail of a mesh record after the indices: box, sphere, material, no animations.
inline void RecordEnd(FieldWriter& w, std::int32_t materialId) {
    const std::int32_t box[6] = {-1, -2, -3, 4, 5, 6};
    for (std::int32_t v : box)
        w.I32(v);
    for (std::int32_t v : {7, 8, 9, 10})
        w.I32(v);
    w.I32(materialId);
    w.U8(0);
    w.U8(0);
    w.U8(0);
}

/// One triangle mesh of three vertices with positions only.
inline void PlainTriangle(FieldWriter& w, std::int16_t id, const std::string& name, std::int32_t materialId) {
    RecordStart(w, id, name);
    w.U32(0x2);  // a bit that names no array
    w.U16(0);
    w.I32(3);
    for (int v = 0; v < 3; ++v) {
        w.I32(v * 0x10000);
        w.I32(0);
        w.I32(-v * 0x10000);
    }
    w.I16(1);
    for (std::uint16_t i : {0, 1, 2})
        w.U16(i);
    RecordEnd(w, materialId);
}

inline void MaterialRecord(FieldWriter& w, std::int32_t id, const std::string& texture) {
    w.I32(id);
    for (int colour = 0; colour < 4; ++colour) {
        for (int c = 0; c < 4; ++c)
            w.I32((colour + 1) * 0x1000 + c);
    }
    w.I32(99);
    w.Str(texture);
}

}  // namespace m3d_fixture
