/*
 * Checks three small pieces that tie currencies to the rest of the game: whether the manager packs
 * are offered, what is refreshed when an amount changes, and how the save records are held.
 * `Hired` answers from a set the test overwrites. The fakes for stories and styles write to the
 * same log as the listener's callbacks, so one comparison covers both which refreshes ran and in
 * what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/gamedata/TemplateGameStaticModel.h"
#include "modules/managers/Primary/IManagerService.h"
#include "salon/game/economy/CurrencyEventsListener.h"
#include "salon/game/economy/MoneyPersistenceService.h"
#include "salon/game/economy/ReputationPersistenceService.h"
#include "salon/game/economy/ShopItemAvailabilityService.h"
#include "salon/rules/shop/VeskoInAppStaticModel.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/styles/IStylesSystem.h"

namespace salon::game::economy {
namespace {

// HireManager and HasManager work on the set; the bonus and count queries answer 0 whoever is
// hired, so a change in availability can come only through HasManager.
struct Hired : modules::managers::Primary::IManagerService {
    void Initialize() override {}
    void InitializeScene(modules::managers::Secondary::IManagersView&) override {}
    void Dispose() override {}
    void Load(const modules::managers::ManagerServicePersistentModel&) override {}
    [[nodiscard]] modules::managers::ManagerServicePersistentModel Save() const override { return {}; }
    void HireManager(const std::string& id) override { hired.insert(id); }
    [[nodiscard]] float GetUnlockedManagerBonusByType(const std::string&) const override { return 0; }
    [[nodiscard]] int GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
    [[nodiscard]] float GetManagerMaxBonusByType(const std::string&) const override { return 0; }
    [[nodiscard]] bool HasManager(const std::string& id) const override { return hired.contains(id); }
    std::set<std::string> hired;
};

using Heard = std::vector<std::string>;

struct FakeStories : rules::IStorySystem {
    [[nodiscard]] StoryList Stories() const override { return {}; }
    [[nodiscard]] int LoveInterest() const override { return 0; }
    void Initialize() override {}
    void Dispose() override {}
    // Writes through the pointer without a check, so `heard` must be set before the listener is
    // used.
    void RefreshUnlockedStories() override { heard->push_back("stories"); }
    [[nodiscard]] std::shared_ptr<rules::StoryController> Find(const std::string&) const override {
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<rules::StoryController> FindFirst(const Predicate&) const override {
        return nullptr;
    }
    [[nodiscard]] StoryList FindAll(const Predicate&) const override { return {}; }
    [[nodiscard]] StoryList GetStoriesForEmployee(const std::string&) const override { return {}; }
    void SetLoveInterest(int) override {}
    Heard* heard = nullptr;
};

struct FakeStyles : rules::IStylesSystem {
    [[nodiscard]] const StyleMap& Styles() const override { return styles; }
    void Initialize() override {}
    void Dispose() override {}
    [[nodiscard]] std::shared_ptr<rules::StyleController> Find(rules::eStyleType,
                                                               const std::string&) const override {
        return nullptr;
    }
    [[nodiscard]] StyleList Find(rules::eStyleType, const Filter&) const override { return {}; }
    void TrySendNewStyleAvailableEvent() override { heard->push_back("new style"); }
    void SetStyleChecked(const rules::StyleController&, bool) override {}
    [[nodiscard]] bool IsStyleChecked(const rules::StyleController&) const override { return false; }
    StyleMap styles;
    Heard* heard = nullptr;
};

TEST(ShopItemAvailabilityServiceTest, APackNeedsEnoughManagersLeftToHire) {
    auto staticData = std::make_shared<data::gamedata::TemplateGameStaticModel>();
    auto managers = std::make_shared<Hired>();
    ShopItemAvailabilityService shop(staticData, managers);
    // Stores a fresh record under the id. Calling it again with the same id gives the pack a new
    // list of managers, which the shop sees although it was built earlier, because it was given
    // the same static data.
    auto pack = [&](const std::string& id, std::vector<std::string> ids) {
        auto record = std::make_shared<rules::VeskoInAppStaticModel>();
        record->id = id;
        record->managers = std::move(ids);
        staticData->SetInApp(id, record);
    };

    EXPECT_TRUE(shop.IsAvailable("gems_small"));  // no minimum: always offered, even unknown
    EXPECT_FALSE(shop.ArePacksAvailables());      // a pack with a minimum but no record
    pack("advanced_pack", {});
    // An empty list of managers counts as available, so the false above came from the lack of a
    // record and not from having nobody to hire.
    EXPECT_TRUE(shop.ArePacksAvailables());

    pack("advanced_pack", {"m1", "m2", "m3", "m4", "m5"});
    const struct {
        std::set<std::string> hired;
        bool available;
    } rows[] = {
        {{}, true},
        {{"m1", "m2"}, true},         // three left
        {{"m1", "m2", "m3"}, false},  // two left, fewer than 3
        {{"m1", "m2", "m3", "m4", "m5"}, false},
    };
    for (const auto& row : rows) {
        // The set is replaced for each row, so rows don't build on each other.
        managers->hired = row.hired;
        EXPECT_EQ(shop.ArePacksAvailables(), row.available) << row.hired.size() << " hired";
    }

    pack("advanced_pack", {"solo"});  // one manager: offered while not hired, whatever the minimum
    managers->hired = {};
    EXPECT_TRUE(shop.ArePacksAvailables());
    managers->hired = {"solo"};
    EXPECT_FALSE(shop.ArePacksAvailables());
}

TEST(CurrencyEventsListenerTest, ReputationGainsAlsoRefreshStoriesAndStyles) {
    Heard heard;
    auto stories = std::make_shared<FakeStories>();
    stories->heard = &heard;
    auto styles = std::make_shared<FakeStyles>();
    styles->heard = &heard;
    // Makes a callback that logs its own name. The text is copied into it because `what` ends with
    // this call, while `heard` is shared by reference and must outlive the listener's calls.
    auto note = [&](std::string what) { return [&heard, what] { heard.push_back(what); }; };
    CurrencyEventsListener listener({stories, styles, note("header"), note("screens"), note("widget")});
    listener.OnAmountAdded(5, 10, "Money", "Client");
    // The whole log is compared, so an extra refresh or another order fails too. Money leaves
    // stories and styles alone.
    EXPECT_EQ(heard, (Heard{"header", "screens", "widget"}));
    heard.clear();
    listener.OnAmountAdded(5, 10, "Reputation", "Client");
    // The two extra refreshes come between the header and the screens.
    EXPECT_EQ(heard, (Heard{"header", "stories", "new style", "screens", "widget"}));
    heard.clear();
    listener.OnAmountSpent(5, 5, "Reputation", "Client");
    // Spending refreshes neither the widget nor, even for Reputation, the stories and styles.
    EXPECT_EQ(heard, (Heard{"header", "screens"}));
}

TEST(CurrencyPersistenceTest, EachPortHoldsOneRecordFromConstruction) {
    MoneyPersistenceService money;
    ReputationPersistenceService reputation;
    // Nothing has been saved at this point, so the record must exist from construction; callers
    // can use Load without saving first.
    ASSERT_NE(money.Load(), nullptr);
    EXPECT_EQ(reputation.Load()->currencyType, "Reputation");
    auto loaded = std::make_shared<modules::currency::CurrencySaveModel>();
    loaded->amount = 250;
    money.Save(loaded);
    // Compares pointers, not amounts: Save keeps the object it is given, so a later change to
    // `loaded` also shows through Load.
    EXPECT_EQ(money.Load(), loaded);
}

}  // namespace
}  // namespace salon::game::economy
