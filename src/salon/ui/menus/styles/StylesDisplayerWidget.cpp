/*
 * Keeps one pooled element per style and makes their selection exclusive. SetData discards the old
 * elements and their subscriptions and spawns new ones, so the subscribe step must run after it
 * for selections to be heard. An element's press or SelectFirst then reaches OnElementSelected,
 * which deselects the rest and passes the style on. SetData does not draw the styles; Refresh
 * does.
 */
#include "salon/ui/menus/styles/StylesDisplayerWidget.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/styles/StyleController.h"

namespace salon::ui::menus::styles {

void StylesDisplayerWidget::Inject(platform::DiContainer& container) {
    InjectServices(container.handle(), container.TryResolve<rules::IGameplayEventsListener>());
}

void StylesDisplayerWidget::InjectServices(platform::ContainerHandle container,
                                           std::shared_ptr<rules::IGameplayEventsListener> gameplayEvents) {
    container_ = std::move(container);
    gameplayEvents_ = std::move(gameplayEvents);
}

void StylesDisplayerWidget::InitializeInternal() {
    // Listeners of onStyleSelected must be added after Initialize.
    onStyleSelected.RemoveAllListeners();
    pool_ = std::make_shared<core::pools::InternalPool<StyleElementWidget>>(
        elementTemplate, elementsContainer, kPoolSize, container_);
    elements_.clear();
}

void StylesDisplayerWidget::DisposeInternal() {
    // Subscriptions are dropped before the elements they point at are disposed and returned to the
    // pool.
    selections_.clear();
    DespawnAll();
    if (pool_) pool_->Dispose();
    pool_.reset();
    onStyleSelected.RemoveAllListeners();
}

void StylesDisplayerWidget::SubscribeToEventsInternal() {
    selections_.clear();
    const auto self = platform::RefTo<StylesDisplayerWidget>(*this);
    for (const auto& element : elements_) {
        if (const auto live = element.Get()) {
            selections_.emplace_back(live->onSelected.AddListener(
                [self](int index, std::shared_ptr<rules::StyleController> style) {
                    if (const auto list = self.Get()) list->OnElementSelected(index, style);
                }));
        }
    }
}

void StylesDisplayerWidget::DespawnAll() {
    for (const auto& element : elements_) {
        // An element is disposed before it goes back, so the pool does not receive one with its
        // press handler still attached.
        if (const auto live = element.Get()) live->Dispose();
        if (pool_) pool_->Despawn(element);
    }
    elements_.clear();
}

void StylesDisplayerWidget::SetData(std::vector<std::shared_ptr<rules::StyleController>> styles) {
    styles_ = std::move(styles);
    selections_.clear();
    DespawnAll();
    // Before Initialize or after Dispose there is no pool: the styles are stored, but the list
    // stays empty.
    if (!pool_) return;
    pool_->Dispose();
    const auto container = elementsContainer.Get();
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        const auto element = pool_->Spawn();
        const auto live = element.Get();
        if (!live) continue;
        live->gameObject()->SetActive(true);
        if (container) live->gameObject()->SetParent(container, false);
        // Index is the place in styles_, not in elements_: if the second of three spawns fails,
        // the elements left carry 0 and 2.
        live->Index = static_cast<int>(i);
        live->SetSelected(false);
        // Initialize clears onSelected, so subscribing has to come after this.
        live->Initialize();
        live->Style = styles_[i];
        live->gameObject()->SetName(std::string(StyleElementWidget::kNamePrefix) + styles_[i]->ID());
        elements_.push_back(element);
    }
}

void StylesDisplayerWidget::Refresh() {
    for (const auto& element : elements_)
        if (const auto live = element.Get()) live->Refresh();
}

void StylesDisplayerWidget::SelectFirst() {
    if (elements_.empty()) return;
    // Raises nothing if that element is already selected.
    if (const auto first = elements_.front().Get()) first->Select();
}

void StylesDisplayerWidget::OnElementSelected(int index,
                                              const std::shared_ptr<rules::StyleController>& style) {
    for (const auto& element : elements_) {
        const auto live = element.Get();
        // The pressed element has already selected and refreshed itself, so it is skipped.
        if (!live || live->Index == index) continue;
        live->SetSelected(false);
        live->Refresh();
    }
    // Raised after the loop, because a listener may call SetData and replace elements_.
    onStyleSelected.Invoke(style);
    if (gameplayEvents_) gameplayEvents_->OnStyleSelected();
}

}  // namespace salon::ui::menus::styles
