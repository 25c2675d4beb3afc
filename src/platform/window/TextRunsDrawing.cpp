/*
 * Lays text out into lines and paints its coloured runs onto one transparent ARGB surface.
 * RenderTextRuns has Layout split the text into byte ranges and measure them, then intersects each
 * line with the runs, renders the pieces with SDL_ttf and blends them in place with Over. Lines
 * and runs both count bytes of the same string, so the runs must belong to exactly the text passed
 * in.
 */
#include "platform/window/TextRunsDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace platform::window {
namespace {

struct OwnedSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, OwnedSurfaceDeleter>;

// Byte range of one line, end excluded, without its newline.
struct Line {
    std::size_t begin;
    std::size_t end;
};

// Steps over UTF-8 continuation bytes (10xxxxxx), so that a cut does not fall inside a character.
std::size_t NextCharacter(const std::string& text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

// Holds the text by reference and the font as a plain pointer, so both must outlive it.
class Layout {
  public:
    Layout(TTF_Font* font, const std::string& text, int wrapWidth)
        : font_(font), text_(text), wrapWidth_(wrapWidth) {}

    int Width(std::size_t begin, std::size_t end) {
        if (end <= begin) return 0;
        piece_.assign(text_, begin, end - begin);
        int width = 0;
        int height = 0;
        if (TTF_SizeUTF8(font_, piece_.c_str(), &width, &height) != 0) return 0;
        return width;
    }

    std::vector<Line> Lines() {
        std::vector<Line> lines;
        for (std::size_t start = 0;;) {
            const std::size_t newline = text_.find('\n', start);
            // A newline at the end still gives a last empty line: "a\n" makes {0, 1} and {2, 2}.
            // There is thus always at least one line, which the height in RenderTextRuns relies
            // on.
            Wrap(start, newline == std::string::npos ? text_.size() : newline, lines);
            if (newline == std::string::npos) break;
            start = newline + 1;
        }
        return lines;
    }

  private:
    void Wrap(std::size_t begin, std::size_t end, std::vector<Line>& lines) {
        if (wrapWidth_ <= 0) {
            lines.push_back({begin, end});
            return;
        }
        std::size_t start = begin;
        do {
            if (Width(start, end) <= wrapWidth_) {
                lines.push_back({start, end});
                return;
            }
            // The last space the line fits up to; else as many characters as fit, one at least.
            std::size_t cut = std::string::npos;
            // Starting one past start keeps a cut from making an empty line, so the outer loop
            // always advances. With "aa bb cc" and room for "aa bb", cut ends at 5 and the next
            // line starts at 6.
            for (std::size_t at = start + 1; at < end; ++at) {
                if (text_[at] != ' ') continue;
                if (Width(start, at) > wrapWidth_) break;
                cut = at;
            }
            if (cut == std::string::npos) {
                // The first character is taken unmeasured, so a wrap width narrower than one
                // character still makes progress.
                cut = NextCharacter(text_, start);
                for (std::size_t next = cut; next < end; cut = next) {
                    next = NextCharacter(text_, next);
                    if (Width(start, std::min(next, end)) > wrapWidth_) break;
                }
                cut = std::min(cut, end);
            }
            lines.push_back({start, cut});
            start = cut;
            while (start < end && text_[start] == ' ') ++start;
        } while (start < end);
    }

    TTF_Font* font_;
    const std::string& text_;
    int wrapWidth_;
    std::string piece_;
};

std::uint8_t ChannelByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// `piece` (32-bit ARGB) laid over `into` at (x, y), its alpha scaled by `alpha`.
void Over(SDL_Surface& into, const SDL_Surface& piece, int x, int y, float alpha) {
    for (int row = 0; row < piece.h; ++row) {
        const int toRow = y + row;
        if (toRow < 0 || toRow >= into.h) continue;
        const auto* from = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(piece.pixels) + static_cast<std::ptrdiff_t>(row) * piece.pitch);
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(into.pixels) +
                                                    static_cast<std::ptrdiff_t>(toRow) * into.pitch);
        for (int column = 0; column < piece.w; ++column) {
            const int toColumn = x + column;
            if (toColumn < 0 || toColumn >= into.w) continue;
            const std::uint32_t source = from[column];
            const float sa = static_cast<float>(source >> 24) / 255.0f * alpha;
            if (sa <= 0) continue;
            const std::uint32_t below = to[toColumn];
            const float da = static_cast<float>(below >> 24) / 255.0f;
            // Colours are not premultiplied, so mix divides by the resulting alpha: white at half
            // alpha over a transparent pixel gives alpha 128 and still 255 per channel. Since sa
            // is above 0 here, outA is too.
            const float outA = sa + da * (1 - sa);
            const auto mix = [&](int shift) {
                const float s = static_cast<float>((source >> shift) & 0xFF);
                const float d = static_cast<float>((below >> shift) & 0xFF);
                return static_cast<std::uint32_t>(std::lround((s * sa + d * da * (1 - sa)) / outA)) & 0xFF;
            };
            to[toColumn] =
                (std::uint32_t{ChannelByte(outA)} << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
}

}  // namespace

SDL_Surface* RenderTextRuns(TTF_Font* font, const std::string& text, const std::vector<TextRun>& runs,
                            int wrapWidth, int across, Color32 colour) {
    if (!font || text.empty()) return nullptr;
    Layout layout(font, text, wrapWidth);
    const std::vector<Line> lines = layout.Lines();
    std::vector<int> widths;
    // Starts at 1 because a text of newlines alone measures 0 wide.
    int width = 1;
    for (const Line& line : lines) {
        widths.push_back(layout.Width(line.begin, line.end));
        width = std::max(width, widths.back());
    }
    const int skip = TTF_FontLineSkip(font);
    // Lines are skip apart, but the last takes the full font height: three lines with skip 20 and
    // height 24 need 64.
    const int height = static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(font);
    OwnedSurface picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) return nullptr;
    SDL_FillRect(picture.get(), nullptr, 0);
    std::string piece;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Shares out the free space: 40 spare pixels give 0, 20 or 40 for across 0, 1 or 2.
        const int left = (width - widths[i]) * across / 2;
        const int top = static_cast<int>(i) * skip;
        std::size_t runStart = 0;
        // The extra pass with r == runs.size() covers the text after the last run, or the whole
        // text when there are no runs.
        for (std::size_t r = 0; r <= runs.size() && runStart < line.end; ++r) {
            const std::size_t runEnd = r < runs.size() ? runs[r].end : text.size();
            // A run without a colour of its own is in the text's colour.
            const bool tagged = r < runs.size() && runs[r].colour.has_value();
            const Color runColour = tagged ? *runs[r].colour : Color::White();
            // The part of the run on this line: a run of bytes 4 to 9 and a line of 0 to 6 give 4
            // to 6.
            const std::size_t begin = std::max(line.begin, runStart);
            const std::size_t end = std::min(line.end, runEnd);
            runStart = runEnd;
            if (begin >= end) continue;
            piece.assign(text, begin, end - begin);
            // The ink is opaque because a run's alpha is applied in Over; the alpha of colour is
            // not used.
            const SDL_Color ink = tagged ? SDL_Color{ChannelByte(runColour.r), ChannelByte(runColour.g),
                                                     ChannelByte(runColour.b), 255}
                                         : SDL_Color{colour.r, colour.g, colour.b, 255};
            OwnedSurface drawn(TTF_RenderUTF8_Blended(font, piece.c_str(), ink));
            if (!drawn) continue;
            OwnedSurface argb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (!argb) continue;
            // The offset is measured from the line's start, so a piece that failed to render does
            // not shift the later ones.
            Over(*picture, *argb, left + layout.Width(line.begin, begin), top, tagged ? runColour.a : 1.0f);
        }
    }
    return picture.release();
}

}  // namespace platform::window
