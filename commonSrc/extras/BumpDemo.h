#pragma once
// A stand-alone dot3 bump-mapping demonstration on OpenGL ES 1.x: a model lit through a normal map.
// Nothing in the game runs it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "commonSrc/extras/BumpModel.h"
#include "commonSrc/extras/DemoVector.h"

namespace bump_demo {

/// Reads a whole file by name into `data`; false when there is none. The host bridge's
/// `AndroidFramework::readFile` has this form.
using WholeFileReader = std::function<bool(const char* name, std::vector<std::uint8_t>& data)>;

/// The demonstration's state. Made by `getBumpDemoApp`; its GL objects belong to the context that
/// was current at `BumpDemo_InitAppData` and are freed by `BumpDemo_FreeAppData`, with that
/// context current.
struct TBumpDemo {
    WholeFileReader readFile;
    bool initialised = false;
    Model model;
    std::uint32_t baseMap = 0;               ///< GL texture of the surface colours.
    std::uint32_t bumpMap = 0;               ///< GL texture of the normals, as colours.
    std::uint32_t vertexBuffer = 0;          ///< GL buffer of positions, normals and texture coordinates.
    TVector light{0, 0, kFixedOne};          ///< Unit direction toward the light, in model space.
    std::vector<std::uint8_t> lightColours;  ///< Per-vertex tangent-space light, refreshed by `Draw`.
};

/// Files the demonstration reads.
inline constexpr const char* kModelFile = "model.txt";
inline constexpr const char* kBaseMapFile = "basemap.tga";
inline constexpr const char* kBumpMapFile = "bumpmap.tga";

/// Events of `BumpDemo_HandleEvent`: 0 starts the demonstration; 1 to 4 are accepted and need
/// nothing.
enum BumpDemoEvent : int { kBumpDemoStart = 0, kBumpDemoLastEvent = 4 };

/// A demonstration that reads its files through `reader`, with nothing loaded.
[[nodiscard]] std::unique_ptr<TBumpDemo> getBumpDemoApp(WholeFileReader reader);

/// Event 0 runs `BumpDemo_InitAppData` and reports its result; events 1 to 4 are accepted (true);
/// anything else, or a null demonstration, is refused (false). The two numbers are not used.
bool BumpDemo_HandleEvent(TBumpDemo* app, int event, int first, int second);
/// Prepares the surface, the extensions and the scene, releasing anything loaded before. A failure
/// is logged as "Dot3: InitGLSurface failed", "Dot3: InitGLExtensions failed" or "Dot3: InitScene
/// failed", leaves nothing loaded and returns false. Needs the GL context current.
bool BumpDemo_InitAppData(TBumpDemo* app);
/// Nothing to do on this platform: the host owns the surface. True.
bool InitGLSurface(TBumpDemo* app);
/// Nothing to do: OpenGL ES 1.1 has the dot3 texture combiner and buffer objects. True.
bool InitGLExtensions(TBumpDemo* app);
/// Loads `kModelFile` (which must have positions, normals and first texture coordinates; tangents
/// are derived when it has none) and the two maps, sets the projection, clear colour, depth test,
/// smooth shading and a model view five units back and tilted 30 degrees about x, and builds the
/// vertex buffer. False, with nothing left loaded, when anything fails.
bool InitScene(TBumpDemo* app);
/// Makes a linear, repeating GL texture from a TGA file (see `DecodeDemoTga`); 0 when the file is
/// missing, refused or cannot be uploaded.
std::uint32_t LoadTgaTexture(TBumpDemo* app, const char* name);
/// Reads and parses a model file into `app->model`. False, with the model empty, on failure.
bool LoadModelFile(TBumpDemo* app, const char* name);
/// Draws the model: the normal map dotted with the tangent-space light, times the colour map.
void Draw(TBumpDemo* app);
/// Clears the colour and depth buffers and draws.
void Render(TBumpDemo* app);
void FreeModel(TBumpDemo* app);
void FreeTexture(std::uint32_t& texture);
void FreeGeneralVBO(TBumpDemo* app);
/// Frees the model, both maps and the vertex buffer.
void FreeScene(TBumpDemo* app);
/// Frees everything; the demonstration can be started again.
void BumpDemo_FreeAppData(TBumpDemo* app);

}  // namespace bump_demo
