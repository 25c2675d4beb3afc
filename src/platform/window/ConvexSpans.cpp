#include "platform/window/ConvexSpans.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::window {

void AppendConvexSpans(std::span<const Vector2> corners, const SDL_Rect& bounds, std::vector<SDL_Rect>& out) {
    const std::size_t count = corners.size();
    if (count < 3 || bounds.w <= 0 || bounds.h <= 0) return;
    float top = corners[0].y;
    float bottom = top;
    for (const Vector2& corner : corners) {
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // Rows whose centre y + 0.5 lies in [top, bottom).
    const int firstRow = std::max(bounds.y, static_cast<int>(std::ceil(top - 0.5f)));
    const int endRow = std::min(bounds.y + bounds.h, static_cast<int>(std::ceil(bottom - 0.5f)));
    const std::size_t start = out.size();
    for (int row = firstRow; row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        for (std::size_t i = 0; i < count; ++i) {
            const Vector2 a = corners[i];
            const Vector2 b = corners[(i + 1) % count];
            // Each edge holds its upper end and not its lower one, so a corner is crossed once.
            if ((a.y <= y) == (b.y <= y)) continue;
            const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        // Columns whose centre x + 0.5 lies in [left, right).
        const int x0 = std::max(bounds.x, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(bounds.x + bounds.w, static_cast<int>(std::ceil(right - 0.5f)));
        if (x1 <= x0) continue;
        if (out.size() > start) {
            SDL_Rect& last = out.back();
            if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == row) {
                ++last.h;
                continue;
            }
        }
        out.push_back({x0, row, x1 - x0, 1});
    }
}

}  // namespace platform::window
