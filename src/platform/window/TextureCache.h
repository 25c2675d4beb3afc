#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

namespace platform::window {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A texture made for a key (a text, a placeholder): the part `inked` of a picture of the size given. The
// texture is null when it could not be made (or nothing shows): that is remembered as well, so it is not
// retried every frame. `pixels`, when kept, are the texture's own, for blending them without the renderer.
struct CachedTexture {
    Texture texture;
    int width = 0;
    int height = 0;
    SDL_Rect inked{0, 0, 0, 0};
    long lastUsed = 0;
    Surface pixels;
};

// Textures made for keys, kept while they are drawn. An entry not drawn for `keepFrames` frames is dropped;
// above `pixelBudget` pixels every entry not drawn in the current frame goes at once, so sizes that change
// every frame (a tweened panel) cannot pile up.
template <typename Key, typename Hash>
class TextureCache {
  public:
    TextureCache(long keepFrames, std::size_t pixelBudget)
        : keepFrames_(keepFrames), pixelBudget_(pixelBudget) {}

    // The entry of the key drawn in `frame`, or null.
    CachedTexture* Find(const Key& key, long frame) {
        const auto found = entries_.find(key);
        if (found == entries_.end()) return nullptr;
        found->second.lastUsed = frame;
        return &found->second;
    }
    CachedTexture& Add(Key key, CachedTexture made, long frame) {
        made.lastUsed = frame;
        pixels_ += Pixels(made);
        return entries_.insert_or_assign(std::move(key), std::move(made)).first->second;
    }
    // Called once at the end of each frame.
    void Sweep(long frame) {
        const bool overBudget = pixels_ > pixelBudget_;
        if (!overBudget && frame % kSweepEvery != 0) return;
        const long oldest = overBudget ? frame : frame - keepFrames_;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.lastUsed < oldest) {
                pixels_ -= Pixels(it->second);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void Clear() {
        entries_.clear();
        pixels_ = 0;
    }
    std::size_t size() const { return entries_.size(); }

  private:
    static constexpr long kSweepEvery = 30;
    static std::size_t Pixels(const CachedTexture& entry) {
        return static_cast<std::size_t>(entry.inked.w) * static_cast<std::size_t>(entry.inked.h);
    }

    long keepFrames_;
    std::size_t pixelBudget_;
    std::size_t pixels_ = 0;
    std::unordered_map<Key, CachedTexture, Hash> entries_;
};

// Combines a hash into a running seed.
inline void HashInto(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace platform::window
