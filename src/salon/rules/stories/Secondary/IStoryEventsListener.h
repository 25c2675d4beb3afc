#pragma once

namespace salon::rules {
class StoryController;
}

namespace salon::rules::Secondary {

class IStoryEventsListener {
  public:
    virtual ~IStoryEventsListener() = default;
    // Raised at every refresh while the story can be played and is not.
    virtual void OnStoryUnlocked(StoryController& story) = 0;
    virtual void OnStoryStartPlay(StoryController& story) = 0;
    virtual void OnStoryFinishPlay(StoryController& story) = 0;
};

}  // namespace salon::rules::Secondary
