/*
 * Shows a window of rows over a table of running offsets. ReloadData asks the data source for
 * sizes, builds the table and sizes the content; RefreshActiveCells finds the rows in view and
 * asks the source for them, which may call back into GetCellView for a recycled or new copy. Rows
 * move between active_ and recycled_, while made_ remembers which template each came from.
 */
#include "platform/ui/ListView.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"

namespace platform::ui {

namespace {
IListCellView* CellOf(const Ref<Component>& component) {
    return dynamic_cast<IListCellView*>(component.Get());
}
}  // namespace

float ListView::ViewHeight() const {
    const auto rect = GetComponent<RectTransform>().Get();
    return rect ? rect->size().y : 0;
}

float ListView::scrollPosition() const {
    const auto rows = content.Get();
    return rows ? rows->anchoredPosition.y : 0;
}

void ListView::SetScrollPosition(float position) {
    // Content shorter than the view gives a limit of 0, so the clamp range is never reversed.
    const float limit = std::max(0.0f, totalHeight_ - ViewHeight());
    if (const auto rows = content.Get()) rows->anchoredPosition.y = std::clamp(position, 0.0f, limit);
    RefreshActiveCells();
}

void ListView::ReloadData(float scrollPositionFactor) {
    // Loops over a copy, because switching objects off may run other code that changes active_.
    for (const auto& cell : std::vector<Ref<Component>>(active_)) Recycle(cell);
    active_.clear();
    offsets_.clear();
    totalHeight_ = 0;
    auto* source = dynamic_cast<IListViewDataSource*>(dataSource_.Get());
    const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    offsets_.reserve(count + 1);
    // Sizes 50, 30 and 20 give offsets 0, 50, 80 and a closing 100. Negative sizes count as 0, so
    // the offsets never decrease, which the binary search in RefreshActiveCells relies on.
    for (int i = 0; i < count; ++i) {
        offsets_.push_back(totalHeight_);
        totalHeight_ += std::max(0.0f, source->GetCellViewSize(*this, i));
    }
    offsets_.push_back(totalHeight_);
    if (const auto rows = content.Get()) {
        rows->anchorMin = {0, 1};
        rows->anchorMax = {1, 1};
        rows->pivot = {0.5f, 1};
        rows->sizeDelta = {0, totalHeight_};
        rows->anchoredPosition.y =
            std::clamp(scrollPositionFactor, 0.0f, 1.0f) * std::max(0.0f, totalHeight_ - ViewHeight());
    }
    firstShown_ = lastShown_ = -1;
    RefreshActiveCells(true);
}

void ListView::RefreshActiveCells(bool force) {
    auto* source = dynamic_cast<IListViewDataSource*>(dataSource_.Get());
    const int count = static_cast<int>(offsets_.size()) - 1;
    if (!source || count <= 0) return;
    const float top = scrollPosition();
    const float bottom = top + ViewHeight();
    // The rows that overlap [top, bottom).
    const int first =
        static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end() - 1, top) - offsets_.begin()) - 1;
    // With offsets 0, 50, 80, 100, a top of 60 and a view height of 30, the search finds 80 and
    // steps back to row 1; row 2 starts at 80, before the bottom at 90, so rows 1 and 2 show. A
    // top above the first row gives first = -1, which is raised to 0 below.
    int last = first;
    while (last + 1 < count && offsets_[last + 1] < bottom) ++last;
    const int from = std::max(0, first);
    if (!force && from == firstShown_ && last == lastShown_) return;
    // All rows go back before new ones are requested, so those still in view can be reused as
    // well.
    for (const auto& cell : std::vector<Ref<Component>>(active_)) Recycle(cell);
    active_.clear();
    firstShown_ = from;
    lastShown_ = last;
    for (int dataIndex = from; dataIndex <= last; ++dataIndex) {
        const int cellIndex = dataIndex - from;
        const auto cell = source->GetCellView(*this, dataIndex, cellIndex);
        auto* row = CellOf(cell);
        if (!row) continue;
        row->cellIndex = cellIndex;
        row->dataIndex = dataIndex;
        row->active = true;
        if (const auto rect = cell->GetComponent<RectTransform>().Get()) {
            rect->anchorMin = {0, 1};
            rect->anchorMax = {1, 1};
            rect->pivot = {0.5f, 1};
            rect->sizeDelta = {0, offsets_[dataIndex + 1] - offsets_[dataIndex]};
            rect->anchoredPosition = {0, -offsets_[dataIndex]};
        }
        // Switched on last, so code that runs on activation already finds the indices and the
        // rectangle set.
        if (const auto object = cell->gameObject().Get()) object->SetActive(true);
        active_.push_back(cell);
    }
}

void ListView::Recycle(const Ref<Component>& cell) {
    auto* row = CellOf(cell);
    if (!row) return;
    row->active = false;
    if (const auto object = cell->gameObject().Get()) object->SetActive(false);
    // A row that GetCellView did not make is stored with a null source, which matches no template.
    const auto made =
        std::find_if(made_.begin(), made_.end(), [&cell](const auto& entry) { return entry.first == cell; });
    recycled_.push_back({made == made_.end() ? nullptr : made->second, cell});
}

Ref<Component> ListView::GetCellView(const Component& cellTemplate, const ComponentCallback& inject) {
    // Rows destroyed since they were recycled are dropped first, so a match below is alive. It
    // comes back still inactive, and `inject` is not run on it.
    std::erase_if(recycled_, [](const Recycled& entry) { return !entry.cell; });
    const auto found =
        std::find_if(recycled_.begin(), recycled_.end(),
                     [&cellTemplate](const Recycled& entry) { return entry.source == &cellTemplate; });
    if (found != recycled_.end()) {
        auto cell = found->cell;
        recycled_.erase(found);
        return cell;
    }
    auto* world = GetWorld();
    const auto rows = content.Get();
    if (!world || !rows) {
        Log::Error("ListView " + name() + " has no content to make rows under");
        return {};
    }
    auto cell = world->InstantiateComponent(cellTemplate, rows->gameObject(), inject);
    if (cell) {
        std::erase_if(made_, [](const auto& entry) { return !entry.first; });
        made_.emplace_back(cell, &cellTemplate);
    }
    return cell;
}

}  // namespace platform::ui
