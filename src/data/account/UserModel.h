#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/json/JsonRecord.h"
#include "core/kernel/ITutorialState.h"
#include "core/mvc/IModel.h"
#include "data/account/SocialNetworkData.h"
#include "platform/reactive/ReactiveProperty.h"

namespace data::account {

// The player's account on the game server. One instance lives for the whole run; every reply that
// carries "player" is populated into it in place, so observers of its observable members keep working.
class UserModel : public core::mvc::IModel, public core::kernel::ITutorialState {
  public:
    int funnel = -1;
    std::string id_user;
    std::optional<std::string> clanId;
    std::optional<std::string> clanName;
    std::optional<std::map<std::string, std::string>> clanVisuals;
    int clanLeaveDate = 0;
    int clanExpelDate = 0;
    platform::StringReactiveProperty nick{std::string()};
    std::string device;
    std::string data;
    std::string last_attack_recieved;
    std::string shield_until;
    std::map<std::string, platform::IntReactiveProperty> resources;
    platform::IntReactiveProperty elo{0};
    std::map<std::string, SocialNetworkData> social_network_data;
    bool isfirstSessionOfDay = false;
    // Client-only state, never read from or written to JSON.
    bool isTutorialRunning = false;
    std::optional<std::string> currentTutorialId;
    int first_session = 0;
    std::string arena_rank = "notRanked";
    int data_save_time = 0;  // Unix seconds of the newest remote save the server knows; 0 = none
    std::optional<std::string> test_ab_current = std::string();
    std::optional<std::string> test_ab_current_variant = std::string();
    std::optional<std::string> test_ab_data_variant = std::string();
    std::optional<std::string> AttributionAdsetId;
    std::optional<std::string> IsRetargeting;
    std::optional<std::string> ServerAttributionId;
    std::optional<std::string> MediaSource;
    std::optional<std::string> Campaign;
    std::optional<std::string> AdSet;
    std::optional<std::string> AttributionChannel;
    std::optional<std::string> AttributionAdType;
    std::optional<std::string> AdvertisingId;

    // The model id is the server's user id; setting it does nothing.
    [[nodiscard]] std::string Id() const override { return id_user; }
    void SetId(std::string) override {}

    [[nodiscard]] const std::string& LastAttackRecieved() const { return last_attack_recieved; }
    [[nodiscard]] const std::string& ShieldUntil() const { return shield_until; }
    [[nodiscard]] bool IsTutorialRunning() const override { return isTutorialRunning; }
    [[nodiscard]] bool IsUserModelLinked() const { return !social_network_data.empty(); }
    // "test/variant" of the A/B assignment, or "default" while either part is empty.
    [[nodiscard]] std::string player_tag_1() const;

    // Merges amounts into the resources: existing entries take the new amount (notifying their
    // subscribers on a change), new ids are added, ids missing from `incoming` keep their amounts.
    void SetResources(const std::map<std::string, int>& incoming);

    template <class V>
    void Describe(V& v) {
        v("funnel", funnel);
        v("id_user", id_user);
        v("clanId", clanId);
        v("clanName", clanName);
        v("clanVisuals", clanVisuals);
        v("clanLeaveDate", clanLeaveDate);
        v("clanExpelDate", clanExpelDate);
        v("nick", nick);
        v("device", device);
        v("data", data);
        v("last_attack_recieved", last_attack_recieved);
        v("shield_until", shield_until);
        // An observable per entry: populating sets existing entries in place and never drops an id.
        v("resources", resources);
        v("elo", elo);
        v("social_network_data", social_network_data);
        v("isfirstSessionOfDay", isfirstSessionOfDay);
        v("first_session", first_session);
        v("arena_rank", arena_rank);
        v("data_save_time", data_save_time);
        v("test_ab_current", test_ab_current, core::json::SkipNull);
        v("test_ab_current_variant", test_ab_current_variant, core::json::SkipNull);
        v("test_ab_data_variant", test_ab_data_variant, core::json::SkipNull);
        v("af_adset_id", AttributionAdsetId, core::json::SkipNull);
        v("is_retargeting", IsRetargeting, core::json::SkipNull);
        v("appsflyer_id", ServerAttributionId, core::json::SkipNull);
        v("media_source", MediaSource, core::json::SkipNull);
        v("campaign", Campaign, core::json::SkipNull);
        v("af_adset", AdSet, core::json::SkipNull);
        v("af_channel", AttributionChannel, core::json::SkipNull);
        v("af_ad_type", AttributionAdType, core::json::SkipNull);
        v("advertising_id", AdvertisingId, core::json::SkipNull);
    }
};

}  // namespace data::account
