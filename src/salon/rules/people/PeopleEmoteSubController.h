#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/objects/Ref.h"
#include "salon/rules/emotes/IEmoteView.h"

namespace platform {
class DiContainer;
}
namespace modules::people {
class PeopleController;
}

namespace salon::rules {

class VeskoPeopleController;

// A person's speech bubbles: each is taken from the pool when asked for and shown when its turn comes,
// one at a time, first asked first shown.
class PeopleEmoteSubController : public IEmoteViewListener,
                                 public std::enable_shared_from_this<PeopleEmoteSubController> {
  public:
    struct EmoteSetup {
        platform::Ref<IEmoteView> view;
        eEmoteType type = eEmoteType::Angry;
        std::optional<StyleEmoteSetup> styles;
    };

    explicit PeopleEmoteSubController(VeskoPeopleController& people);

    void Inject(platform::DiContainer& container);

    void Initialize() { emotesSpawned_.clear(); }
    // Every queued bubble back to the pool.
    void Dispose();
    void ShowEmote(eEmoteType type);
    void ShowStyle(const StyleEmoteSetup& setup);
    void OnViewHide(IEmoteView& view) override;

    [[nodiscard]] bool IsPlayingEmote() const { return currentEmote_.has_value(); }
    [[nodiscard]] const std::vector<EmoteSetup>& EmotesSpawned() const { return emotesSpawned_; }

    std::shared_ptr<IEmotesService> emotesService;

  private:
    void Queue(eEmoteType type, std::optional<StyleEmoteSetup> styles);
    void ShowNext();

    std::weak_ptr<modules::people::PeopleController> people_;
    std::vector<EmoteSetup> emotesSpawned_;
    // The view of the bubble showing now.
    std::optional<platform::Ref<IEmoteView>> currentEmote_;
};

}  // namespace salon::rules
