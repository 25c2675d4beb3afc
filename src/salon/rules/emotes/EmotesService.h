#pragma once

#include <memory>

#include "core/pools/InternalPool.h"
#include "platform/di/ContainerHandle.h"
#include "salon/rules/emotes/EmoteView.h"

namespace salon::rules {

// The speech bubbles: a pool of ten prewarmed bubbles under one container, grown on demand.
class EmotesService : public IEmotesService {
  public:
    static constexpr int kInitialPoolSize = 10;

    EmotesService(platform::Ref<platform::GameObject> poolContainer, platform::Ref<EmoteView> emoteBlueprint,
                  platform::ContainerHandle container);

    platform::Ref<IEmoteView> Spawn() override;
    void Despawn(const platform::Ref<IEmoteView>& view) override;
    [[nodiscard]] int PoolSize() const { return pool_.Size(); }

  private:
    core::pools::InternalPool<EmoteView> pool_;
};

}  // namespace salon::rules
