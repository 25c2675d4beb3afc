#include "platform/window/Painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/window/Placeholder.h"

namespace platform::window {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kOutlinePixels = 2;

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Horizontal and vertical place of an anchor: 0 start, 1 middle, 2 end (vertical: 0 is the top).
std::pair<int, int> Placement(ui::TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {index % 3, index / 3};
}

}  // namespace

class Painter::Impl {
  public:
    explicit Impl(SDL_Renderer* renderer) : renderer_(renderer) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::Warning(std::string("#Window# The text library did not start: ") + TTF_GetError());
        }
    }
    ~Impl() {
        textCache_.clear();
        sprites_.clear();
        fonts_.clear();
    }

    void SetRenderer(SDL_Renderer* renderer) {
        textCache_.clear();
        sprites_.clear();
        renderer_ = renderer;
        clip_.reset();
    }

    void Paint(const DrawList& list, int screenHeight) {
        screenHeight_ = screenHeight;
        ++frame_;
        for (const auto& item : list) {
            if (!Clip(item)) continue;
            switch (item.kind) {
                case DrawKind::Fill:
                    FillRect(item.rect, ToColor32(item.color));
                    break;
                case DrawKind::Sprite:
                    DrawSprite(item);
                    break;
                case DrawKind::Text:
                    DrawText(item.text, item.rect, item.fontPixels, item.alignment, item.wrap,
                             ToColor32(item.color));
                    break;
            }
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        clip_.reset();
        // Text not drawn this frame is dropped, so changing labels do not pile up.
        std::erase_if(textCache_, [this](const auto& entry) { return entry.second.frame != frame_; });
    }

  private:
    struct TextTexture {
        Texture texture;
        int width = 0;
        int height = 0;
        long frame = 0;
    };
    // Text, pixels, wrap width, horizontal place, colour (RGB): drawn in its colour, since a tinted copy
    // takes the software renderer's slow path.
    using TextKey = std::tuple<std::string, int, int, int, std::uint32_t>;

    static Color32 ToColor32(Color color) {
        return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    }

    SDL_FRect ToSdl(const Rect& rect) const {
        return {rect.x, static_cast<float>(screenHeight_) - rect.y - rect.height, rect.width, rect.height};
    }

    // False when the item's mask leaves nothing to draw. The renderer's clip changes only when the mask
    // does: each change costs the software renderer a flush.
    bool Clip(const DrawItem& item) {
        std::optional<SDL_Rect> wanted;
        if (item.clip) {
            const SDL_FRect area = ToSdl(*item.clip);
            const int x0 = static_cast<int>(std::lround(area.x));
            const int y0 = static_cast<int>(std::lround(area.y));
            wanted = SDL_Rect{x0, y0, static_cast<int>(std::lround(area.x + area.w)) - x0,
                              static_cast<int>(std::lround(area.y + area.h)) - y0};
            if (wanted->w <= 0 || wanted->h <= 0) return false;
        }
        const bool same = wanted.has_value() == clip_.has_value() &&
                          (!wanted || (wanted->x == clip_->x && wanted->y == clip_->y &&
                                       wanted->w == clip_->w && wanted->h == clip_->h));
        if (!same) {
            SDL_RenderSetClipRect(renderer_, wanted ? &*wanted : nullptr);
            clip_ = wanted;
        }
        return true;
    }

    void FillRect(const Rect& rect, Color32 color) {
        if (color.a == 0) return;
        // An opaque fill replaces what is under it: the same picture without blending each pixel.
        SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        const SDL_FRect area = ToSdl(rect);
        SDL_RenderFillRectF(renderer_, &area);
    }

    void DrawSprite(const DrawItem& item) {
        const Color32 tint = ToColor32(item.color);
        if (tint.a == 0) return;
        Rect shown = item.rect;
        shown.width *= item.fill;
        if (SDL_Texture* texture = SpriteTexture(item.sprite)) {
            int width = 0;
            int height = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
            const SDL_Rect source{0, 0, static_cast<int>(std::lround(static_cast<float>(width) * item.fill)),
                                  height};
            const SDL_FRect target = ToSdl(shown);
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            SDL_RenderCopyF(renderer_, texture, &source, &target);
            return;
        }
        DrawPlaceholder(item.sprite, shown, tint);
    }

    // A stable colour from the name, a dark outline and the name inside.
    void DrawPlaceholder(const std::string& name, const Rect& rect, Color32 tint) {
        Color32 fill = PlaceholderColor(name);
        const auto mix = [](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(a * b / 255);
        };
        fill = {mix(fill.r, tint.r), mix(fill.g, tint.g), mix(fill.b, tint.b), tint.a};
        Color32 ink = PlaceholderInk(fill);
        ink.a = tint.a;
        FillRect(rect, fill);
        const float edge = std::min<float>(kOutlinePixels, std::min(rect.width, rect.height) / 2);
        FillRect(Rect(rect.x, rect.y, rect.width, edge), ink);
        FillRect(Rect(rect.x, rect.yMax() - edge, rect.width, edge), ink);
        FillRect(Rect(rect.x, rect.y, edge, rect.height), ink);
        FillRect(Rect(rect.xMax() - edge, rect.y, edge, rect.height), ink);
        const int pixels = std::clamp(static_cast<int>(rect.height / 4), 8, 24);
        if (rect.height > pixels && !name.empty()) {
            DrawText(name, rect, pixels, ui::TextAnchor::MiddleCenter, true, ink);
        }
    }

    SDL_Texture* SpriteTexture(const std::string& name) {
        const auto found = sprites_.find(name);
        if (found != sprites_.end()) return found->second.get();
        Texture texture;
        const std::string path = "sprites/" + name + ".png";
        if (!name.empty() && Resources::Exists(path)) {
            if (SDL_Surface* surface = IMG_Load((Resources::Root() / path).string().c_str())) {
                texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
                SDL_FreeSurface(surface);
            }
            if (texture) {
                SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            } else {
                Log::Warning("#Window# The picture " + path + " could not be read: " + IMG_GetError());
            }
        }
        // A missing picture is remembered too, so it is looked for once.
        return sprites_.emplace(name, std::move(texture)).first->second.get();
    }

    TTF_Font* FontOf(int pixels) {
        const auto found = fonts_.find(pixels);
        if (found != fonts_.end()) return found->second.get();
        Font font(TTF_OpenFont(kFontFile, pixels));
        if (!font && !fontWarned_) {
            Log::Warning(std::string("#Window# No font at ") + kFontFile + ": text is not drawn (" +
                         TTF_GetError() + ")");
            fontWarned_ = true;
        }
        return fonts_.emplace(pixels, std::move(font)).first->second.get();
    }

    void DrawText(const std::string& text, const Rect& rect, int pixels, ui::TextAnchor anchor, bool wrap,
                  Color32 color) {
        if (color.a == 0 || text.empty()) return;
        const auto [across, down] = Placement(anchor);
        const int wrapWidth = wrap ? std::max(1, static_cast<int>(rect.width)) : 0;
        const std::uint32_t rgb = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
        const TextKey key{text, pixels, wrapWidth, across, rgb};
        auto found = textCache_.find(key);
        if (found == textCache_.end()) {
            TTF_Font* font = FontOf(pixels);
            if (!font) return;
            TTF_SetFontWrappedAlign(font, across == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                          : across == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                        : TTF_WRAPPED_ALIGN_RIGHT);
            SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
                font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255}, wrapWidth);
            if (!surface) return;
            TextTexture made{Texture(SDL_CreateTextureFromSurface(renderer_, surface)), surface->w,
                             surface->h, 0};
            SDL_FreeSurface(surface);
            if (!made.texture) return;
            SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
            found = textCache_.emplace(key, std::move(made)).first;
        }
        TextTexture& drawn = found->second;
        drawn.frame = frame_;
        const SDL_FRect box = ToSdl(rect);
        const float x = box.x + (box.w - static_cast<float>(drawn.width)) * static_cast<float>(across) / 2;
        const float y = box.y + (box.h - static_cast<float>(drawn.height)) * static_cast<float>(down) / 2;
        const SDL_FRect target{x, y, static_cast<float>(drawn.width), static_cast<float>(drawn.height)};
        SDL_SetTextureAlphaMod(drawn.texture.get(), color.a);
        SDL_RenderCopyF(renderer_, drawn.texture.get(), nullptr, &target);
    }

    SDL_Renderer* renderer_;
    int screenHeight_ = 0;
    long frame_ = 0;
    std::optional<SDL_Rect> clip_;  // as set on the renderer
    bool fontWarned_ = false;
    std::unordered_map<std::string, Texture> sprites_;
    std::map<int, Font> fonts_;
    std::map<TextKey, TextTexture> textCache_;
};

Painter::Painter(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>(renderer)) {}
Painter::~Painter() = default;

void Painter::Paint(const DrawList& list, int screenHeight) { impl_->Paint(list, screenHeight); }
void Painter::SetRenderer(SDL_Renderer* renderer) { impl_->SetRenderer(renderer); }

}  // namespace platform::window
