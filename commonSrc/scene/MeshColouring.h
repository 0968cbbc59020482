#pragma once
// Switches that change how a mesh or a whole model is drawn without touching its animations:
// vertex colouring and texturing on or off, one colour on every vertex, shifted texture
// coordinates. The model forms apply the mesh form to every mesh. Null meshes and models are
// ignored.

#include <cstdint>

class Mesh;
class Model;

/// Turns vertex colouring on; a mesh without colours gets opaque white ones (source and render
/// buffer), a mesh with colours keeps them.
void EnableColor(Mesh* mesh);
void EnableColor(Model* model);
void DisableColor(Mesh* mesh);
void DisableColor(Model* model);
/// Turns colouring on and writes `colour` into every vertex colour of the render buffer: its low
/// byte is red, then green, blue and alpha. Gives the mesh colours first if it has none.
void ChangeColor(Mesh* mesh, std::uint32_t colour);
void ChangeColor(Model* model, std::uint32_t colour);
/// Turns texturing on, for meshes that have texture coordinates only.
void EnableTexture(Mesh* mesh);
void EnableTexture(Model* model);
void DisableTexture(Mesh* mesh);
void DisableTexture(Model* model);
/// Adds `du` to u and `dv` to v of every source texture coordinate, wrapping in 16 bits.
void ShiftMeshUV(Mesh* mesh, std::int32_t du, std::int32_t dv);
