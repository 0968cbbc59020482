/*
 * Shares textures by file name through two parallel lists, one of owned textures and one of
 * reference counts, where the same index means the same slot. Lookups scan the slots in order.
 * Releasing the last reference empties a slot without removing it, so the indices of other
 * textures stay valid. After a context loss OnContextRecreated must run before any reload, because
 * Initialize deletes whatever name a texture still holds.
 */
#include "commonSrc/render/TextureManager.h"

#include <GLES/gl.h>

#include "commonSrc/core/Log.h"
#include "commonSrc/render/Texture.h"

TextureManager::TextureManager(Engine* engine) : engine_(engine) {}

TextureManager::~TextureManager() { Free(); }

Texture* TextureManager::Load(const std::string& fileName, bool nearest) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i] && slots_[i]->fileName == fileName) {
            LOGD("\t\t> Texture %s already loaded. Skipping.\n", fileName.c_str());
            ++counts_[i];
            return slots_[i].get();
        }
    }
    return Store(std::make_unique<Texture>(engine_, fileName, nearest));
}

Texture* TextureManager::Store(std::unique_ptr<Texture> texture) {
    // Both lists change together here, so they keep equal lengths.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) {
            slots_[i] = std::move(texture);
            counts_[i] = 1;
            return slots_[i].get();
        }
    }
    slots_.push_back(std::move(texture));
    counts_.push_back(1);
    return slots_.back().get();
}

// Compares addresses only and never reads the texture passed in.
int TextureManager::SlotOf(const Texture* texture) const {
    if (texture == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].get() == texture) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool TextureManager::AddReference(Texture* texture) {
    const int slot = SlotOf(texture);
    if (slot < 0) {
        return false;
    }
    ++counts_[static_cast<std::size_t>(slot)];
    return true;
}

int TextureManager::ReleaseTexture(Texture* texture) {
    const int slot = SlotOf(texture);
    if (slot < 0) {
        return 0;
    }
    const auto index = static_cast<std::size_t>(slot);
    // The name is read before the count drops, since the last release destroys the texture.
    LOGD("\t\t> Deleting texture %s \n", texture->fileName.c_str());
    // A count of 2 falls to 1 and keeps the texture; a count of 1 falls to 0 and deletes it.
    if (--counts_[index] <= 0) {
        slots_[index].reset();
    }
    return 1;
}

int TextureManager::ReleaseTexture(std::string_view fileName) {
    for (const auto& texture : slots_) {
        if (texture && texture->fileName == fileName) {
            return ReleaseTexture(texture.get());
        }
    }
    return 0;
}

Texture* TextureManager::getAt(int index) const {
    if (index < 0 || index >= size()) {
        return nullptr;
    }
    return slots_[static_cast<std::size_t>(index)].get();
}

std::int32_t TextureManager::countAt(int index) const {
    if (index < 0 || index >= size()) {
        return 0;
    }
    return counts_[static_cast<std::size_t>(index)];
}

void TextureManager::Reload(Texture* texture) {
    if (texture != nullptr) {
        texture->Initialize();
    }
}

void TextureManager::ReloadTextures() {
    for (const auto& texture : slots_) {
        Reload(texture.get());
    }
}

// Deletes the textures whatever their counts, so pointers handed out earlier become invalid.
void TextureManager::Free() {
    slots_.clear();
    counts_.clear();
}

Texture* TextureManager::LoadFromFile(const std::string& fileName) {
    for (const auto& texture : slots_) {
        if (texture && texture->fileName == fileName) {
            // The count is not raised, so the caller holds no reference of its own; releasing this
            // pointer would use up one that belongs to another holder.
            return texture.get();
        }
    }
    slots_.push_back(std::make_unique<Texture>(engine_, fileName, true));
    counts_.push_back(1);
    return slots_.back().get();
}

void TextureManager::OnContextRecreated() {
    // Nothing has been created in a fresh context yet, so a name that it does not know was lost
    // with the old one.
    for (const auto& texture : slots_) {
        // Empty slots and textures without a name are passed over before GL is asked.
        if (texture && texture->glName != 0 && glIsTexture(texture->glName) == GL_FALSE) {
            texture->ForgetLostGlName();
        }
    }
}
