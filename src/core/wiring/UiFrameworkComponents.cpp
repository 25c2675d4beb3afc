/*
 * Fills the caller's registry with the component types of the interface layer: input, the root
 * system and its start-up task, the installers, localized text, buttons, loading screens and the
 * version popup. It keeps no state of its own and changes nothing but the registry. The audio
 * types come in through a nested call, so one call here covers both groups.
 */
#include "core/wiring/UiFrameworkComponents.h"

#include "core/ui/ButtonBase.h"
#include "core/ui/ButtonRepeatable.h"
#include "core/ui/ButtonToggle.h"
#include "core/ui/DefaultLoadingScreen.h"
#include "core/ui/FilteredInputModule.h"
#include "core/ui/LoadingScreen.h"
#include "core/ui/Menu.h"
#include "core/ui/NewVersionPopup.h"
#include "core/ui/TabButton.h"
#include "core/ui/TabButtonsGroup.h"
#include "core/ui/TaskInitializeUi.h"
#include "core/ui/TextLocalize.h"
#include "core/ui/UISystem.h"
#include "core/ui/iPadCanvasScaler.h"
#include "core/wiring/AudioComponents.h"
#include "core/wiring/DIColorLibraryInstaller.h"
#include "core/wiring/DIEventSystemInstaller.h"
#include "core/wiring/DIGameEditorInstaller.h"
#include "core/wiring/DIUIInstaller.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/SceneCamera.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace core::wiring {

void RegisterUiFrameworkComponents(platform::ComponentRegistry& registry) {
    registry.Register<ui::FilteredInputModule>();
    registry.Register<DIEventSystemInstaller>();
    registry.Register<core::DIGameEditorInstaller>();
    registry.Register<ui::UISystem>();
    registry.Register<ui::TaskInitializeUi>();
    registry.Register<DIUIInstaller>();
    registry.Register<core::DIColorLibraryInstaller>();
    registry.Register<ui::TextLocalize>();
    registry.Register<ui::iPadCanvasScaler>();
    // This type belongs to the platform, yet it is registered here and not with the platform's own
    // interface types.
    registry.Register<platform::SceneCamera>();
    registry.Register<ui::ButtonBase>();
    registry.Register<ui::ButtonRepeatable>();
    registry.Register<ui::TabButton>();
    registry.Register<ui::TabButtonsGroup>();
    registry.Register<ui::ButtonToggle>();
    registry.Register<ui::LoadingScreen>();
    registry.Register<ui::DefaultLoadingScreen>();
    registry.Register<ui::NewVersionPopup>();
    // The list of audio types is kept in that function; a new audio component is added there, and
    // callers of this function get it without a change.
    RegisterAudioComponents(registry);
}

}  // namespace core::wiring
