/*
 * Walks both strings in step, folding each byte, until a pair differs, both end or n pairs have
 * matched.
 */
#include "commonSrc/extras/Strnicmp.h"

namespace {

signed char Fold(char c) {
    const char folded = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    // Bytes from 0x80 up turn negative and so order before ASCII, whether plain char is signed or
    // not.
    return static_cast<signed char>(folded);
}

}  // namespace

int strnicmp(const char* a, const char* b, unsigned int n) {
    if (a == nullptr) {
        a = "";
    }
    if (b == nullptr) {
        b = "";
    }
    for (unsigned int i = 0; i < n; ++i) {
        const signed char left = Fold(a[i]);
        const signed char right = Fold(b[i]);
        if (left != right) {
            return left - right;
        }
        // Past a shared terminator lies memory that neither string owns.
        if (left == 0) {
            return 0;
        }
    }
    return 0;
}
