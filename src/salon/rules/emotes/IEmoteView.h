#pragma once

#include <memory>

#include "platform/objects/Ref.h"
#include "platform/values/Vector.h"
#include "salon/rules/emotes/StyleEmoteSetup.h"
#include "salon/rules/emotes/eEmoteType.h"

namespace platform {
class GameObject;
}

namespace salon::rules {

class IEmoteView;

class IEmoteViewListener {
  public:
    virtual ~IEmoteViewListener() = default;
    // The bubble's animation has ended.
    virtual void OnViewHide(IEmoteView& view) = 0;
};

// A speech bubble over a person.
class IEmoteView {
  public:
    virtual ~IEmoteView() = default;
    [[nodiscard]] virtual platform::Vector3 Position() const = 0;
    virtual void SetPosition(platform::Vector3 position) = 0;
    virtual void Initialize(std::weak_ptr<IEmoteViewListener> listener,
                            platform::Ref<platform::GameObject> refTransform) = 0;
    virtual void Show(eEmoteType type) = 0;
    virtual void ShowStyle(const StyleEmoteSetup& styleEmote) = 0;
    virtual void Dispose() = 0;
};

class IEmotesService {
  public:
    virtual ~IEmotesService() = default;
    // A bubble from the pool, active.
    virtual platform::Ref<IEmoteView> Spawn() = 0;
    // Back to the pool when it is one of the pool's bubbles; otherwise nothing.
    virtual void Despawn(const platform::Ref<IEmoteView>& view) = 0;
};

}  // namespace salon::rules
