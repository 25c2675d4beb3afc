#include "platform/window/ConvexSpans.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform::window {
namespace {

// A side of the shape from `a` to `b`, crossing the centres of rows [firstRow, endRow).
struct Edge {
    Vector2 a;
    Vector2 b;
    int firstRow;
    int endRow;
};

float CentreOf(int row) { return static_cast<float>(row) + 0.5f; }

// The smallest whole number at or above `value`, for values well within an int (columns of the bounds).
int CeilOf(float value) {
    const int truncated = static_cast<int>(value);
    return truncated + (static_cast<float>(truncated) < value ? 1 : 0);
}

// The first row in [from, to] whose centre lies at or below `y` (y down): the rows a side crosses begin
// at its upper end and end at its lower one.
int FirstRowFrom(float y, int from, int to) {
    const float guess = std::ceil(std::clamp(y - 0.5f, static_cast<float>(from), static_cast<float>(to)));
    int row = static_cast<int>(guess);
    while (row > from && CentreOf(row - 1) >= y) --row;
    while (row < to && CentreOf(row) < y) ++row;
    return row;
}

}  // namespace

void AppendConvexSpans(std::span<const Vector2> corners, const SDL_Rect& bounds, std::vector<SDL_Rect>& out) {
    const std::size_t count = corners.size();
    if (count < 3 || bounds.w <= 0 || bounds.h <= 0) return;
    float top = corners[0].y;
    float bottom = top;
    for (const Vector2& corner : corners) {
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    if (!std::isfinite(top) || !std::isfinite(bottom)) return;
    // Rows whose centre y + 0.5 lies in [top, bottom).
    const int firstRow = FirstRowFrom(top, bounds.y, bounds.y + bounds.h);
    const int endRow = std::max(firstRow, FirstRowFrom(bottom, bounds.y, bounds.y + bounds.h));
    if (endRow <= firstRow) return;
    // Each side's rows, so that a row looks only at the sides that cross it (two, the shape being
    // convex) rather than at every side.
    // Kept on the stack for the shapes the painter draws (at most 12 corners).
    constexpr std::size_t kInPlace = 16;
    std::array<Edge, kInPlace> edgesInPlace;
    std::array<const Edge*, kInPlace> crossingInPlace;
    std::vector<Edge> moreEdges;
    std::vector<const Edge*> moreCrossing;
    Edge* edges = edgesInPlace.data();
    const Edge** crossing = crossingInPlace.data();
    if (count > kInPlace) {
        moreEdges.resize(count);
        moreCrossing.resize(count);
        edges = moreEdges.data();
        crossing = moreCrossing.data();
    }
    std::size_t edgeCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 a = corners[i];
        const Vector2 b = corners[i + 1 == count ? 0 : i + 1];
        const float upper = std::min(a.y, b.y);
        const float lower = std::max(a.y, b.y);
        if (!(upper < lower)) continue;  // level: it crosses no row's centre
        const int from = FirstRowFrom(upper, firstRow, endRow);
        const int to = FirstRowFrom(lower, from, endRow);
        if (from < to) edges[edgeCount++] = {a, b, from, to};
    }
    const std::size_t start = out.size();
    for (int row = firstRow; row < endRow;) {
        // The rows up to the next place where a side begins or ends are crossed by the same sides.
        int next = endRow;
        std::size_t crossingCount = 0;
        for (std::size_t e = 0; e < edgeCount; ++e) {
            const Edge& edge = edges[e];
            if (edge.firstRow > row) {
                next = std::min(next, edge.firstRow);
            } else if (edge.endRow > row) {
                next = std::min(next, edge.endRow);
                crossing[crossingCount++] = &edge;
            }
        }
        // Columns whose centre x + 0.5 lies in [left, right), appended as `rows` rows from `row` (merged
        // with the last rectangle where it spans the same columns and ends just above).
        const auto append = [&](float left, float right, int rows) {
            if (!(left <= right)) return;  // no side crosses it, or a corner is not a number
            const float from = static_cast<float>(bounds.x);
            const float to = static_cast<float>(bounds.x + bounds.w);
            const int x0 = CeilOf(std::clamp(left - 0.5f, from, to));
            const int x1 = CeilOf(std::clamp(right - 0.5f, from, to));
            if (x1 <= x0) return;
            if (out.size() > start) {
                SDL_Rect& last = out.back();
                if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == row) {
                    last.h += rows;
                    return;
                }
            }
            out.push_back({x0, row, x1 - x0, rows});
        };
        // Upright sides (a rectangle's, a shape's cut at the screen's edges) cross every row at one place:
        // the rows up to `next` are one rectangle.
        bool upright = true;
        for (std::size_t e = 0; e < crossingCount; ++e)
            upright = upright && crossing[e]->a.x == crossing[e]->b.x && std::isfinite(crossing[e]->a.x);
        if (upright) {
            float left = std::numeric_limits<float>::max();
            float right = std::numeric_limits<float>::lowest();
            for (std::size_t e = 0; e < crossingCount; ++e) {
                left = std::min(left, crossing[e]->a.x);
                right = std::max(right, crossing[e]->a.x);
            }
            append(left, right, next - row);
            row = next;
            continue;
        }
        // Every side found for these rows crosses each of their centres (it holds its upper end, not its
        // lower one).
        for (; row < next; ++row) {
            const float y = CentreOf(row);
            float left = std::numeric_limits<float>::max();
            float right = std::numeric_limits<float>::lowest();
            for (std::size_t e = 0; e < crossingCount; ++e) {
                const Vector2 a = crossing[e]->a;
                const Vector2 b = crossing[e]->b;
                const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
            append(left, right, 1);
        }
    }
}

}  // namespace platform::window
