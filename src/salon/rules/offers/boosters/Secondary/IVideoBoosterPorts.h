/*
 * Separates the booster rules from the game's data, views and concrete booster kinds. The
 * signatures form a chain: an id leads to a static record, the record to a model, and the model to
 * a controller. Views are looked up apart from that chain, by booster id.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "salon/rules/offers/boosters/VideoBoosterModel.h"

namespace salon::rules {
// Declared only, as references and shared pointers to it do not need the full class here.
class VideoBoosterController;
}

// The ports of the video boosters; the game implements them.
namespace salon::rules::Secondary {

class IVideoBoosterView {
  public:
    virtual ~IVideoBoosterView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The calls return nothing, so a listener can react to a change but has no result with which to
// refuse it.
class IVideoBoosterEventsListener {
  public:
    virtual ~IVideoBoosterEventsListener() = default;
    virtual void OnVideoBoosterAvailable(VideoBoosterController& controller) = 0;
    virtual void OnVideoBoosterClaimed(VideoBoosterController& controller) = 0;
    virtual void OnVideoBoosterDismissed(VideoBoosterController& controller) = 0;
};

class IVideoBoosterControllerFactory {
  public:
    virtual ~IVideoBoosterControllerFactory() = default;
    // Chosen by the record's type; none for a type the game does not handle.
    [[nodiscard]] virtual std::shared_ptr<VideoBoosterController> Create(
        std::shared_ptr<VideoBoosterModel> model) = 0;
};

class IVideoBoosterModelFactory {
  public:
    virtual ~IVideoBoosterModelFactory() = default;
    // Takes the record as shared and read-only, so several models can rest on one record.
    [[nodiscard]] virtual std::shared_ptr<VideoBoosterModel> Create(
        std::shared_ptr<const VideoBoosterStaticModel> record) = 0;
};

class IVideoBoosterStaticModelsService {
  public:
    virtual ~IVideoBoosterStaticModelsService() = default;
    [[nodiscard]] virtual std::vector<std::string> BoosterIds() const = 0;
    // None for an unknown id.
    [[nodiscard]] virtual std::shared_ptr<const VideoBoosterStaticModel> Find(
        const std::string& id) const = 0;
};

class IVideoBoosterViewProvider {
  public:
    virtual ~IVideoBoosterViewProvider() = default;
    [[nodiscard]] virtual std::shared_ptr<IVideoBoosterView> GetView(const std::string& boosterId) = 0;
};

}  // namespace salon::rules::Secondary
