#include "platform/window/Painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/jobs/JobWorkers.h"
#include "platform/log/Log.h"
#include "platform/window/ConvexSpans.h"
#include "platform/window/DirectBlend.h"
#include "platform/window/PixelQueue.h"
#include "platform/window/Placeholder.h"
#include "platform/window/RepeatedOccluders.h"
#include "platform/window/SpriteSheets.h"
#include "platform/window/TextRunsDrawing.h"
#include "platform/window/TextureCache.h"

namespace platform::window {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kOutlinePixels = 2;
// Made textures live two seconds after their last drawing, within 64 MB of pixels.
constexpr long kKeepFrames = 120;
constexpr std::size_t kPixelBudget = 16u << 20;
// Opaque shapes smaller than this many pixels are painted whole rather than looked up row by row. A walking
// figure's body on a large screen is some 3000 pixels: in the coverage, its moving every frame would have the
// coverage of all the shapes under it worked out anew.
constexpr long kLeastOccluder = 8192;
// Surfaces of this many pixels or more are painted by several threads; items in runs of this many.
constexpr long kSharedFrom = 1L << 18;
constexpr std::size_t kSpanRun = 256;

// Threads painting a large surface, the calling one among them.
constexpr int kMostPaintingThreads = 8;

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Color32 ToColor32(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// The rectangle a polygon fills when it is one with sides along the screen's axes (a floor cut at the
// screen's edges, say): one over the whole screen hides what is drawn before it.
std::optional<Rect> AxisAlignedRect(const DrawItem& item) {
    if (item.kind != DrawKind::Polygon || item.pointCount != 4) return std::nullopt;
    constexpr float kSame = 0.01f;
    float x0 = item.points[0].x;
    float x1 = x0;
    float y0 = item.points[0].y;
    float y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, item.points[i].x);
        x1 = std::max(x1, item.points[i].x);
        y0 = std::min(y0, item.points[i].y);
        y1 = std::max(y1, item.points[i].y);
    }
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = item.points[static_cast<std::size_t>(i)];
        const bool onX = std::abs(p.x - x0) < kSame || std::abs(p.x - x1) < kSame;
        const bool onY = std::abs(p.y - y0) < kSame || std::abs(p.y - y1) < kSame;
        if (!onX || !onY) return std::nullopt;
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::uint32_t Rgb(Color32 color) {
    return (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
}

// Horizontal and vertical place of an anchor: 0 start, 1 middle, 2 end (vertical: 0 is the top).
std::pair<int, int> Placement(ui::TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {index % 3, index / 3};
}

bool Empty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The smallest rectangle of a 32-bit picture holding every pixel that is not wholly transparent.
SDL_Rect InkedPart(const SDL_Surface& surface) {
    const std::uint32_t alpha = surface.format->Amask;
    int x0 = surface.w;
    int x1 = -1;
    int y0 = surface.h;
    int y1 = -1;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & alpha) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A text drawn in its colour (a tinted copy takes the software renderer's slow path): text, its colour runs,
// pixels, wrap width, horizontal place, colour (RGB).
struct TextKey {
    std::string text;
    std::vector<TextRun> runs;
    int pixels = 0;
    int wrapWidth = 0;
    int across = 0;
    std::uint32_t rgb = 0;
    bool operator==(const TextKey&) const = default;
};
struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const {
        std::size_t seed = std::hash<std::string>{}(key.text);
        for (const TextRun& run : key.runs) HashInto(seed, run.end);
        HashInto(seed, static_cast<std::size_t>(key.pixels));
        HashInto(seed, static_cast<std::size_t>(key.wrapWidth));
        HashInto(seed, static_cast<std::size_t>(key.across));
        HashInto(seed, key.rgb);
        return seed;
    }
};

// A placeholder made whole in one texture: the name, its size in pixels and the tint's RGB.
struct PlaceholderKey {
    std::string name;
    int width = 0;
    int height = 0;
    std::uint32_t rgb = 0;
    bool operator==(const PlaceholderKey&) const = default;
};
struct PlaceholderKeyHash {
    std::size_t operator()(const PlaceholderKey& key) const {
        std::size_t seed = std::hash<std::string>{}(key.name);
        HashInto(seed, static_cast<std::size_t>(key.width));
        HashInto(seed, static_cast<std::size_t>(key.height));
        HashInto(seed, key.rgb);
        return seed;
    }
};

// A sprite's picture: the texture, the sprite's part of it, and its slicing border; the file's pixels too.
struct Picture {
    SDL_Texture* texture;
    SDL_Rect region;
    SpriteBorder border;
    SDL_Surface* pixels;
};

// A sprite made at the size it is drawn, with its tint: the software renderer copies a picture of the same
// size, untinted, through its fast path, where a stretched or tinted copy goes pixel by pixel. The name, the
// size in pixels, the width of the picture shown, the tint (RGBA) and the slicing scale in hundredths (0
// when not sliced).
struct ScaledKey {
    std::string name;
    int width = 0;
    int height = 0;
    int shownWidth = 0;
    std::uint32_t rgba = 0;
    int sliceScale = 0;
    bool operator==(const ScaledKey&) const = default;
};
struct ScaledKeyHash {
    std::size_t operator()(const ScaledKey& key) const {
        std::size_t seed = std::hash<std::string>{}(key.name);
        HashInto(seed, static_cast<std::size_t>(key.width));
        HashInto(seed, static_cast<std::size_t>(key.height));
        HashInto(seed, static_cast<std::size_t>(key.shownWidth));
        HashInto(seed, key.rgba);
        HashInto(seed, static_cast<std::size_t>(key.sliceScale));
        return seed;
    }
};

// The nine parts of a sliced picture drawn into `to`, as (source, target) pairs: the corners at the
// border's size, the sides stretched along, the middle both ways. A rectangle narrower (or lower) than both
// borders shrinks them alike.
std::array<std::pair<SDL_Rect, SDL_Rect>, 9> NineParts(const SDL_Rect& from, const SpriteBorder& border,
                                                       const SDL_Rect& to, float scale) {
    const auto pixels = [](float size, int room) {
        return std::clamp(static_cast<int>(std::lround(size)), 0, std::max(0, room));
    };
    const int left = pixels(border.left, from.w);
    const int right = pixels(border.right, from.w - left);
    const int top = pixels(border.top, from.h);
    const int bottom = pixels(border.bottom, from.h - top);
    const auto onScreen = [scale](int first, int second, int room) {
        float a = static_cast<float>(first) * scale;
        float b = static_cast<float>(second) * scale;
        if (a + b > static_cast<float>(room) && a + b > 0) {
            const float shrink = static_cast<float>(room) / (a + b);
            a *= shrink;
            b *= shrink;
        }
        return std::pair<int, int>{static_cast<int>(std::lround(a)), static_cast<int>(std::lround(b))};
    };
    const auto [toLeft, toRight] = onScreen(left, right, to.w);
    const auto [toTop, toBottom] = onScreen(top, bottom, to.h);
    const int sourceX[4] = {from.x, from.x + left, from.x + from.w - right, from.x + from.w};
    const int sourceY[4] = {from.y, from.y + top, from.y + from.h - bottom, from.y + from.h};
    const int targetX[4] = {to.x, to.x + toLeft, to.x + to.w - toRight, to.x + to.w};
    const int targetY[4] = {to.y, to.y + toTop, to.y + to.h - toBottom, to.y + to.h};
    std::array<std::pair<SDL_Rect, SDL_Rect>, 9> parts;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            parts[static_cast<std::size_t>(row * 3 + column)] = {
                SDL_Rect{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                         sourceY[row + 1] - sourceY[row]},
                SDL_Rect{targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                         targetY[row + 1] - targetY[row]}};
        }
    }
    return parts;
}

}  // namespace

