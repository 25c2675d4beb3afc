#pragma once

#include <functional>

#include "salon/game/dialog/DialogData.h"

namespace salon::game {

// The speech box of cut-scenes and tutorials: one line at a time, typed out; the player's tap completes a
// line, the next tap dismisses it. Callers show the next line (or hide the box) from the dismissal callback.
class IDialogService {
  public:
    virtual ~IDialogService() = default;
    // Visible, or in a show or hide transition.
    [[nodiscard]] virtual bool IsVisible() const = 0;
    // Shows one line; `onLineDispatched` runs when the player dismisses it (it replaces the previous one).
    virtual void ShowDialog(const DialogData& data, std::function<void()> onLineDispatched) = 0;
    virtual void HideDialog(std::function<void()> onFinished) = 0;
    // Lets taps through to the scene while the box is up, or blocks them.
    virtual void AllowSceneInteraction(bool allowSceneInteraction) = 0;
    virtual void Dispose() = 0;
};

}  // namespace salon::game
