/*
 * Cuts text into fixed-size character fields and compares such fields up to their first zero.
 */
#include "game/menus/MenuTexts.h"

#include <algorithm>

void CopyCaption(std::span<char> caption, std::string_view text) {
    if (caption.empty()) {
        return;
    }
    // The - 1 keeps room for the terminator: a five-byte field takes four characters of text.
    const std::size_t length = std::min(text.size(), caption.size() - 1);
    std::copy_n(text.data(), length, caption.data());
    std::fill(caption.begin() + static_cast<std::ptrdiff_t>(length), caption.end(), '\0');
}

bool CaptionIs(std::span<const char> caption, std::string_view text) {
    const auto end = std::find(caption.begin(), caption.end(), '\0');
    return std::string_view(caption.data(), static_cast<std::size_t>(end - caption.begin())) == text;
}
