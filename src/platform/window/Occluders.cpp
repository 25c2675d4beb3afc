/*
 * Keeps a sorted list of covered column runs for each screen row and cuts new spans against it.
 * Add merges a rectangle into the rows and hands back the gaps it filled, while Uncovered finds
 * such gaps without changing anything. Both begin with a binary search that relies on the runs
 * being sorted and apart, which Add restores before it leaves a row. Until Reset sets the row
 * count, Add records nothing.
 */
#include "platform/window/Occluders.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace platform::window {
namespace {

// The first run that ends at or after `from`: the first that overlaps or touches columns from `from` on.
std::vector<Occluders::Run>::const_iterator FirstReaching(const std::vector<Occluders::Run>& row, int from) {
    // Runs that are sorted and apart have rising ends too, so searching by `to` alone is enough.
    return std::lower_bound(row.begin(), row.end(), from,
                            [](const Occluders::Run& run, int column) { return run.to < column; });
}

}  // namespace

void Occluders::Reset(int rows) {
    rowCount_ = std::max(0, rows);
    // Rows are cleared but never dropped, so rows_ may be longer than the screen is high:
    // rowCount_ is the limit to test against.
    if (rows_.size() < static_cast<std::size_t>(rowCount_)) rows_.resize(static_cast<std::size_t>(rowCount_));
    for (int y = 0; y < rowCount_; ++y) rows_[static_cast<std::size_t>(y)].clear();
}

void Occluders::Add(const SDL_Rect& rect, std::vector<SDL_Rect>& visible) {
    if (rect.w <= 0) return;
    const int from = rect.x;
    const int to = rect.x + rect.w;
    const int firstRow = std::max(rect.y, 0);
    const int endRow = std::min(rect.y + rect.h, rowCount_);
    for (int y = firstRow; y < endRow; ++y) {
        std::vector<Run>& row = rows_[static_cast<std::size_t>(y)];
        const auto first = static_cast<std::size_t>(std::distance(row.cbegin(), FirstReaching(row, from)));
        // The gaps between the runs the new one overlaps or touches are its own.
        int column = from;
        std::size_t end = first;
        // With [2, 5) and [8, 10) in the row, adding [4, 9) reports only column 5 to 8 and leaves
        // one run, [2, 10). The `<=` also takes in a run that starts just at `to`, so touching
        // runs are joined.
        for (; end < row.size() && row[end].from <= to; ++end) {
            if (row[end].from > column) visible.push_back({column, y, row[end].from - column, 1});
            column = std::max(column, row[end].to);
        }
        if (column < to) visible.push_back({column, y, to - column, 1});
        if (first == end) {
            row.insert(row.begin() + static_cast<std::ptrdiff_t>(first), Run{from, to});
            continue;
        }
        row[first].from = std::min(row[first].from, from);
        row[first].to = std::max(row[end - 1].to, to);
        row.erase(row.begin() + static_cast<std::ptrdiff_t>(first + 1),
                  row.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

std::size_t Occluders::Uncovered(int y, int from, int to, std::vector<Run>& out) const {
    if (from >= to) return 0;
    const std::size_t start = out.size();
    // A row off the screen counts as wholly uncovered.
    if (y < 0 || y >= rowCount_) {
        out.push_back({from, to});
        return 1;
    }
    const std::vector<Run>& row = rows_[static_cast<std::size_t>(y)];
    int column = from;
    for (auto run = FirstReaching(row, from); run != row.end() && run->from < to; ++run) {
        if (run->from > column) out.push_back({column, run->from});
        column = std::max(column, run->to);
    }
    if (column < to) out.push_back({column, to});
    return out.size() - start;
}

}  // namespace platform::window
