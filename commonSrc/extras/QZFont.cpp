/*
 * Keeps the colour, glyph size and texture reference that the font kinds share, and leaves loading
 * and drawing as empty bodies for them to override.
 */
#include "commonSrc/extras/QZFont.h"

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/TextureManager.h"

// The renderer is read once here, so one the engine gets later is not picked up.
QZFont::QZFont(Engine* engine) : engine_(engine), renderer_(engine != nullptr ? engine->renderer : nullptr) {}

QZFont::~QZFont() { ReleaseTexture(); }

void QZFont::Load(const std::string& /*fileName*/) {}

void QZFont::SetColor(Fixed red, Fixed green, Fixed blue, Fixed alpha) {
    colour_ = {red, green, blue, alpha};
}

int QZFont::GetCharPos(char /*c*/) { return 0; }

void QZFont::Render() {}

void QZFont::DrawString(unsigned char /*flags*/, const char* /*text*/, int /*x*/, int /*y*/,
                        bool /*option*/) {}

void QZFont::SetGlyphSize(Fixed width, Fixed height) {
    glyphWidth_ = width;
    glyphHeight_ = height;
}

void QZFont::ReleaseTexture() {
    if (texture_ != nullptr && engine_ != nullptr && engine_->textureManager != nullptr) {
        engine_->textureManager->ReleaseTexture(texture_);
    }
    // Cleared even when there is no cache, so a repeated call, such as the destructor's, cannot
    // give the same reference back twice.
    texture_ = nullptr;
}
