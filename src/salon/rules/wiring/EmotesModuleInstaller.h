#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "salon/rules/emotes/EmoteView.h"

namespace salon::rules {

// Binds IEmotesService to EmotesService as a single instance over the authored pool container and bubble.
class EmotesModuleInstaller : public platform::Cloneable<EmotesModuleInstaller>, public platform::Installer {
  public:
    platform::Ref<platform::GameObject> poolContainer;
    platform::Ref<EmoteView> emoteBlueprint;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "EmotesModuleInstaller";
    template <class V>
    void Describe(V& v) {
        v("poolContainer", poolContainer);
        v("emoteBlueprint", emoteBlueprint);
    }
};

}  // namespace salon::rules