class Painter::Impl {
  public:
    Impl(SDL_Renderer* renderer, SDL_Surface* pixels) : renderer_(renderer), pixels_(pixels) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::Warning(std::string("#Window# The text library did not start: ") + TTF_GetError());
        }
    }
    ~Impl() { DropTextures(); }

    void SetRenderer(SDL_Renderer* renderer) {
        DropTextures();
        renderer_ = renderer;
        clip_.reset();
    }

    bool CoversScreen(const DrawList& list, int screenHeight) {
        SetScreen(screenHeight);
        return FirstShown(list) < list.size();
    }

    void Paint(const DrawList& list, int screenHeight, const std::optional<Color32>& background) {
        SetScreen(screenHeight);
        ++frame_;
        const std::size_t first = FirstShown(list);
        const std::size_t from = first == list.size() ? 0 : first;
        direct_ = pixels_ != nullptr && !SDL_MUSTLOCK(pixels_);
        written_.SetTarget(direct_ ? pixels_ : nullptr);
        shared_ = direct_ && static_cast<long>(pixels_->w) * pixels_->h >= kSharedFrom ? Workers() : nullptr;
        if (direct_) FindOwnPixels(list, from);
        if (background && first == list.size()) ClearUncovered(*background);
        for (std::size_t i = from; i < list.size(); ++i) {
            const DrawItem& item = list[i];
            if (!Clip(item)) continue;
            switch (item.kind) {
                case DrawKind::Fill:
                    if (!PaintOwnPixels(i - from, item))
                        QueueFill(ToPixels(item.rect), ToColor32(item.color));
                    break;
                case DrawKind::Sprite:
                    DrawSprite(item);
                    break;
                case DrawKind::Text:
                    DrawText(item.text, item.runs, item.rect, item.fontPixels, item.alignment, item.wrap,
                             ToColor32(item.color));
                    break;
                case DrawKind::Polygon:
                    if (!PaintOwnPixels(i - from, item)) QueuePolygon(item);
                    break;
            }
        }
        FlushQueued();
        written_.Run(shared_);
        SDL_RenderSetClipRect(renderer_, nullptr);
        clip_.reset();
        texts_.Sweep(frame_);
        placeholders_.Sweep(frame_);
        scaled_.Sweep(frame_);
    }

  private:
    void SetScreen(int screenHeight) {
        screenHeight_ = screenHeight;
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        screen_ = SDL_Rect{0, 0, width, screenHeight_};
        visible_ = screen_;
    }

    void DropTextures() {
        texts_.Clear();
        placeholders_.Clear();
        scaled_.Clear();
        pictures_.clear();
        files_.clear();
        filePixels_.clear();
    }

    // Screen pixels of a rectangle: its edges rounded, so that neighbours share an edge without a gap.
    SDL_Rect ToPixels(const Rect& rect) const {
        const int x0 = static_cast<int>(std::lround(rect.x));
        const int x1 = static_cast<int>(std::lround(rect.x + rect.width));
        const int top = static_cast<int>(std::lround(static_cast<float>(screenHeight_) - rect.yMax()));
        const int bottom = static_cast<int>(std::lround(static_cast<float>(screenHeight_) - rect.y));
        return {x0, top, x1 - x0, bottom - top};
    }

    bool Shown(const SDL_Rect& rect) const { return !Empty(rect) && Overlaps(rect, visible_); }

    // The list's last opaque, unmasked fill (or rectangle polygon) over the whole screen: what lies before it
    // is hidden, and the frame needs no clearing. The list's size when there is none.
    std::size_t FirstShown(const DrawList& list) const {
        for (std::size_t i = list.size(); i-- > 0;) {
            const DrawItem& item = list[i];
            if (item.clip || Channel(item.color.a) != 255) continue;
            const auto polygonRect = AxisAlignedRect(item);
            if (item.kind != DrawKind::Fill && !polygonRect) continue;
            SDL_Rect covered{};
            const SDL_Rect area = ToPixels(polygonRect ? *polygonRect : item.rect);
            if (SDL_IntersectRect(&area, &screen_, &covered) && SameRect(covered, screen_)) return i;
        }
        return list.size();
    }

    // False when the item's mask leaves nothing to draw. The renderer's clip changes only when the mask
    // does.
    bool Clip(const DrawItem& item) {
        std::optional<SDL_Rect> wanted;
        if (item.clip) {
            wanted = ToPixels(*item.clip);
            if (Empty(*wanted)) return false;
        }
        const bool same = wanted.has_value() == clip_.has_value() && (!wanted || SameRect(*wanted, *clip_));
        if (!same) {
            FlushQueued();
            SDL_RenderSetClipRect(renderer_, wanted ? &*wanted : nullptr);
            clip_ = wanted;
            visible_ = screen_;
            if (wanted && !SDL_IntersectRect(&*wanted, &screen_, &visible_)) visible_ = SDL_Rect{0, 0, 0, 0};
        }
        return !Empty(visible_);
    }

    // Fills of one colour in a row go to the renderer together.
    void QueueFill(const SDL_Rect& rect, Color32 color) {
        if (color.a == 0 || !Shown(rect)) return;
        if (!fills_.empty() && !(color == fillColor_)) FlushFills();
        fillColor_ = color;
        fills_.push_back(rect);
    }

    void FlushFills() {
        if (fills_.empty()) return;
        // The surface's format is checked once, so that the batch goes whole one way or the other.
        if (direct_ && fillColor_.a != 255 && BlendsInto(*pixels_)) {
            SDL_RenderFlush(renderer_);
            written_.Blend(fills_, fillColor_, visible_);
            fills_.clear();
            return;
        }
        written_.Run(shared_);
        // An opaque fill replaces what is under it: the same picture without blending each pixel.
        SDL_SetRenderDrawBlendMode(renderer_, fillColor_.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, fillColor_.r, fillColor_.g, fillColor_.b, fillColor_.a);
        SDL_RenderFillRects(renderer_, fills_.data(), static_cast<int>(fills_.size()));
        fills_.clear();
    }

    // The part of the screen an item may paint: its mask's, within the screen and the surface. False when
    // it leaves nothing, as Clip() finds.
    bool VisibleOf(const DrawItem& item, SDL_Rect& out) const {
        SDL_Rect visible = screen_;
        if (item.clip) {
            const SDL_Rect wanted = ToPixels(*item.clip);
            if (Empty(wanted) || !SDL_IntersectRect(&wanted, &screen_, &visible)) return false;
        }
        const SDL_Rect surface{0, 0, pixels_->w, pixels_->h};
        return SDL_IntersectRect(&visible, &surface, &out) == SDL_TRUE;
    }

    // Every opaque fill and shape written straight into the surface, from the last drawn to the first: the
    // rows each one paints, less what a later large one paints over. Small ones paint all their pixels (what
    // they hide is too little to pay for looking it up); the pixels drawn over them are painted after them.
    void FindOwnPixels(const DrawList& list, std::size_t from) {
        FindSpans(list, from);
        ownPixels_.clear();
        occluders_.Begin(pixels_->h);
        for (std::size_t i = list.size(); i-- > from;) {
            Found& found = found_[i - from];
            if (!found.direct) continue;
            const std::span<const SDL_Rect> spans(runs_[found.run].spans.data() + found.begin,
                                                  found.end - found.begin);
            if (found.reach.pixels < kLeastOccluder) {
                // Painted from its range's list, which stays as it is until the next frame.
                found.rects = runs_[found.run].spans.data();
                continue;
            }
            found.begin = ownPixels_.size();
            occluders_.Add(spans, ownPixels_);
            found.end = ownPixels_.size();
            found.reach = RectsReach{};
            for (std::size_t r = found.begin; r < found.end; ++r) found.reach.Add(ownPixels_[r]);
        }
        occluders_.End();
    }

    // The pixels of each opaque fill and shape as rows, within what it may paint; worked out on the job
    // workers, each range of items into its own list.
    void FindSpans(const DrawList& list, std::size_t from) {
        const std::size_t count = list.size() - from;
        found_.assign(count, Found{});
        if (count == 0) return;
        const std::size_t runs = (count + kSpanRun - 1) / kSpanRun;
        if (runs_.size() < runs) runs_.resize(runs);
        const auto work = [&](std::size_t begin, std::size_t end) {
            const std::size_t run = begin / kSpanRun;
            std::vector<SDL_Rect>& spans = runs_[run].spans;
            std::vector<Vector2>& corners = runs_[run].corners;
            spans.clear();
            SDL_Rect visible{};
            for (std::size_t slot = begin; slot < end; ++slot) {
                const DrawItem& item = list[from + slot];
                if (item.kind != DrawKind::Fill && item.kind != DrawKind::Polygon) continue;
                if (Channel(item.color.a) != 255) continue;
                Found& found = found_[slot];
                found.direct = true;
                found.run = run;
                found.begin = found.end = spans.size();
                if (!VisibleOf(item, visible)) continue;
                if (item.kind == DrawKind::Fill) {
                    const SDL_Rect rect = ToPixels(item.rect);
                    SDL_Rect area{};
                    if (!Empty(rect) && SDL_IntersectRect(&rect, &visible, &area)) spans.push_back(area);
                } else {
                    const std::size_t points = std::min<std::size_t>(item.pointCount, item.points.size());
                    if (points < 3) continue;
                    corners.clear();
                    for (std::size_t c = 0; c < points; ++c)
                        corners.push_back(
                            {item.points[c].x, static_cast<float>(screenHeight_) - item.points[c].y});
                    AppendConvexSpans(corners, visible, spans);
                }
                found.end = spans.size();
                for (std::size_t r = found.begin; r < found.end; ++r) found.reach.Add(spans[r]);
            }
        };
        if (shared_) {
            shared_->ParallelFor(count, kSpanRun, work);
        } else {
            work(0, count);
        }
    }

    // The background where no opaque fill or shape of the frame lands; the whole screen when those are not
    // written into the surface.
    void ClearUncovered(Color32 background) {
        if (!direct_) {
            FlushQueued();
            written_.Run(shared_);
            SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
            SDL_RenderClear(renderer_);
            return;
        }
        const std::uint32_t value =
            SDL_MapRGBA(pixels_->format, background.r, background.g, background.b, background.a);
        cleared_.clear();
        for (int y = 0; y < pixels_->h; ++y) {
            uncovered_.clear();
            occluders_.coverage().Uncovered(y, 0, pixels_->w, uncovered_);
            for (const Occluders::Run& run : uncovered_)
                cleared_.push_back({run.from, y, run.to - run.from, 1});
        }
        written_.Fill(cleared_, value);
    }

    // Writes an opaque fill's or shape's own pixels (see FindOwnPixels) after what the renderer holds
    // queued; false when the item is not one of those.
    bool PaintOwnPixels(std::size_t slot, const DrawItem& item) {
        if (!direct_ || slot >= found_.size() || !found_[slot].direct) return false;
        const Found& found = found_[slot];
        if (found.begin == found.end) return true;
        FlushFills();
        SDL_RenderFlush(renderer_);
        const Color32 color = ToColor32(item.color);
        const std::uint32_t value = SDL_MapRGBA(pixels_->format, color.r, color.g, color.b, 255);
        const SDL_Rect* rects = found.rects ? found.rects : ownPixels_.data();
        written_.FillInPlace(std::span(rects + found.begin, found.end - found.begin), value, found.reach);
        return true;
    }

    // A shape is drawn as rows of plain fills, which the software renderer fills a row at a time instead of
    // testing every pixel of each triangle's bounds; shapes of one colour in a row go together.
    void QueuePolygon(const DrawItem& item) {
        const Color32 color = ToColor32(item.color);
        const std::size_t count = std::min<std::size_t>(item.pointCount, item.points.size());
        if (color.a == 0 || count < 3) return;
        if (!fills_.empty() && !(color == fillColor_)) FlushFills();
        fillColor_ = color;
        corners_.clear();
        for (std::size_t i = 0; i < count; ++i)
            corners_.push_back({item.points[i].x, static_cast<float>(screenHeight_) - item.points[i].y});
        AppendConvexSpans(corners_, visible_, fills_);
    }

    void FlushQueued() { FlushFills(); }

    jobs::JobWorkers* Workers() {
        if (!workers_)
            workers_ = std::make_unique<jobs::JobWorkers>(jobs::FrameThreads(kMostPaintingThreads));
        return workers_.get();
    }

    // Blends a made texture's kept pixels at `at` straight into the surface, after what the renderer holds
    // queued, as the renderer would copy the texture unmodulated; false when it is not drawn that way.
    bool BlendDirect(const CachedTexture& made, SDL_Point at) {
        if (!direct_ || !made.pixels || !BlendsInto(*made.pixels) || !BlendsInto(*pixels_)) return false;
        SDL_RenderFlush(renderer_);
        written_.Copy(*made.pixels, at, visible_);
        return true;
    }

    void DrawSprite(const DrawItem& item) {
        const Color32 tint = ToColor32(item.color);
        if (tint.a == 0) return;
        Rect shown = item.rect;
        shown.width *= item.fill;
        const SDL_Rect target = ToPixels(shown);
        if (!Shown(target)) return;
        FlushQueued();
        if (const Picture* picture = PictureOf(item.sprite)) {
            const bool sliced = item.sliced && picture->border.any();
            if (const CachedTexture* scaled = ScaledTexture(item.sprite, *picture, target, item.fill, tint,
                                                            sliced ? item.borderScale : 0.0f)) {
                if (scaled->texture && !BlendDirect(*scaled, {target.x, target.y})) {
                    written_.Run(shared_);
                    SDL_RenderCopy(renderer_, scaled->texture.get(), nullptr, &target);
                }
                return;
            }
            SDL_SetTextureColorMod(picture->texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(picture->texture, tint.a);
            if (item.sliced && picture->border.any()) {
                DrawSliced(*picture, target, item.borderScale);
                return;
            }
            SDL_Rect source = picture->region;
            source.w = static_cast<int>(std::lround(static_cast<float>(source.w) * item.fill));
            written_.Run(shared_);
            SDL_RenderCopy(renderer_, picture->texture, &source, &target);
            return;
        }
        const CachedTexture* placeholder = PlaceholderTexture(item.sprite, target.w, target.h, tint);
        if (!placeholder || !placeholder->texture) return;
        // Opaque: copied as it is, the software renderer's fastest path.
        SDL_SetTextureBlendMode(placeholder->texture.get(),
                                tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(placeholder->texture.get(), tint.a);
        written_.Run(shared_);
        SDL_RenderCopy(renderer_, placeholder->texture.get(), nullptr, &target);
    }

    // Nine parts, each stretched by the renderer.
    void DrawSliced(const Picture& picture, const SDL_Rect& to, float scale) {
        for (const auto& [source, target] : NineParts(picture.region, picture.border, to, scale)) {
            if (Empty(source) || !Shown(target)) continue;
            written_.Run(shared_);
            SDL_RenderCopy(renderer_, picture.texture, &source, &target);
        }
    }

    // The sprite made at the target's size with its tint baked in, kept while it is drawn; none when the
    // file's pixels are not at hand (the renderer then stretches and tints the picture itself).
    const CachedTexture* ScaledTexture(const std::string& name, const Picture& picture,
                                       const SDL_Rect& target, float fill, Color32 tint, float sliceScale) {
        if (!picture.pixels || Empty(target)) return nullptr;
        SDL_Rect source = picture.region;
        source.w = static_cast<int>(std::lround(static_cast<float>(source.w) * fill));
        scaledKey_.name.assign(name);
        scaledKey_.width = target.w;
        scaledKey_.height = target.h;
        scaledKey_.shownWidth = source.w;
        scaledKey_.rgba = (Rgb(tint) << 8) | tint.a;
        scaledKey_.sliceScale = static_cast<int>(std::lround(sliceScale * 100));
        if (const auto* found = scaled_.Find(scaledKey_, frame_)) return found;
        CachedTexture made{nullptr, target.w, target.h, SDL_Rect{0, 0, target.w, target.h}, 0, nullptr};
        Surface surface(SDL_CreateRGBSurfaceWithFormat(0, target.w, target.h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface || Empty(source)) return &scaled_.Add(scaledKey_, std::move(made), frame_);
        SDL_SetSurfaceBlendMode(picture.pixels, SDL_BLENDMODE_NONE);
        const SDL_Rect whole{0, 0, target.w, target.h};
        if (sliceScale > 0) {
            for (auto [from, to] : NineParts(source, picture.border, whole, sliceScale)) {
                if (!Empty(from) && !Empty(to)) SDL_BlitScaled(picture.pixels, &from, surface.get(), &to);
            }
        } else {
            SDL_Rect to = whole;
            SDL_BlitScaled(picture.pixels, &source, surface.get(), &to);
        }
        if (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) Tint(*surface, tint);
        made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        if (made.texture && pixels_) made.pixels = std::move(surface);
        return &scaled_.Add(scaledKey_, std::move(made), frame_);
    }

    // Multiplies every pixel of a 32-bit picture by the tint, alpha included.
    static void Tint(SDL_Surface& surface, Color32 tint) {
        const SDL_PixelFormat* format = surface.format;
        for (int y = 0; y < surface.h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * surface.pitch);
            for (int x = 0; x < surface.w; ++x) {
                Uint8 r = 0;
                Uint8 g = 0;
                Uint8 b = 0;
                Uint8 a = 0;
                SDL_GetRGBA(row[x], format, &r, &g, &b, &a);
                const auto mix = [](Uint8 value, std::uint8_t by) {
                    return static_cast<Uint8>(value * by / 255);
                };
                row[x] = SDL_MapRGBA(format, mix(r, tint.r), mix(g, tint.g), mix(b, tint.b), mix(a, tint.a));
            }
        }
    }

    // A stable colour from the name, a dark outline and the name inside, made once for its size and tint.
    const CachedTexture* PlaceholderTexture(const std::string& name, int width, int height, Color32 tint) {
        placeholderKey_.name.assign(name);
        placeholderKey_.width = width;
        placeholderKey_.height = height;
        placeholderKey_.rgb = Rgb(tint);
        if (const auto* found = placeholders_.Find(placeholderKey_, frame_)) return found;
        Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        CachedTexture made{nullptr, width, height, SDL_Rect{0, 0, width, height}, 0, nullptr};
        if (surface) {
            Color32 fill = PlaceholderColor(name);
            const auto mix = [](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>(a * b / 255);
            };
            fill = {mix(fill.r, tint.r), mix(fill.g, tint.g), mix(fill.b, tint.b), 255};
            const Color32 ink = PlaceholderInk(fill);
            const auto map = [&](Color32 c) { return SDL_MapRGBA(surface->format, c.r, c.g, c.b, 255); };
            SDL_FillRect(surface.get(), nullptr, map(fill));
            const int edge = std::max(1, std::min(kOutlinePixels, std::min(width, height) / 2));
            const SDL_Rect outline[] = {{0, 0, width, edge},
                                        {0, height - edge, width, edge},
                                        {0, 0, edge, height},
                                        {width - edge, 0, edge, height}};
            SDL_FillRects(surface.get(), outline, 4, map(ink));
            const int pixels = std::clamp(height / 4, 8, 24);
            if (height > pixels && !name.empty()) {
                if (Surface label = RenderText(name, {}, pixels, width, 1, ink)) {
                    SDL_Rect at{(width - label->w) / 2, (height - label->h) / 2, label->w, label->h};
                    SDL_BlitSurface(label.get(), nullptr, surface.get(), &at);
                }
            }
            made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        }
        return &placeholders_.Add(placeholderKey_, std::move(made), frame_);
    }

    // The sprite's picture, the part of it that is the sprite and its border; none when no file has it.
    const Picture* PictureOf(const std::string& name) {
        if (const auto known = pictures_.find(name); known != pictures_.end())
            return known->second ? &*known->second : nullptr;
        std::optional<Picture> picture;
        if (const Sprite* sprite = sheets_.Find(name)) {
            if (SDL_Texture* texture = TextureFile(sprite->texture)) {
                int width = 0;
                int height = 0;
                SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
                const SDL_Rect whole{0, 0, width, height};
                SDL_Rect region = whole;
                if (sprite->region) {
                    const SDL_Rect wanted{sprite->region->x, sprite->region->y, sprite->region->width,
                                          sprite->region->height};
                    if (!SDL_IntersectRect(&wanted, &whole, &region) || !SameRect(region, wanted)) {
                        Log::Warning("#Window# The sprite " + name + " lies outside its picture " +
                                     sprite->texture + ": using what of it is inside");
                    }
                }
                if (!Empty(region))
                    picture = Picture{texture, region, sprite->border, PixelsOf(sprite->texture)};
            }
        }
        // Remembered found or not, so that a missing picture is looked for once.
        const auto& kept = pictures_.emplace(name, picture).first->second;
        return kept ? &*kept : nullptr;
    }

    // The file's pixels, kept beside its texture for the sprites made at their drawn size.
    SDL_Surface* PixelsOf(const std::string& path) {
        const auto found = filePixels_.find(path);
        return found != filePixels_.end() ? found->second.get() : nullptr;
    }

    SDL_Texture* TextureFile(const std::string& path) {
        const auto found = files_.find(path);
        if (found != files_.end()) return found->second.get();
        Texture texture;
        if (!path.empty() && Resources::Exists(path)) {
            if (SDL_Surface* surface = IMG_Load((Resources::Root() / path).string().c_str())) {
                texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
                filePixels_.emplace(path, Surface(surface));
            }
            if (texture) {
                SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            } else {
                Log::Warning("#Window# The picture " + path + " could not be read: " + IMG_GetError());
            }
        }
        return files_.emplace(path, std::move(texture)).first->second.get();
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

    // The text's picture in its colour, lines placed by `across`; wrapped at `wrapWidth` unless 0.
    Surface RenderText(const std::string& text, const std::vector<TextRun>& runs, int pixels, int wrapWidth,
                       int across, Color32 color) {
        TTF_Font* font = FontOf(pixels);
        if (!font) return nullptr;
        if (!runs.empty()) return Surface(RenderTextRuns(font, text, runs, wrapWidth, across, color));
        TTF_SetFontWrappedAlign(font, across == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : across == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                    : TTF_WRAPPED_ALIGN_RIGHT);
        return Surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(),
                                                      SDL_Color{color.r, color.g, color.b, 255}, wrapWidth));
    }

    void DrawText(const std::string& text, const std::vector<TextRun>& runs, const Rect& rect, int pixels,
                  ui::TextAnchor anchor, bool wrap, Color32 color) {
        if (color.a == 0 || text.empty()) return;
        const auto [across, down] = Placement(anchor);
        textKey_.text.assign(text);
        textKey_.runs.assign(runs.begin(), runs.end());
        textKey_.pixels = pixels;
        textKey_.wrapWidth = wrap ? std::max(1, static_cast<int>(rect.width)) : 0;
        textKey_.across = across;
        textKey_.rgb = Rgb(color);
        const CachedTexture* drawn = texts_.Find(textKey_, frame_);
        if (!drawn) {
            CachedTexture made;
            Surface surface = RenderText(text, runs, pixels, textKey_.wrapWidth, across, color);
            if (surface && surface->format->BytesPerPixel == 4 && surface->format->Amask != 0) {
                // Only the inked part is kept: the blank margins of the line would be blended for nothing.
                made.width = surface->w;
                made.height = surface->h;
                made.inked = InkedPart(*surface);
                if (!Empty(made.inked)) {
                    Surface inked(SDL_CreateRGBSurfaceWithFormatFrom(
                        static_cast<std::uint8_t*>(surface->pixels) +
                            static_cast<std::ptrdiff_t>(made.inked.y) * surface->pitch + made.inked.x * 4,
                        made.inked.w, made.inked.h, 32, surface->pitch, surface->format->format));
                    if (inked) made.texture.reset(SDL_CreateTextureFromSurface(renderer_, inked.get()));
                    if (made.texture && pixels_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888)
                        made.pixels.reset(SDL_ConvertSurfaceFormat(inked.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                }
                if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
            }
            drawn = &texts_.Add(textKey_, std::move(made), frame_);
        }
        if (!drawn->texture) return;
        const SDL_Rect box = ToPixels(rect);
        const SDL_Rect target{box.x + (box.w - drawn->width) * across / 2 + drawn->inked.x,
                              box.y + (box.h - drawn->height) * down / 2 + drawn->inked.y, drawn->inked.w,
                              drawn->inked.h};
        if (!Shown(target)) return;
        FlushQueued();
        if (color.a == 255 && BlendDirect(*drawn, {target.x, target.y})) return;
        SDL_SetTextureAlphaMod(drawn->texture.get(), color.a);
        written_.Run(shared_);
        SDL_RenderCopy(renderer_, drawn->texture.get(), nullptr, &target);
    }

    SDL_Renderer* renderer_;
    SDL_Surface* pixels_;  // of a software renderer; none for others
    int screenHeight_ = 0;
    SDL_Rect screen_{};
    // The part of the screen the current mask leaves.
    SDL_Rect visible_{};
    long frame_ = 0;
    std::optional<SDL_Rect> clip_;  // as set on the renderer
    bool fontWarned_ = false;
    std::vector<SDL_Rect> fills_;
    Color32 fillColor_;
    // Whether opaque fills and shapes are written straight into the surface (see FindOwnPixels).
    bool direct_ = false;
    std::vector<SDL_Rect> ownPixels_;
    RepeatedOccluders occluders_;
    std::vector<Occluders::Run> uncovered_;
    std::vector<SDL_Rect> cleared_;
    // Each opaque fill's and shape's rows, by item from the first drawn: found by FindSpans in its range's
    // list; then, for a large one, the part of them FindOwnPixels leaves it, in ownPixels_.
    struct Found {
        bool direct = false;
        std::size_t run = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
        RectsReach reach;
        const SDL_Rect* rects = nullptr;  // the range's list, once FindOwnPixels keeps them there
    };
    std::vector<Found> found_;
    // A range's lists, each on cache lines of its own: the workers append to theirs at once.
    struct alignas(64) RunLists {
        std::vector<SDL_Rect> spans;
        std::vector<Vector2> corners;
    };
    std::vector<RunLists> runs_;
    // The job workers sharing the frame's work on a large surface, started by the first.
    std::unique_ptr<jobs::JobWorkers> workers_;
    jobs::JobWorkers* shared_ = nullptr;
    // What is written straight into the surface, queued until the renderer draws or the frame ends.
    PixelQueue written_;
    std::vector<Vector2> corners_;  // of the shape being queued, y down
    // Reused for lookups, so a frame of cached drawing allocates nothing.
    TextKey textKey_;
    PlaceholderKey placeholderKey_;
    ScaledKey scaledKey_;
    SpriteSheets sheets_;
    std::unordered_map<std::string, std::optional<Picture>> pictures_;
    std::unordered_map<std::string, Texture> files_;
    std::unordered_map<std::string, Surface> filePixels_;
    std::map<int, Font> fonts_;
    TextureCache<TextKey, TextKeyHash> texts_{kKeepFrames, kPixelBudget};
    TextureCache<PlaceholderKey, PlaceholderKeyHash> placeholders_{kKeepFrames, kPixelBudget};
    TextureCache<ScaledKey, ScaledKeyHash> scaled_{kKeepFrames, kPixelBudget};
};

Painter::Painter(SDL_Renderer* renderer, SDL_Surface* pixels)
    : impl_(std::make_unique<Impl>(renderer, pixels)) {}
Painter::~Painter() = default;

void Painter::Paint(const DrawList& list, int screenHeight, const std::optional<Color32>& background) {
    impl_->Paint(list, screenHeight, background);
}
bool Painter::CoversScreen(const DrawList& list, int screenHeight) {
    return impl_->CoversScreen(list, screenHeight);
}
void Painter::SetRenderer(SDL_Renderer* renderer) { impl_->SetRenderer(renderer); }

}  // namespace platform::window
