#pragma once

#include <memory>

#include "salon/rules/offers/boosters/Secondary/IVideoBoosterPorts.h"
#include "salon/rules/offers/boosters/VideoBoosterModel.h"

namespace salon::rules {

// The base of every booster: waits its delay, becomes available when the booster's own condition also
// holds, and is then claimed or dismissed, each drawing a new wait.
class VideoBoosterController {
  public:
    VideoBoosterController(std::shared_ptr<VideoBoosterModel> model,
                           std::shared_ptr<Secondary::IVideoBoosterEventsListener> eventsListener);
    virtual ~VideoBoosterController() = default;
    VideoBoosterController(const VideoBoosterController&) = delete;
    VideoBoosterController& operator=(const VideoBoosterController&) = delete;

    [[nodiscard]] const std::shared_ptr<VideoBoosterModel>& Model() const { return model_; }
    [[nodiscard]] const std::shared_ptr<Secondary::IVideoBoosterView>& View() const { return view_; }
    [[nodiscard]] std::shared_ptr<const VideoBoosterStaticModel> StaticModel() const {
        return model_->Template;
    }

    void Initialize();
    void Restart();
    void Dispose();
    void BindView(std::shared_ptr<Secondary::IVideoBoosterView> view) { view_ = std::move(view); }
    // An available booster waits for the player; any other keeps counting.
    void Tick(float deltaTime);
    [[nodiscard]] bool CanBecomeAvailable() const;
    void SetAsAvailable();
    // Only from available.
    void Claim();
    // From any state but dismissed.
    void Dismiss();

    virtual bool CanBecomeAvailableInternal() const = 0;
    virtual void ClaimInternal() = 0;
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void RestartInternal() {}
    [[nodiscard]] virtual float GetRewardAmount() const = 0;

  protected:
    std::shared_ptr<VideoBoosterModel> model_;
    std::shared_ptr<Secondary::IVideoBoosterView> view_;
    std::shared_ptr<Secondary::IVideoBoosterEventsListener> eventsListener_;
};

}  // namespace salon::rules
