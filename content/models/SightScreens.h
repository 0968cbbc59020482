#pragma once
// The sight screens behind the bowler's arm at each end of the ground.

class StaticMesh;

namespace sight_screens {

/// Adds a sight screen at each end, on the pitch's axis, standing on the concourse at `groundY`
/// (metres, world space; the ground's y up and the striker's end at +z). Black, for the white ball
/// under the floodlights: a face of upright panels in a steel frame, raised on legs and wheels and
/// braced from behind, with its shadow on the concourse. Every surface carries its floodlit shade
/// in its colours.
void Add(StaticMesh& mesh, double groundY);

}  // namespace sight_screens
