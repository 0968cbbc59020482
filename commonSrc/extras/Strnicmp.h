#pragma once
// Case-blind comparison of the starts of two strings.

/// Compares at most `n` characters of `a` and `b` pair by pair after folding 'A'-'Z' to lower
/// case. Returns the difference of the first folded pair that differs, as signed bytes, or 0 when
/// the first `n` pairs agree or both strings end together before that. Null strings compare as
/// empty.
int strnicmp(const char* a, const char* b, unsigned int n);
