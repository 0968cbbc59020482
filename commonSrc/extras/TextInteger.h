#pragma once
// Decimal integers written as text in the engine's font descriptions.

#include <cstdint>

class ByteReader;

/// Reads one text integer at the reader's offset: an optional '+' or '-', one or more decimal
/// digits, then exactly one ending character, which is consumed (a CR LF pair counts as one). False,
/// with 0 stored and the reader failed, when there are no digits, no ending character, or the value
/// leaves the signed 32-bit range.
bool ReadTextInteger(ByteReader& in, std::int32_t* dest);
