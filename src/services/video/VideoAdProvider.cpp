/*
 * Stores the callbacks through which an adapter answers VideoAdSystem. The system sets them before
 * it calls the adapter's Initialize, so an event raised in there already has a receiver.
 */
#include "services/video/VideoAdProvider.h"

#include <utility>

namespace services::video {

// Replaces all seven, so an empty argument clears the earlier callback. Six share one type, and
// the compiler will not notice two in the wrong order.
void VideoAdProvider::SetCallbacks(Action onVideoReceived, Action onVideoNotReceived,
                                   FinishedAction onVideoFinished, Action onVideoCanceled,
                                   Action onVideoPlaybackFailed, Action onOfferwallOpened,
                                   Action onOfferwallClosed) {
    OnVideoReceivedAction = std::move(onVideoReceived);
    OnVideoNotReceivedAction = std::move(onVideoNotReceived);
    OnVideoFinishedAction = std::move(onVideoFinished);
    OnVideoCanceledAction = std::move(onVideoCanceled);
    OnVideoPlaybackFailed = std::move(onVideoPlaybackFailed);
    OnOfferwallOpened = std::move(onOfferwallOpened);
    OnOfferwallClosed = std::move(onOfferwallClosed);
}

}  // namespace services::video
