#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/objects/World.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

class ListView;

// The bookkeeping a row of a list view carries; a component that is a row implements it.
class IListCellView {
  public:
    virtual ~IListCellView() = default;
    std::string cellIdentifier;
    int cellIndex = -1;
    int dataIndex = -1;
    bool active = false;
    virtual void RefreshCellView() {}
};

// What a list view asks of whoever fills it.
class IListViewDataSource {
  public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    // The row to show for that entry (usually from list.GetCellView), or none to leave the place empty.
    virtual Ref<Component> GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

// A vertical list that shows only the rows inside its own rectangle and recycles the others. The rows
// live under `content` (anchored at the top of the list; scrolling moves its anchored height, as a
// scroll view does), each anchored and pivoted at the top, stretched across, at its offset from the top.
// The rows on show follow the scroll position after every frame's updates.
class ListView : public Cloneable<ListView> {
  public:
    Ref<RectTransform> content;

    // The data source must be a component: the list keeps only a reference to it.
    void SetDataSource(const Ref<Component>& source) { dataSource_ = source; }
    // Recycles every row, re-reads the sizes and shows the rows in view, at `scrollPositionFactor` of the
    // way down (0 the top, 1 the bottom).
    void ReloadData(float scrollPositionFactor = 0);
    // A recycled row made from the same template, or a new copy of it under the content (`inject` sees
    // each component of a new copy before it wakes).
    Ref<Component> GetCellView(const Component& cellTemplate, const ComponentCallback& inject = {});
    template <class T>
    Ref<T> GetCellView(const T& cellTemplate, const ComponentCallback& inject = {}) {
        const auto cell = GetCellView(static_cast<const Component&>(cellTemplate), inject).Get();
        return cell ? RefTo<T>(*cell) : Ref<T>();
    }

    float scrollPosition() const;
    void SetScrollPosition(float position);
    float contentHeight() const { return totalHeight_; }
    const std::vector<Ref<Component>>& activeCells() const { return active_; }

    static constexpr std::string_view kTypeName = "ListView";
    template <class V>
    void Describe(V& v) {
        v("content", content);
    }

  protected:
    void LateUpdate() override { RefreshActiveCells(); }

  private:
    struct Recycled {
        const Component* source;
        Ref<Component> cell;
    };
    void RefreshActiveCells(bool force = false);
    void Recycle(const Ref<Component>& cell);
    float ViewHeight() const;

    Ref<Component> dataSource_;
    std::vector<float> offsets_;  // top of each row; one more entry: the total
    float totalHeight_ = 0;
    std::vector<Ref<Component>> active_;
    std::vector<Recycled> recycled_;
    std::vector<std::pair<Ref<Component>, const Component*>> made_;  // every row made, with its template
    int firstShown_ = -1;
    int lastShown_ = -1;
};

}  // namespace platform::ui
