#pragma once
// A debugging aid: the sixteen entries of a matrix drawn as numbers on the 2D screen.

class Engine;
class Matrix;

/// Draws the entries of `matrix` in storage order as a 4 x 4 grid of decimal 16.16 values, entry
/// 4r + c at (90c, 20r) on the virtual screen, with font 1 of the engine's bitmap font, inside one
/// Begin2D/End2D pair of the engine's renderer. Draws nothing without an engine, a matrix or a font.
void RenderMatrix(Engine* engine, Matrix* matrix);
