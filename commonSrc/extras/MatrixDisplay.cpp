/*
 * Prints a matrix's sixteen entries through the engine's bitmap font, one DrawString call per
 * entry, bracketed by the renderer's 2D mode when there is a renderer.
 */
#include "commonSrc/extras/MatrixDisplay.h"

#include <array>
#include <cstdio>

#include "commonSrc/core/Engine.h"
#include "commonSrc/extras/QZFont.h"
#include "commonSrc/math/Matrix.h"
#include "commonSrc/render/Renderer.h"

namespace {

constexpr int kColumnStep = 90;  // virtual-screen units between the grid's columns
constexpr int kRowStep = 20;     // and between its rows
constexpr unsigned char kMatrixFont = 1;

}  // namespace

void RenderMatrix(Engine* engine, Matrix* matrix) {
    if (engine == nullptr || matrix == nullptr || engine->bitmapFont == nullptr) {
        return;
    }
    if (engine->renderer != nullptr) {
        engine->renderer->Begin2D();
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            std::array<char, 16> text{};
            // The entry is printed as a plain integer, so a 16.16 value of 1.0 reads 65536. The
            // longest int, -2147483648, needs 11 characters and a terminator, which fits the 16
            // bytes.
            std::snprintf(text.data(), text.size(), "%d", static_cast<int>((*matrix)[4 * row + column]));
            engine->bitmapFont->DrawString(kMatrixFont, text.data(), (kColumnStep * column) << 16,
                                           (kRowStep * row) << 16, false);
        }
    }
    if (engine->renderer != nullptr) {
        engine->renderer->End2D();
    }
}
