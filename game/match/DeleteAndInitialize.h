#pragma once
// Freeing an object of no known type.

/// Frees storage obtained from `operator new` and says so with 1; a null pointer frees nothing and
/// gives 0. A `void*` names no type, so no destructor runs.
int DeleteAndInitialize(void* object);
