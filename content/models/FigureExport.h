#pragma once
// From a finished FigureMesh to the game's files: the skinned model (.m3d, with the two strongest
// bones of each vertex), its vertex-bone coupler (.bvc, up to four) and its kit animation (.ani,
// the texture coordinates of a mirrored figure).

#include <cstdint>
#include <string>
#include <vector>

#include "content/formats/AniWriter.h"
#include "content/formats/BvcWriter.h"
#include "content/formats/M3dWriter.h"
#include "content/models/FigureMesh.h"
#include "content/models/Skeleton.h"

/// The byte texture coordinate (0..255, as the model files store it) that shows the texture at
/// `s` (0..1): the renderer scales the stored byte by 255/65536.
[[nodiscard]] int TextureByte(double s);

struct FigureDescription {
    std::string meshName;
    std::string textureName;  ///< The kit the model names; the game replaces it.
    /// The kit animation the model names, without ".ani"; empty for none.
    std::string kitAnimation;
};

struct FigureFilesBytes {
    std::vector<std::uint8_t> model;
    std::vector<std::uint8_t> coupler;
    std::vector<std::uint8_t> kitAnimation;  ///< Empty when the figure names none.
};

/// The weights of a vertex as its files hold them: at most four bones, largest first, adding up
/// to 1, ties broken by bone number.
[[nodiscard]] Weights FileWeights(const Weights& weights);

/// Writes the three files. False with `error` set when a writer refuses (which is a fault in the
/// figure: a bone outside the skeleton, a coordinate out of range).
bool ExportFigure(const FigureMesh& mesh, const Skeleton& skeleton, const FigureDescription& description,
                  FigureFilesBytes& out, std::string& error);
