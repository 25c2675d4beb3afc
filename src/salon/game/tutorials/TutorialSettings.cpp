/*
 * Hands out the scene's tutorial settings as shared port objects, one per array entry. Both
 * GetTutorials methods go through EntriesOf, whose objects store a reference to the component and
 * an index, not a copy. Progress set through one object is therefore seen by the others for the
 * same index.
 */
#include "salon/game/tutorials/TutorialSettings.h"

#include "salon/game/tutorials/VeskoTutorialView.h"

namespace salon::game::tutorials {

namespace {

using modules::tutorials::Secondary::ITutorialSetting;
using modules::tutorials::Secondary::ITutorialView;

// One entry of a live settings component, by index.
class SettingEntry final : public ITutorialSetting {
  public:
    SettingEntry(platform::Ref<TutorialSettings> settings, std::size_t index)
        : settings_(std::move(settings)), index_(index) {}

    [[nodiscard]] std::string Id() const override {
        const auto* entry = Entry();
        // Once the entry is gone, the getters answer an empty id, zero or null, and the setters
        // drop the write.
        return entry ? entry->Id() : std::string();
    }
    [[nodiscard]] int Steps() const override {
        const auto* entry = Entry();
        return entry ? entry->steps_ : 0;
    }
    void SetSteps(int steps) override {
        if (auto* entry = Entry()) entry->steps_ = steps;
    }
    [[nodiscard]] std::shared_ptr<ITutorialView> View() const override {
        const auto* entry = Entry();
        if (!entry || !entry->sceneView) return nullptr;
        // Each call makes a new handle, so two results differ as pointers even for one view.
        return std::make_shared<TutorialViewHandle>(entry->sceneView);
    }
    [[nodiscard]] int LastCompletedStep() const override {
        const auto* entry = Entry();
        return entry ? entry->lastCompletedStep : 0;
    }
    void SetLastCompletedStep(int step) override {
        if (auto* entry = Entry()) entry->lastCompletedStep = step;
    }

  private:
    [[nodiscard]] TutorialSetting* Entry() const {
        auto* settings = settings_.Get();
        // The pointer is taken anew on each call because growing the vector can move its elements.
        // The bounds check covers a shortened list; after a removal from the middle, later indexes
        // refer to the next entry along.
        return settings && index_ < settings->tutorials_.size() ? &settings->tutorials_[index_] : nullptr;
    }

    platform::Ref<TutorialSettings> settings_;
    std::size_t index_;
};

std::vector<std::shared_ptr<ITutorialSetting>> EntriesOf(const platform::Ref<TutorialSettings>& settings) {
    std::vector<std::shared_ptr<ITutorialSetting>> entries;
    const auto* live = settings.Get();
    if (!live) return entries;
    for (std::size_t index = 0; index < live->tutorials_.size(); ++index)
        entries.push_back(std::make_shared<SettingEntry>(settings, index));
    return entries;
}

}  // namespace

std::vector<std::shared_ptr<ITutorialSetting>> TutorialSettings::GetTutorials() const {
    // The const_cast is needed because the entries write back into this component.
    return EntriesOf(platform::Ref<TutorialSettings>(const_cast<TutorialSettings*>(this)));
}

std::vector<std::shared_ptr<ITutorialSetting>> TutorialSettingsHandle::GetTutorials() const {
    return EntriesOf(settings_);
}

}  // namespace salon::game::tutorials
