#include "platform/window/Occluders.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/window/ConvexSpans.h"

namespace platform::window {
namespace {

// Opaque as the painter rounds its alpha.
bool Opaque(const Color& color) { return std::lround(std::clamp(color.a, 0.0f, 1.0f) * 255.0f) == 255; }

// The area of the item's bounds on a screen `width` x `height` (y up), in pixels.
float AreaOnScreen(const DrawItem& item, float width, float height) {
    float x0 = item.points[0].x;
    float x1 = x0;
    float y0 = item.points[0].y;
    float y1 = y0;
    for (std::size_t i = 1; i < item.pointCount && i < item.points.size(); ++i) {
        x0 = std::min(x0, item.points[i].x);
        x1 = std::max(x1, item.points[i].x);
        y0 = std::min(y0, item.points[i].y);
        y1 = std::max(y1, item.points[i].y);
    }
    const float across = std::min(x1, width) - std::max(x0, 0.0f);
    const float up = std::min(y1, height) - std::max(y0, 0.0f);
    return across > 0 && up > 0 ? across * up : 0.0f;
}

}  // namespace

void Occluders::Find(const DrawList& list, std::size_t first, const SDL_Rect& screen, int screenHeight) {
    count_ = 0;
    const float width = static_cast<float>(screen.w);
    const float height = static_cast<float>(screenHeight);
    // Smaller shapes hide too few pixels to pay for the rows they are looked up in.
    const float least = width * height / 16;
    std::array<std::pair<float, std::size_t>, kMost> largest{};
    std::size_t found = 0;
    for (std::size_t i = first; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        if (item.kind != DrawKind::Polygon || item.clip || item.pointCount < 3 || !Opaque(item.color))
            continue;
        const float area = AreaOnScreen(item, width, height);
        if (!(area >= least)) continue;
        if (found < kMost) {
            largest[found++] = {area, i};
            continue;
        }
        const auto smallest = std::min_element(largest.begin(), largest.end());
        if (area > smallest->first) *smallest = {area, i};
    }
    for (std::size_t s = 0; s < found; ++s) {
        const DrawItem& item = list[largest[s].second];
        // Its rows as the painter fills them: y down, within the screen.
        corners_.clear();
        for (std::size_t i = 0; i < item.pointCount && i < item.points.size(); ++i)
            corners_.push_back({item.points[i].x, height - item.points[i].y});
        spans_.clear();
        AppendConvexSpans(corners_, screen, spans_);
        if (spans_.empty()) continue;
        Shape& shape = shapes_[count_++];
        shape.item = largest[s].second;
        shape.firstRow = spans_.front().y;
        shape.rows.assign(static_cast<std::size_t>(spans_.back().y + spans_.back().h - shape.firstRow),
                          {0, 0});
        for (const SDL_Rect& span : spans_) {
            for (int y = span.y; y < span.y + span.h; ++y)
                shape.rows[static_cast<std::size_t>(y - shape.firstRow)] = {span.x, span.x + span.w};
        }
    }
}

std::size_t Occluders::Uncovered(std::size_t item, int y, int from, int to, Runs& out) const {
    if (from >= to) return 0;
    out[0] = {from, to};
    std::size_t count = 1;
    for (std::size_t s = 0; s < count_ && count > 0; ++s) {
        const Shape& shape = shapes_[s];
        if (shape.item <= item || y < shape.firstRow) continue;
        const auto row = static_cast<std::size_t>(y - shape.firstRow);
        if (row >= shape.rows.size()) continue;
        const Run cover = shape.rows[row];
        if (cover.from >= cover.to) continue;
        Runs kept;
        std::size_t keptCount = 0;
        for (std::size_t r = 0; r < count; ++r) {
            const Run run = out[r];
            if (cover.to <= run.from || cover.from >= run.to) {
                kept[keptCount++] = run;
                continue;
            }
            if (run.from < cover.from) kept[keptCount++] = {run.from, cover.from};
            if (cover.to < run.to) kept[keptCount++] = {cover.to, run.to};
        }
        out = kept;
        count = keptCount;
    }
    return count;
}

}  // namespace platform::window
