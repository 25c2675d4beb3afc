/*
 * Rebuilds the quest list each time the menu is about to show: PreShow calls Refresh, which
 * empties the list through Despawn and then shows either a single line of text or one pooled
 * widget per active quest. Inject wraps the quest system and the static data in three functions,
 * and Refresh reads quests only through them. InitializeInternal creates the pool, so it must run
 * before Refresh can spawn anything. The close event empties the list again.
 */
#include "salon/ui/menus/quests/QuestMenu.h"

#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/game/quests/VeskoQuestStaticModel.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::ui::menus::quests {

QuestMenu::QuestMenu(const QuestMenu& other)
    : Cloneable(other),
      authoredCloseButton(other.authoredCloseButton),
      container(other.container),
      questWidget(other.questWidget),
      noQuestWidget(other.noQuestWidget),
      noQuestLabel(other.noQuestLabel) {}

void QuestMenu::Inject(platform::DiContainer& di) {
    VeskoMenu::Inject(di);
    const auto system = di.TryResolve<game::VeskoQuestSystem>();
    const auto data = di.TryResolve<game::VeskoGameStaticModel>();
    if (!system) platform::Log::Error("#UI# Quest menu has no quest system; it shows no quest");
    Quests quests;
    // These functions share ownership of the system and the data, so both live at least as long as
    // quests_ holds them. Without a system the first answers false and the second an empty map,
    // which leads Refresh to the NO_MORE_QUESTS line.
    quests.needUnlockStories = [system] { return system && system->NeedUnlockStories(); };
    quests.activeQuests = [system] {
        return system ? system->ActiveQuests() : game::VeskoQuestSystem::ActiveMap{};
    };
    quests.definition =
        [data](const std::string& templateId) -> std::shared_ptr<const game::VeskoQuestStaticModel> {
        const auto record = data ? data->GetQuest(templateId) : nullptr;
        // A record of another type casts to null, so Refresh handles it like an id with no record.
        return std::dynamic_pointer_cast<const game::VeskoQuestStaticModel>(record);
    };
    InjectQuests(std::move(quests), di.TryResolve<platform::Localization>(), di.handle());
}

void QuestMenu::InjectQuests(Quests quests, std::shared_ptr<const platform::Localization> localization,
                             platform::ContainerHandle injector) {
    quests_ = std::move(quests);
    localization_ = std::move(localization);
    injector_ = std::move(injector);
}

void QuestMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (authoredCloseButton) closeButton = authoredCloseButton;
    // References into an earlier pool are dropped before that pool is replaced.
    widgets_.clear();
    pool_ = std::make_unique<core::pools::InternalPool<QuestWidget>>(questWidget, container, kInitialPoolSize,
                                                                     injector_);
}

void QuestMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    // The close button, the background and the back key all raise the close event.
    closeClick_ =
        onCloseButtonClicked.AddListener([self = platform::RefTo<QuestMenu>(*this)](core::ui::Menu&) {
            if (const auto menu = self.Get()) menu->Despawn();
        });
}

void QuestMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    closeClick_.Unsubscribe();
}

void QuestMenu::PreShow() {
    VeskoMenu::PreShow();
    Refresh();
}

void QuestMenu::Despawn() {
    for (const auto& widget : widgets_) {
        // Undoes the Initialize call made in Refresh, which includes the widget's claim
        // subscription, before the widget returns to the pool for reuse.
        if (const auto live = widget.Get()) live->Dispose();
        if (pool_) pool_->Despawn(widget);
    }
    widgets_.clear();
}

void QuestMenu::ShowNoQuest(const char* key) {
    if (const auto object = noQuestWidget.Get()) object->SetActive(true);
    // Without localization the label shows the key itself.
    if (const auto label = noQuestLabel.Get())
        label->text = localization_ ? localization_->Get(key, "UI") : key;
}

void QuestMenu::Refresh() {
    // Comes before the early returns, so the no-quest line does not appear beside widgets of an
    // earlier list.
    Despawn();
    if (quests_.needUnlockStories && quests_.needUnlockStories()) {
        ShowNoQuest(UNLOCK_QUESTS);
        return;
    }
    const auto active = quests_.activeQuests ? quests_.activeQuests() : game::VeskoQuestSystem::ActiveMap{};
    if (active.empty()) {
        ShowNoQuest(NO_MORE_QUESTS);
        return;
    }
    if (const auto object = noQuestWidget.Get()) object->SetActive(false);
    for (const auto& [id, controller] : active) {
        const auto model = controller ? controller->GetDynamicModel() : nullptr;
        const std::string templateId = model ? model->template_id.value_or("") : std::string();
        auto definition = quests_.definition ? quests_.definition(templateId) : nullptr;
        // A missing definition is only logged: the widget is still spawned, and SetData accepts
        // null and leaves the description empty.
        if (!definition)
            platform::Log::Warning("#UI# Quest " + id + " has no definition \"" + templateId + "\"");
        const auto widget = pool_ ? pool_->Spawn() : platform::Ref<QuestWidget>();
        const auto live = widget.Get();
        // With no pool or no live widget just this quest is skipped, and the loop goes on to the
        // next.
        if (!live) continue;
        live->Initialize();
        live->SetData(std::move(definition), controller);
        widgets_.push_back(widget);
    }
}

}  // namespace salon::ui::menus::quests
