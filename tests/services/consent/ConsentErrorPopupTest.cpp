/*
 * Tests a popup that passes clicks on its close button to a callback only while it is active. The
 * rig builds a popup object with a button and a label as children and counts callback calls in
 * closes. The tests toggle the popup and click the button through its onClick event.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/consent/ConsentErrorPopup.h"

namespace services::consent {
namespace {

struct PopupRig {
    platform::Engine engine;
    platform::Ref<platform::GameObject> object = engine.world().CreateGameObject("ConsentErrorPopup");
    platform::Ref<platform::ui::Button> button =
        engine.world().CreateGameObject("Close", object)->AddComponent<platform::ui::Button>();
    platform::Ref<platform::ui::Text> label =
        engine.world().CreateGameObject("Label", object)->AddComponent<platform::ui::Text>();
    platform::Ref<ConsentErrorPopup> popup;
    int closes = 0;

    PopupRig() {
        // Deactivated before the popup component is added, so the popup begins inactive and
        // without a listener on the button.
        object->SetActive(false);
        popup = object->AddComponent<ConsentErrorPopup>();
        popup->closeButton_ = button;
        popup->label_ = label;
        popup->OnCloseButton = [this] { ++closes; };
    }
};

TEST(ConsentErrorPopup, TheCloseButtonCountsOnlyWhileThePopupIsActive) {
    PopupRig rig;
    rig.button->onClick.Invoke();
    EXPECT_EQ(rig.closes, 0) << "inactive: not listening";
    rig.popup->SetActive(true);
    rig.button->onClick.Invoke();
    EXPECT_EQ(rig.closes, 1);
    // The listener count is checked as well as the clicks: activation must add exactly one
    // listener and deactivation must remove it, or repeated showing would make one click count
    // several times.
    EXPECT_EQ(rig.button->onClick.listenerCount(), 1u);
    rig.popup->SetActive(false);
    rig.button->onClick.Invoke();
    EXPECT_EQ(rig.closes, 1);
    EXPECT_EQ(rig.button->onClick.listenerCount(), 0u);
    rig.popup->SetActive(true);
    // Cleared while the popup is active and listening, so the click does reach the popup and it
    // has to handle an empty callback.
    rig.popup->OnCloseButton = nullptr;
    rig.button->onClick.Invoke();  // no callback set: nothing happens
    EXPECT_EQ(rig.closes, 1);
}

// Setting the message and showing the popup are separate steps; a caller that wants it on screen
// must also activate it.
TEST(ConsentErrorPopup, ShowWithMessageSetsTheTextButDoesNotShowThePopup) {
    PopupRig rig;
    rig.popup->ShowWithMessage("Consent could not be loaded");
    EXPECT_EQ(rig.label->text, "Consent could not be loaded");
    EXPECT_FALSE(rig.object->activeSelf());
}

}  // namespace
}  // namespace services::consent
