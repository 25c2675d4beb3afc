/*
 * Shows rewarded videos and decides whether each one counts. WatchVideo keeps the listener and the
 * start time, and OnVideoShown later uses both to report finished or canceled and to raise the
 * stored lifetime count. Owners of no-ads bypass all of this, so their requests add nothing to the
 * count.
 */
#include "salon/rules/offers/video/VideoService.h"

namespace salon::rules {

int VideoService::Now() const { return ports_.timeService ? ports_.timeService->RealTime() : 0; }

int VideoService::TotalVideosWatched() const {
    return ports_.preferences ? ports_.preferences->GetInt(TOTAL_VIDEOS_WATCHED, 0) : 0;
}

bool VideoService::HasVideo() const {
    const auto* system = ports_.videoAdSystem.Get();
    return system && system->IsVideoAvailable();
}

bool VideoService::HasNoAds() const { return ports_.noAds && ports_.noAds->HasUnlockedNoAds(); }

bool VideoService::HasNoAdsVisible() const { return TotalVideosWatched() > 9 && !HasNoAds(); }

void VideoService::WatchVideo(const std::string& context,
                              std::shared_ptr<Secondary::IVideoEventsListener> caller) {
    if (HasNoAds()) {
        if (caller) caller->OnVideoFinished();
        return;
    }
    listener_ = std::move(caller);
    // Listener and start time are set before the video is requested, because OnVideoShown reads
    // both.
    videoStartTime_ = Now();
    auto* system = ports_.videoAdSystem.Get();
    if (!system) {
        // With no ad system the request ends at once as unsuccessful, and the caller normally
        // hears canceled.
        OnVideoShown(false);
        return;
    }
    // The callback holds the service weakly, so a video that ends after the service is gone is
    // ignored.
    system->ShowVideo(context, [weak = weak_from_this()](bool success) {
        if (const auto self = weak.lock()) self->OnVideoShown(success);
    });
}

void VideoService::OnVideoShown(bool success) {
    // In whole seconds, more than 14 means 15 or more: started at 100, a video closed at 115
    // counts without success, one closed at 114 does not. Without a time service the difference is
    // 0 and only success counts.
    if (Now() - videoStartTime_ > MIN_TIME_FOR_SUCCESS - 1 || success) {
        if (ports_.preferences) ports_.preferences->SetInt(TOTAL_VIDEOS_WATCHED, TotalVideosWatched() + 1);
        if (listener_) listener_->OnVideoFinished();
    } else if (listener_) {
        listener_->OnVideoCanceled();
    }
    const auto* system = ports_.videoAdSystem.Get();
    if (ports_.eventsProxy) ports_.eventsProxy->OnVideoWatched(system ? system->watchedVideos() : 0);
}

}  // namespace salon::rules
