#pragma once
// A stand-alone start of the frame driver that no host uses.

/// Builds a frame driver, initialises it, runs one frame and frees it. Returns 0. Needs a current GL
/// context and an installed host.
int E32Main();
