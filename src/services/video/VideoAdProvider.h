/*
 * Gives every adapter its network identifier and the slots through which it reports to the video
 * system. The system sets the callbacks, initialises the adapter and then asks it for videos; the
 * adapter answers later, or during the call, by running a slot.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/di/Lifecycle.h"
#include "platform/objects/Component.h"
#include "services/video/IVideoAdProvider.h"

namespace services::video {

// The base of every ad-network adapter: the network's identifier and the system's seven callbacks.
class VideoAdProvider : public platform::Component,
                        public IVideoAdProvider,
                        public platform::IInitializable,
                        public platform::IDisposable {
  public:
    using Action = std::function<void()>;
    using FinishedAction = std::function<void(const std::string& providerName, bool rewarded)>;

    // The system compares this with the configured order to decide whose turn it is.
    [[nodiscard]] EProvider AdProvider() const override { return adProvider_; }
    void SetAdProvider(EProvider provider) { adProvider_ = provider; }

    void SetCallbacks(Action onVideoReceived, Action onVideoNotReceived, FinishedAction onVideoFinished,
                      Action onVideoCanceled, Action onVideoPlaybackFailed, Action onOfferwallOpened,
                      Action onOfferwallClosed);

    virtual void SetVideoAvailable(bool available) = 0;
    // True means the request was taken and ends the system's walk over the providers.
    virtual bool ShowOfferWall() = 0;
    [[nodiscard]] virtual bool IsOfferwallAvailable() const = 0;

  protected:
    // Empty until SetCallbacks; calling an empty std::function throws, so test a slot before
    // running it.
    Action OnVideoReceivedAction;
    Action OnVideoNotReceivedAction;
    FinishedAction OnVideoFinishedAction;
    Action OnVideoCanceledAction;
    Action OnVideoPlaybackFailed;
    Action OnOfferwallOpened;
    Action OnOfferwallClosed;

  private:
    EProvider adProvider_ = EProvider::None;
};

}  // namespace services::video
