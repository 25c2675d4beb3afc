#include "salon/rules/emotes/EmotesService.h"

namespace salon::rules {

EmotesService::EmotesService(platform::Ref<platform::GameObject> poolContainer,
                             platform::Ref<EmoteView> emoteBlueprint, platform::ContainerHandle container)
    : _pool(std::move(emoteBlueprint), std::move(poolContainer), kInitialPoolSize, std::move(container)) {}

platform::Ref<IEmoteView> EmotesService::Spawn() { return _pool.Spawn(); }

void EmotesService::Despawn(const platform::Ref<IEmoteView>& view) {
    auto* bubble = dynamic_cast<EmoteView*>(view.Get());
    if (!bubble) return;
    bubble->Dispose();
    _pool.Despawn(platform::Ref<EmoteView>(bubble));
}

}  // namespace salon::rules
