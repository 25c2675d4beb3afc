/*
 * Queues a person's emote bubbles and shows them one after another. Queue takes a view from the
 * service and appends it, ShowNext shows the front one, and OnViewHide returns the ended view and
 * moves on. The showing bubble stays at the front of the list until it hides, with currentEmote_
 * marking that one is playing.
 */
#include "salon/rules/people/PeopleEmoteSubController.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::rules {

PeopleEmoteSubController::PeopleEmoteSubController(VeskoPeopleController& people)
    : people_(people.weak_from_this()) {}

void PeopleEmoteSubController::Inject(platform::DiContainer& container) {
    // A service set earlier is kept when the container has none. Without any service, requests for
    // emotes are ignored.
    if (auto service = container.TryResolve<IEmotesService>()) emotesService = std::move(service);
}

void PeopleEmoteSubController::Dispose() {
    // The state is emptied before any view goes back, so a hide reported during Despawn finds no
    // entry and cannot start the next bubble.
    auto spawned = std::move(emotesSpawned_);
    emotesSpawned_.clear();
    currentEmote_.reset();
    if (!emotesService) return;
    for (const auto& setup : spawned) emotesService->Despawn(setup.view);
}

void PeopleEmoteSubController::ShowEmote(eEmoteType type) { Queue(type, std::nullopt); }

void PeopleEmoteSubController::ShowStyle(const StyleEmoteSetup& setup) { Queue(eEmoteType::Style, setup); }

void PeopleEmoteSubController::Queue(eEmoteType type, std::optional<StyleEmoteSetup> styles) {
    if (!emotesService) return;
    auto view = emotesService->Spawn();
    auto* live = view.Get();
    // Nothing is queued when the service gives no live view.
    if (!live) return;
    // Stays empty when the person or its view is gone; the bubble is queued all the same.
    platform::Ref<platform::GameObject> follow;
    if (const auto people = std::static_pointer_cast<VeskoPeopleController>(people_.lock())) {
        if (auto* personView = people->View().Get()) follow = personView->gameObject();
    }
    live->Initialize(weak_from_this(), follow);
    // Appended before ShowNext, which reads only the list; when nothing is playing, the new bubble
    // can show at once.
    emotesSpawned_.push_back({std::move(view), type, std::move(styles)});
    if (!IsPlayingEmote()) ShowNext();
}

void PeopleEmoteSubController::ShowNext() {
    while (!emotesSpawned_.empty()) {
        const auto& next = emotesSpawned_.front();
        auto* view = next.view.Get();
        if (!view) {
            // A destroyed bubble never ends: skip it.
            emotesSpawned_.erase(emotesSpawned_.begin());
            continue;
        }
        // Marked as playing before it is shown, so a request made during the call waits in the
        // list.
        currentEmote_ = next.view;
        if (next.styles)
            view->ShowStyle(*next.styles);
        else
            view->Show(next.type);
        return;
    }
}

void PeopleEmoteSubController::OnViewHide(IEmoteView& view) {
    const auto found = std::find_if(emotesSpawned_.begin(), emotesSpawned_.end(),
                                    [&view](const EmoteSetup& setup) { return setup.view.Get() == &view; });
    if (found == emotesSpawned_.end()) return;
    // Copied because the erase invalidates the iterator, while Despawn still needs the view. With
    // A showing and B waiting, A's hide erases A, returns it to the service and then shows B.
    const auto done = found->view;
    emotesSpawned_.erase(found);
    currentEmote_.reset();
    if (emotesService) emotesService->Despawn(done);
    ShowNext();
}

}  // namespace salon::rules
