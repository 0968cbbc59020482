/*
 * Walks the text once, sequence by sequence: the lead byte gives the length and the first payload
 * bits, each continuation byte adds six more, and the decoded value is then checked against the
 * smallest one that length may carry.
 */
#include "commonSrc/bridge/ModifiedUtf8.h"

#include <cstdint>

namespace {

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0U) == 0x80U; }

}  // namespace

bool IsModifiedUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead == 0) {
            return false;
        }
        if (lead < 0x80U) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t minimum = 0;
        std::uint32_t value = 0;
        if ((lead & 0xE0U) == 0xC0U) {
            length = 2;
            minimum = 0x80;
            value = lead & 0x1FU;
        } else if ((lead & 0xF0U) == 0xE0U) {
            length = 3;
            minimum = 0x800;
            value = lead & 0x0FU;
        } else {
            return false;
        }
        // Must precede the inner loop, which reads as far as text[i + 2]; the subtraction cannot
        // wrap because i is below the size here.
        if (text.size() - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if (!IsContinuation(next)) {
                return false;
            }
            // C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9, which meets the 0x80 minimum; C1 81
            // gives 0x41 and is refused.
            value = (value << 6) | (next & 0x3FU);
        }
        // The two-byte form of the zero character is the one overlong form that modified UTF-8 uses.
        if (value < minimum && !(length == 2 && value == 0)) {
            return false;
        }
        i += length;
    }
    return true;
}
