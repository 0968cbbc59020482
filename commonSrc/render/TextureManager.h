#pragma once
// The engine's cache of textures by file name, with reference counts.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Engine;
class Texture;

/// Shares textures by file name. Each slot holds a texture or is empty, with a reference count;
/// an emptied slot is reused by the next new texture. The manager owns its textures; callers hold
/// counted references from `Load` and give them back with `ReleaseTexture`. All calls make GL calls
/// and run with the GL context current.
///
/// After the host has re-created its GL context (host event 12), the frame driver calls
/// `OnContextRecreated` here and on the renderer before anything else draws, then rebuilds the
/// textures with `Texture::Initialize` on each `getAt(i)`, from the last slot to the first.
class TextureManager {
public:
    explicit TextureManager(Engine* engine);
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;
    /// Deletes every texture still held (`Free`).
    ~TextureManager();

    /// The texture of that name with its count raised by one, or a new one decoded and uploaded
    /// now with count 1 (filtered by `nearest`; an existing texture keeps its own filter). Never
    /// null: a file that cannot be read gives a texture of size 0.
    Texture* Load(const std::string& fileName, bool nearest);
    /// Raises the count of a texture that the manager holds; false, and nothing changes, otherwise.
    bool AddReference(Texture* texture);
    /// Lowers the count of the slot holding `texture`, deleting the texture and emptying the slot
    /// at 0. Returns 1, or 0 (nothing changes) when no slot holds it.
    int ReleaseTexture(Texture* texture);
    /// The same by file name.
    int ReleaseTexture(std::string_view fileName);

    /// Number of slots, empty ones included.
    [[nodiscard]] int size() const { return static_cast<int>(slots_.size()); }
    /// The texture in a slot; null for an empty slot or an index outside 0..size()-1.
    [[nodiscard]] Texture* getAt(int index) const;
    [[nodiscard]] Texture* operator[](int index) const { return getAt(index); }
    /// The reference count of a slot; 0 outside 0..size()-1.
    [[nodiscard]] std::int32_t countAt(int index) const;

    /// Decodes and uploads a texture again; null does nothing.
    void Reload(Texture* texture);
    /// `Reload` of every slot.
    void ReloadTextures();
    /// Deletes every texture and empties the lists.
    void Free();
    /// The texture of that name without changing its count, or a new one (nearest filtering)
    /// appended with count 1.
    Texture* LoadFromFile(const std::string& fileName);

    /// Call when the host reports a re-created GL context: every texture whose GL name did not
    /// survive gives it up without deleting it, so that neither its rebuild nor its destruction
    /// deletes a name that now belongs to another texture. Textures of a context that survived
    /// keep their names, which their rebuild deletes.
    void OnContextRecreated();

private:
    /// Stores a new texture in the first empty slot, or appends it, with count 1.
    Texture* Store(std::unique_ptr<Texture> texture);
    [[nodiscard]] int SlotOf(const Texture* texture) const;

    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<Texture>> slots_;
    std::vector<std::int32_t> counts_;
};
