#include "salon/rules/people/PeopleEmoteSubController.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::rules {

PeopleEmoteSubController::PeopleEmoteSubController(VeskoPeopleController& people)
    : _people(people.weak_from_this()) {}

void PeopleEmoteSubController::Inject(platform::DiContainer& container) {
    if (auto service = container.TryResolve<IEmotesService>()) emotesService = std::move(service);
}

void PeopleEmoteSubController::Dispose() {
    auto spawned = std::move(_emotesSpawned);
    _emotesSpawned.clear();
    _currentEmote.reset();
    if (!emotesService) return;
    for (const auto& setup : spawned) emotesService->Despawn(setup.view);
}

void PeopleEmoteSubController::ShowEmote(eEmoteType type) { Queue(type, std::nullopt); }

void PeopleEmoteSubController::ShowStyle(const StyleEmoteSetup& setup) { Queue(eEmoteType::Style, setup); }

void PeopleEmoteSubController::Queue(eEmoteType type, std::optional<StyleEmoteSetup> styles) {
    if (!emotesService) return;
    auto view = emotesService->Spawn();
    auto* live = view.Get();
    if (!live) return;
    platform::Ref<platform::GameObject> follow;
    if (const auto people = std::static_pointer_cast<VeskoPeopleController>(_people.lock())) {
        if (auto* personView = people->View().Get()) follow = personView->gameObject();
    }
    live->Initialize(weak_from_this(), follow);
    _emotesSpawned.push_back({std::move(view), type, std::move(styles)});
    if (!IsPlayingEmote()) ShowNext();
}

void PeopleEmoteSubController::ShowNext() {
    while (!_emotesSpawned.empty()) {
        const auto& next = _emotesSpawned.front();
        auto* view = next.view.Get();
        if (!view) {
            // A destroyed bubble never ends: skip it.
            _emotesSpawned.erase(_emotesSpawned.begin());
            continue;
        }
        _currentEmote = next.view;
        if (next.styles)
            view->ShowStyle(*next.styles);
        else
            view->Show(next.type);
        return;
    }
}

void PeopleEmoteSubController::OnViewHide(IEmoteView& view) {
    const auto found = std::find_if(_emotesSpawned.begin(), _emotesSpawned.end(),
                                    [&view](const EmoteSetup& setup) { return setup.view.Get() == &view; });
    if (found == _emotesSpawned.end()) return;
    const auto done = found->view;
    _emotesSpawned.erase(found);
    _currentEmote.reset();
    if (emotesService) emotesService->Despawn(done);
    ShowNext();
}

}  // namespace salon::rules
