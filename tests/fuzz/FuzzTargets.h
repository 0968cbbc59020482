#pragma once
// The fuzz targets: each takes one input of any bytes and must neither crash, hang nor leak. The
// libFuzzer programs call them, and the replay test runs every saved input through them.

#include <cstddef>
#include <cstdint>

/// The bytes as a resource archive: register it, then load, free and look up every entry.
int FuzzArchive(const std::uint8_t* data, std::size_t size);
/// The bytes as a packed stream, and as the source of a pack-and-unpack round trip.
int FuzzPackedStream(const std::uint8_t* data, std::size_t size);
/// The bytes as a PNG file.
int FuzzPng(const std::uint8_t* data, std::size_t size);
/// The bytes as a TGA file, flipped and converted.
int FuzzTga(const std::uint8_t* data, std::size_t size);
/// The bytes as a model file; a parsed model's indices, skin bindings and bones are checked.
int FuzzM3d(const std::uint8_t* data, std::size_t size);
/// The first two bytes size a skinned mesh, the rest is read as its coupler file.
int FuzzBvc(const std::uint8_t* data, std::size_t size);
/// The bytes as a bone animation file; a parsed clip's tracks are played at and around its length.
int FuzzA3d(const std::uint8_t* data, std::size_t size);
/// The bytes as a pivot animation file, played by time and by frame.
int FuzzPiv(const std::uint8_t* data, std::size_t size);
/// The bytes as a vertex animation file, played on a mesh of five vertices.
int FuzzAni(const std::uint8_t* data, std::size_t size);
/// The bytes as a camera path, played by time and by frame.
int FuzzCam(const std::uint8_t* data, std::size_t size);
