#pragma once
// The light of a figure, baked into its vertex colours: the engine draws without lighting, so the
// shade of every vertex is worked out once, in the binding pose, and multiplies the kit texture.

#include "content/models/FigureMesh.h"

/// Multiplies every vertex's colour by its shade: light from the open sky above, a softer key
/// light from the front left, the ground's bounce from below, and darkness in hollows and towards
/// the feet.
void BakeShading(FigureMesh& mesh);
