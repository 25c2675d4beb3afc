/*
 * Declares the dialog popup: references set on the scene object, events that report back, and
 * private state for the line being shown. DialogService, its driver here, calls Initialize once,
 * then SetDataAndShow for a line, Hide to close and Dispose at the end. Control returns through
 * onLineDismissed, which the service turns into the callback given with that line. Scene-set
 * fields travel through Describe and the copy constructor, while the private state belongs to one
 * instance and is not copied.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ui/ButtonBase.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"
#include "salon/game/dialog/DialogData.h"
#include "salon/ui/dialog/DialogMessageWidget.h"

namespace core::assets {
// Forward declarations are enough for these three types, because the header names them only inside
// shared_ptr, which can be declared with an incomplete type.
class IAssetProvider;
}
namespace platform {
class Localization;
}
namespace salon::rules {
class IStorySystem;
}

namespace salon::ui::dialog {

// The bubble widget of one dialog type.
struct DialogTypePair {
    game::eDialogType type = game::eDialogType::SIMPLE;
    platform::Ref<DialogMessageWidget> widget;

    // The visitor receives each field by reference together with its key, so one listing serves
    // any visitor, whether it reads the fields or fills them in.
    template <class V>
    void Describe(V& v) {
        v("type", type);
        v("widget", widget);
    }
};

// The dialog box over the scene (not a menu): it rises with the first line, types each line, swaps the
// text for the next line of the same bubble, shows the speaker's portrait and sinks away when hidden. A tap
// on its background completes a typing line, then dismisses it.
class DialogPopup : public platform::Cloneable<DialogPopup> {
  public:
    static constexpr std::string_view kTypeName = "DialogPopup";
    static constexpr const char* kTweenId = "UI";
    static constexpr float kFade = 0.2f;

    // Set on the scene object.
    int charactersPerSecond = 40;
    platform::Ref<platform::ui::CanvasGroup> backgroundContainer;
    platform::Ref<platform::ui::CanvasGroup> lineContainer;
    platform::Ref<core::ui::ButtonBase> backgroundButton;
    std::vector<DialogTypePair> messageWidgets;
    platform::Ref<platform::ui::CanvasGroup> characterLeft;
    platform::Ref<platform::ui::Image> characterLeftImage;
    platform::Ref<platform::ui::Image> characterLeftBaseImage;
    platform::Ref<platform::ui::CanvasGroup> characterRight;
    platform::Ref<platform::ui::Image> characterRightImage;
    platform::Ref<platform::ui::Image> characterRightBaseImage;
    platform::Ref<platform::ui::CanvasGroup> nextDialogWidget;

    // The keys are separate from the C++ names and carry a leading underscore: renaming a member
    // leaves its key alone, while editing a string changes what visitors see. The entries of
    // `_messageWidgets` have a Describe of their own.
    template <class V>
    void Describe(V& v) {
        v("_charactersPerSecond", charactersPerSecond);
        v("_backgroundContainer", backgroundContainer);
        v("_lineContainer", lineContainer);
        v("_backgroundButton", backgroundButton);
        v("_messageWidgets", messageWidgets);
        v("_characterLeft", characterLeft);
        v("_characterLeftImage", characterLeftImage);
        v("_characterLeftBaseImage", characterLeftBaseImage);
        v("_characterRight", characterRight);
        v("_characterRightImage", characterRightImage);
        v("_characterRightBaseImage", characterRightBaseImage);
        v("_nextDialogWidget", nextDialogWidget);
    }

    // Raised when a complete line is tapped, when the box has closed, when a line shows whole.
    platform::ui::UiEvent<> onLineDismissed;
    platform::ui::UiEvent<> onClose;
    platform::ui::UiEvent<> onLineFinishedDisplaying;

    DialogPopup() = default;
    // Copies only the scene-set fields. Events, injected services, the widget map, the running
    // sequence and the visibility flags start at their defaults, so a copy has no listeners,
    // counts as hidden and needs its own injection and Initialize. A new scene-set field must be
    // added both here and in Describe; left out here, it would silently keep its default in each
    // copy.
    DialogPopup(const DialogPopup& other)
        : Cloneable(other),
          charactersPerSecond(other.charactersPerSecond),
          backgroundContainer(other.backgroundContainer),
          lineContainer(other.lineContainer),
          backgroundButton(other.backgroundButton),
          messageWidgets(other.messageWidgets),
          characterLeft(other.characterLeft),
          characterLeftImage(other.characterLeftImage),
          characterLeftBaseImage(other.characterLeftBaseImage),
          characterRight(other.characterRight),
          characterRightImage(other.characterRightImage),
          characterRightBaseImage(other.characterRightBaseImage),
          nextDialogWidget(other.nextDialogWidget) {}

    void Inject(platform::DiContainer& container) override;
    void InjectDependencies(std::shared_ptr<core::assets::IAssetProvider> assets,
                            std::shared_ptr<rules::IStorySystem> stories,
                            std::shared_ptr<const platform::Localization> localization);

    // DialogService calls this before it adds its onLineDismissed listener, so an event raised
    // during initialisation would not reach the service.
    void Initialize();
    void Dispose();
    // The line's callback is already stored in DialogService when this is called, so a dismissal
    // raised from inside the call runs the new callback.
    void SetDataAndShow(const game::DialogData& data);
    // `onFinished` may be empty: DialogService passes on whatever its caller gave without checking
    // it.
    void Hide(std::function<void()> onFinished);
    // Lets taps through to the scene, or blocks them.
    void SetBlocksTaps(bool blocks);
    void OnContinueButtonClicked();

    [[nodiscard]] bool IsVisible() const { return isVisible_; }
    // Kept apart from IsVisible so that a transition can be told from a settled state;
    // DialogService treats the box as visible while either is true.
    [[nodiscard]] bool IsChangingVisibility() const { return isChangingVisibility_; }
    [[nodiscard]] game::eDialogType dialogType() const { return dialogType_; }
    // Returns a reference to the member, so it follows later changes of widget. Copy the Ref to
    // hold on to the present one.
    [[nodiscard]] const platform::Ref<DialogMessageWidget>& currentWidget() const { return currentWidget_; }

  private:
    // Bundles one portrait's group and two images, the same types as the left and right sets
    // above, so either side can be handled as a single value.
    struct Portrait {
        platform::Ref<platform::ui::CanvasGroup> group;
        platform::Ref<platform::ui::Image> face;
        platform::Ref<platform::ui::Image> body;
    };

    void HideInstant();
    void SelectType(game::eDialogType type);
    void ShowLine(const game::DialogData& data);
    void ShowCharacterTexture(const game::DialogData& data);
    void SubscribeBackground();
    platform::tween::SequencePtr NewSequence();
    [[nodiscard]] int LoveInterest() const;

    std::shared_ptr<core::assets::IAssetProvider> assets_;
    std::shared_ptr<rules::IStorySystem> stories_;
    std::shared_ptr<const platform::Localization> localization_;
    // Holds at most one widget per type, whereas the messageWidgets list could name a type twice.
    std::map<game::eDialogType, platform::Ref<DialogMessageWidget>> widgetsByType_;
    platform::Ref<DialogMessageWidget> currentWidget_;
    // Empty means no portrait is current, which differs from a portrait whose references are
    // empty.
    std::optional<Portrait> currentPortrait_;
    // Starts at NONE, unlike DialogTypePair, whose type defaults to SIMPLE.
    game::eDialogType dialogType_ = game::eDialogType::NONE;
    platform::tween::SequencePtr showSequence_;
    platform::SubscriptionSlot backgroundClick_;
    bool isHiding_ = false;
    bool isVisible_ = false;
    bool isChangingVisibility_ = false;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::ui::dialog
