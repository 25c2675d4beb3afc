/*
 * Passes dialog requests to the scene's popup and turns its dismissal event into the callback
 * supplied with the latest line. When the popup reference resolves to nothing, callbacks run at
 * once, so a caller waiting on them still advances. The reference is resolved again on each call
 * rather than kept as a live pointer.
 */
#include "salon/ui/dialog/DialogService.h"

#include "platform/log/Log.h"

namespace salon::ui::dialog {

DialogService::DialogService(platform::Ref<DialogPopup> popup) : dialogPopup_(std::move(popup)) {
    const auto live = dialogPopup_.Get();
    if (!live) {
        platform::Log::Error("#Dialog# The dialog service has no dialog box; lines are dismissed at once");
        return;
    }
    live->Initialize();
    // The listener captures `this`, so the subscription must not outlive the service; the
    // destructor ends it through Dispose.
    lineDismissed_ = live->onLineDismissed.AddListener([this] {
        // The callback may show the next line, which replaces it: run a copy.
        const auto callback = onDialogLineDismissed_;
        if (callback) callback();
    });
}

bool DialogService::IsVisible() const {
    const auto popup = dialogPopup_.Get();
    // A box still rising or sinking counts as visible too.
    return popup && (popup->IsVisible() || popup->IsChangingVisibility());
}

void DialogService::ShowDialog(const game::DialogData& data, std::function<void()> onLineDispatched) {
    // Stored before the popup is touched, so a dismissal during SetDataAndShow finds this line's
    // callback and not the previous one.
    onDialogLineDismissed_ = std::move(onLineDispatched);
    const auto popup = dialogPopup_.Get();
    if (!popup) {
        // Runs before ShowDialog returns. If each callback directly shows another line, three
        // lines nest three calls deep; the copy stays valid when the nested call replaces the
        // member.
        if (const auto callback = onDialogLineDismissed_) callback();
        return;
    }
    popup->SetDataAndShow(data);
}

void DialogService::HideDialog(std::function<void()> onFinished) {
    const auto popup = dialogPopup_.Get();
    if (!popup) {
        if (onFinished) onFinished();
        return;
    }
    popup->Hide(std::move(onFinished));
}

void DialogService::AllowSceneInteraction(bool allowSceneInteraction) {
    // The meaning flips here: allowing scene interaction means not blocking taps.
    if (const auto popup = dialogPopup_.Get()) popup->SetBlocksTaps(!allowSceneInteraction);
}

void DialogService::Dispose() {
    // The destructor calls Dispose again after an explicit call; the flag makes the second one do
    // nothing.
    if (disposed_) return;
    disposed_ = true;
    // Unsubscribing first keeps anything the popup raises while disposing from reaching this
    // service.
    lineDismissed_.Unsubscribe();
    if (const auto popup = dialogPopup_.Get()) popup->Dispose();
}

}  // namespace salon::ui::dialog
