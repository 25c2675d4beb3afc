/*
 * Shows a level's text in a list row and turns the button's click into a scene change through the
 * injected kernel.
 */
#include "framework_extras/template_ui/LevelCellView.h"

#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"

namespace framework_extras::template_ui {

void LevelCellView::Inject(platform::DiContainer& container) {
    // A container without a kernel leaves the one already held in place.
    if (auto kernel = container.TryResolve<core::kernel::Kernel>()) kernel_ = std::move(kernel);
}

void LevelCellView::Awake() {
    const auto button = GetComponent<platform::ui::Button>().Get();
    if (!button) return;
    const auto self = platform::RefTo<LevelCellView>(*this);
    // The listener captures a reference rather than the bare pointer, so a click that arrives
    // after the row is gone does nothing.
    click_ = button->onClick.AddListener([self] {
        if (const auto cell = self.Get()) cell->OnCellViewClick();
    });
}

void LevelCellView::OnDestroy() { click_.Unsubscribe(); }

void LevelCellView::Show(const std::shared_ptr<LevelData>& model) {
    if (const auto label = label_.Get()) label->text = model ? model->text : std::string();
}

void LevelCellView::OnCellViewClick() {
    if (!kernel_ || !kernel_->settings) {
        platform::Log::Error("#UI# LevelCellView " + name() + " has no kernel to enter the level's scene");
        return;
    }
    kernel_->EnterScene(kernel_->settings->GetSceneById(2), nullptr);
}

}  // namespace framework_extras::template_ui
