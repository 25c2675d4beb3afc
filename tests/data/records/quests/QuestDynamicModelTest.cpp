/*
 * Checks when a QuestDynamicModel announces its completion on the message bus. Each test gives the
 * model a recording bus through InitSubscriptions, then changes the flags directly or by
 * populating from JSON, and compares the recorded quest ids. Before InitSubscriptions a completed
 * flag reaches no bus; the call itself then publishes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystem.h"
#include "core/messaging/EventQuestCompleted.h"
#include "core/messaging/IMessageBus.h"
#include "data/JsonServiceFixture.h"
#include "data/records/quests/QuestDynamicModel.h"

namespace data::records::quests {
namespace {

// Keeps the ids of the quest-completed events published on it.
class RecordingBus : public core::messaging::IMessageBus {
  public:
    // The models here just publish, so handing back an empty subscription and keeping no handler
    // is enough.
    platform::Subscription SubscribeHandler(std::type_index, const core::messaging::ErasedHandler&) override {
        return {};
    }
    void UnSubscribeHandler(std::type_index, const core::messaging::ErasedHandler&) override {}
    void NotifyHandlers(std::type_index type, const core::messaging::IMessageBusEvent& data) override {
        // The type index must be checked before the cast: static_cast does no check of its own,
        // and an event of another type would be read as the wrong class.
        if (type == typeid(core::messaging::EventQuestCompleted)) {
            published.push_back(
                static_cast<const core::messaging::EventQuestCompleted&>(data).idQuestCompleted_);
        }
    }
    void Dispose() override {}

    std::vector<std::string> published;
};

class QuestDynamicModelTest : public ::testing::Test {
  public:
    // Declaration order matters, because members are initialized in that order: bus and published
    // both refer to the object created here. The fixture is built anew for each test, so the
    // recorded ids start empty.
    std::shared_ptr<RecordingBus> recording = std::make_shared<RecordingBus>();
    std::shared_ptr<core::messaging::IMessageBus> bus = recording;
    std::vector<std::string>& published = recording->published;
};

TEST_F(QuestDynamicModelTest, CompletionPublishesOnEachChangeToTrueOnceSubscribed) {
    QuestDynamicModel quest;
    quest.id = "q1";
    quest.is_completed.SetValue(true);
    quest.InitSubscriptions(bus);
    EXPECT_EQ(published, std::vector<std::string>{"q1"});  // already complete: at once

    // Setting the same value is no change, so the list stays at one entry.
    quest.is_completed.SetValue(true);
    quest.InitSubscriptions(bus);  // a second call does nothing
    EXPECT_EQ(published.size(), 1u);

    // Going back to false publishes nothing but arms the next change to true. The id is changed in
    // between to show that it is read when publishing, not when subscribing.
    quest.is_completed.SetValue(false);
    quest.id = "q1b";
    quest.is_completed.SetValue(true);
    EXPECT_EQ(published, (std::vector<std::string>{"q1", "q1b"}));
}

TEST_F(QuestDynamicModelTest, PopulatingTheFlagsNotifiesAndTheyRoundTrip) {
    const auto json = datatest::MakeJsonSystem();
    QuestDynamicModel quest;
    quest.id = "q2";
    quest.InitSubscriptions(bus);
    std::vector<bool> claimed;
    const auto claimedSubscription = quest.SubscribeToClaimed([&](bool value) { claimed.push_back(value); });
    EXPECT_EQ(claimed, std::vector<bool>{false});  // hears the current value at once

    // Reading JSON into the live model goes through the same notifications as SetValue, so the bus
    // and the claimed subscriber both react.
    ASSERT_TRUE(json->PopulateObject(R"({"is_completed":true,"is_claimed":true})", quest));
    EXPECT_EQ(published, std::vector<std::string>{"q2"});
    EXPECT_EQ(claimed, (std::vector<bool>{false, true}));

    const auto written = json->SerializeObject(quest);
    ASSERT_TRUE(written.has_value());
    const auto back = json->DeserializeObject<QuestDynamicModel>(*written);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->is_completed.Value());
    EXPECT_TRUE(back->is_claimed.Value());
}

TEST_F(QuestDynamicModelTest, ACopyStartsWithoutSubscriptions) {
    QuestDynamicModel quest;
    quest.id = "q3";
    quest.InitSubscriptions(bus);
    // The original is already subscribed when it is copied. If the copy took over that state, its
    // own InitSubscriptions could be skipped as a repeat; one recorded "q3" shows that it
    // subscribed afresh.
    QuestDynamicModel copy(quest);
    copy.InitSubscriptions(bus);
    copy.is_completed.SetValue(true);
    EXPECT_EQ(published, std::vector<std::string>{"q3"});  // only the copy's own subscription
    EXPECT_FALSE(quest.is_completed.Value());
}

}  // namespace
}  // namespace data::records::quests
