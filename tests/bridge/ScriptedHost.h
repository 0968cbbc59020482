#pragma once
// A host object whose replies a test writes in advance: framed blocks for "readResource" and
// "fread" from a queue (then an end block), a chosen answer for "fopen", and the plainest answer of
// the right type for everything else. Every call is recorded.

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "tests/support/HostCatalogue.h"

/// A reply array: the big-endian `count`, then `data` (which may hold more or fewer bytes).
HostValue Block(std::int32_t count, std::vector<std::uint8_t> data);
/// A well-formed block holding `data`.
HostValue Block(std::vector<std::uint8_t> data);
/// A reply array of the given raw bytes, header included.
HostValue RawArray(std::vector<std::uint8_t> bytes);
/// No array at all.
HostValue NullArray();
/// `count` bytes counting up from `first`.
std::vector<std::uint8_t> Bytes(std::uint8_t first, std::size_t count);

class ScriptedHost final : public HostMethods {
public:
    HostValue Call(HostMethod method, std::span<const HostValue> arguments) override;

    [[nodiscard]] std::vector<Upcall> CallsOf(HostMethod method) const;

    std::deque<HostValue> replies;  ///< For "readResource", "readDefaultResource" and "fread".
    std::int32_t fopenAnswer = 0;
    std::int32_t intAnswer = 0;  ///< Every other int method.
    std::int32_t bufferSize = 1024;
    std::vector<std::uint8_t> fileContents;  ///< "readFile".
    std::vector<Upcall> calls;
};
