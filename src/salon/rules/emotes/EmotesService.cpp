/*
 * Lends speech bubbles from a pool and takes them back, ignoring views that are not EmoteView
 * objects.
 */
#include "salon/rules/emotes/EmotesService.h"

namespace salon::rules {

EmotesService::EmotesService(platform::Ref<platform::GameObject> poolContainer,
                             platform::Ref<EmoteView> emoteBlueprint, platform::ContainerHandle container)
    : pool_(std::move(emoteBlueprint), std::move(poolContainer), kInitialPoolSize, std::move(container)) {}

platform::Ref<IEmoteView> EmotesService::Spawn() { return pool_.Spawn(); }

void EmotesService::Despawn(const platform::Ref<IEmoteView>& view) {
    auto* bubble = dynamic_cast<EmoteView*>(view.Get());
    if (!bubble) return;
    // Stopped before it goes back, so its old animation does not run on in the pool.
    bubble->Dispose();
    pool_.Despawn(platform::Ref<EmoteView>(bubble));
}

}  // namespace salon::rules
