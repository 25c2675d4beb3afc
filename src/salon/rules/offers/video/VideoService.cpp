#include "salon/rules/offers/video/VideoService.h"

namespace salon::rules {

int VideoService::Now() const { return _ports.timeService ? _ports.timeService->RealTime() : 0; }

int VideoService::TotalVideosWatched() const {
    return _ports.preferences ? _ports.preferences->GetInt(TOTAL_VIDEOS_WATCHED, 0) : 0;
}

bool VideoService::HasVideo() const {
    const auto* system = _ports.videoAdSystem.Get();
    return system && system->IsVideoAvailable();
}

bool VideoService::HasNoAds() const { return _ports.noAds && _ports.noAds->HasUnlockedNoAds(); }

bool VideoService::HasNoAdsVisible() const { return TotalVideosWatched() > 9 && !HasNoAds(); }

void VideoService::WatchVideo(const std::string& context,
                              std::shared_ptr<Secondary::IVideoEventsListener> caller) {
    if (HasNoAds()) {
        if (caller) caller->OnVideoFinished();
        return;
    }
    listener = std::move(caller);
    videoStartTime = Now();
    auto* system = _ports.videoAdSystem.Get();
    if (!system) {
        OnVideoShown(false);
        return;
    }
    system->ShowVideo(context, [weak = weak_from_this()](bool success) {
        if (const auto self = weak.lock()) self->OnVideoShown(success);
    });
}

void VideoService::OnVideoShown(bool success) {
    if (Now() - videoStartTime > MIN_TIME_FOR_SUCCESS - 1 || success) {
        if (_ports.preferences) _ports.preferences->SetInt(TOTAL_VIDEOS_WATCHED, TotalVideosWatched() + 1);
        if (listener) listener->OnVideoFinished();
    } else if (listener) {
        listener->OnVideoCanceled();
    }
    const auto* system = _ports.videoAdSystem.Get();
    if (_ports.eventsProxy) _ports.eventsProxy->OnVideoWatched(system ? system->watchedVideos() : 0);
}

}  // namespace salon::rules
