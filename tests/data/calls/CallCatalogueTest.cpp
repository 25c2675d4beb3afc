// The call classes of the account, game-data, purchase, progress and template-feature routes: what each
// request carries, and what each reply does beyond filling the call.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "data/ServerLayerRig.h"
#include "data/account/CallUserConvertResource.h"
#include "data/calls/CallCalculateVipGems.h"
#include "data/calls/CallChangeAvatar.h"
#include "data/calls/CallCheckLink.h"
#include "data/calls/CallEcho.h"
#include "data/calls/CallGameDataRefresh.h"
#include "data/calls/CallInApp.h"
#include "data/calls/CallInGame.h"
#include "data/calls/CallProgressSet.h"
#include "data/calls/CallPurchaseIncrementalSale.h"
#include "data/calls/CallPurchaseSale.h"
#include "data/calls/CallQuestsClaim.h"
#include "data/calls/CallRefreshIncrementalSales.h"
#include "data/calls/CallRefreshSales.h"
#include "data/calls/CallResolveAttribution.h"
#include "data/calls/CallSpinLaunch.h"
#include "data/calls/CallTestTid.h"
#include "data/calls/CallUpdateLink.h"
#include "data/calls/CallUpdateNick.h"
#include "data/calls/CallUserFillWarehouse.h"
#include "data/calls/CallUserLogin.h"
#include "data/calls/CallUserRegister.h"
#include "data/calls/CallUserUpdateToken.h"
#include "data/calls/CallVipGemsClaim.h"
#include "data/calls/friends/CallFriends.h"
#include "data/calls/friends/CallInvite.h"
#include "data/calls/templates/CallAddMessage.h"
#include "data/calls/templates/CallBoost.h"
#include "data/calls/templates/CallCancelLevelUp.h"
#include "data/calls/templates/CallCharacterEvolve.h"
#include "data/calls/templates/CallChestPrizes.h"
#include "data/calls/templates/CallCollect.h"
#include "data/calls/templates/CallCraftItem.h"
#include "data/calls/templates/CallCreate.h"
#include "data/calls/templates/CallCreateInstantly.h"
#include "data/calls/templates/CallCreateMainBuilding.h"
#include "data/calls/templates/CallFinishLevelUp.h"
#include "data/calls/templates/CallFinishLevelUpInstantly.h"
#include "data/calls/templates/CallGetHistory.h"
#include "data/calls/templates/CallImproveItem.h"
#include "data/calls/templates/CallInBoxClaim.h"
#include "data/calls/templates/CallInBoxDelete.h"
#include "data/calls/templates/CallInBoxRefresh.h"
#include "data/calls/templates/CallLevelUp.h"
#include "data/calls/templates/CallLevelUpInstantly.h"
#include "data/calls/templates/CallMove.h"
#include "data/calls/templates/CallProduce.h"
#include "data/calls/templates/CallQuestsRefresh.h"
#include "data/calls/templates/CallRefreshRanking.h"
#include "data/calls/templates/CallRemove.h"
#include "data/calls/templates/CallStartOpen.h"
#include "data/calls/templates/CallSwap.h"
#include "data/records/gacha/EventGachaCallSuccessful.h"
#include "data/records/sales/IncrementalSaleDynamicModel.h"
#include "data/save/CallLoadData.h"
#include "data/save/CallSaveData.h"
#include "platform/log/LogCapture.h"

namespace data::calls {
namespace {

using servertest::ServerLayerRig;
namespace t = templates;
namespace f = friends;

// The factories that feature installers bind, bound here so every call class with a factory can be made.
void BindFeatureFactories(platform::DiContainer& c) {
    c.Bind<t::CallCreate::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallCreateInstantly::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallCreateMainBuilding::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallLevelUp::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallLevelUpInstantly::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallCancelLevelUp::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallFinishLevelUp::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallFinishLevelUpInstantly::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallProduce::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallCollect::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallBoost::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallCharacterEvolve::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallCraftItem::Factory>().AsSingle().NonLazy();
    c.Bind<t::CallImproveItem::Factory>().AsSingle().NonLazy();
    c.Bind<f::CallInvite::Factory>().AsSingle().NonLazy();
    c.Bind<f::CallAccept::Factory>().AsSingle().NonLazy();
    c.Bind<f::CallCancel::Factory>().AsSingle().NonLazy();
    c.Bind<f::CallRefresh::Factory>().AsSingle().NonLazy();
    c.Bind<f::CallRemove::Factory>().AsSingle().NonLazy();
    c.Bind<f::CallSendGift::Factory>().AsSingle().NonLazy();
    c.Bind<CallCalculateVipGems::Factory>().AsSingle().NonLazy();
    c.Bind<CallVipGemsClaim::Factory>().AsSingle().NonLazy();
}

ServerLayerRig::Options WithFeatureFactories() {
    ServerLayerRig::Options options;
    options.bind = BindFeatureFactories;
    return options;
}

using Make = std::function<std::shared_ptr<server::CallBase>(ServerLayerRig&)>;

// A call from the factory with its setters applied.
template <class T>
Make Made(std::function<void(T&)> set = {}) {
    return [set](ServerLayerRig& rig) -> std::shared_ptr<server::CallBase> {
        auto call = rig.Factory()->Create<T>();
        if (call && set) set(*call);
        return call;
    };
}

// A call class without a factory, made and injected by hand.
template <class T>
Make Injected(std::function<void(T&)> set) {
    return [set](ServerLayerRig& rig) -> std::shared_ptr<server::CallBase> {
        auto call = std::make_shared<T>();
        rig.container->Inject(call);
        set(*call);
        return call;
    };
}

struct Row {
    const char* name;
    Make make;
    const char* route;
    // The request's own parameters in order, with "session" where it stands: the session is "early" when
    // read at creation and "late" when read at sending.
    const char* parameters;
};

// Every call class with fixed arguments for its setters.
std::vector<Row> CatalogueRows() {
    return {
        {"CallGameDataRefresh", Made<CallGameDataRefresh>([](auto& c) { c.SetIdUser("u1"); }),
         "GameData/Refresh", R"({"session":"early","id_user":"u1"})"},
        {"CallUserUpdateToken", Made<CallUserUpdateToken>([](auto& c) {
             c.SetLanguage("EN");
             c.SetToken("tok");
         }),
         "User/UpdateToken",
         R"({"id_user":"acc-1","session":"early","platform":"ANDROID","language":"EN","token":"tok"})"},
        {"CallCheckLink", Made<CallCheckLink>([](auto& c) { c.SetId("p1"); }), "User/CheckLink",
         R"({"session":"early","id":"p1"})"},
        {"CallUpdateLink", Made<CallUpdateLink>([](auto& c) {
             c.SetId("p1");
             c.SetIdUser("u1");
             c.SetSocialNetwork("GooglePlay");
             c.SetRealName("Ana");
             c.SetEmail("a@b");
             c.SetExtra("x");
             c.SetForceOverride(true);
         }),
         "User/UpdateLink",
         R"({"session":"early","id":"p1","idUser":"u1","socialNetwork":"GooglePlay","realName":"Ana","email":"a@b","extra":"x","forceOverride":true})"},
        {"CallResolveAttribution", Made<CallResolveAttribution>([](auto& c) {
             c.SetAppsflyerId("af");
             c.SetResolveTestAb(1);
         }),
         "User/ResolveAttribution", R"({"session":"early","appsflyer_id":"af","resolve_test_ab":1})"},
        {"CallCalculateVipGems", Made<CallCalculateVipGems>(), "/User/DroneKill", R"({"session":"early"})"},
        {"CallVipGemsClaim", Made<CallVipGemsClaim>(), "/User/DroneClaim", R"({"session":"early"})"},
        {"CallUpdateNick", Made<CallUpdateNick>([](auto& c) { c.SetNick("Neo"); }), "User/UpdateNick",
         R"({"session":"early","nick":"Neo"})"},
        {"CallChangeAvatar", Made<CallChangeAvatar>([](auto& c) { c.SetAvatar("a3"); }), "User/ChangeAvatar",
         R"({"session":"early","avatar":"a3"})"},
        {"CallUserConvertResource", Made<account::CallUserConvertResource>([](auto& c) {
             c.SetResource("gold");
             c.SetAmount(5);
         }),
         "User/ConvertResource", R"({"resource":"gold","amount":5,"session":"late"})"},
        {"CallUserFillWarehouse", Made<CallUserFillWarehouse>([](auto& c) {
             c.SetResource("gold");
             c.SetPercentage(0.5f);
         }),
         "User/FillWarehouse", R"({"resource":"gold","percentage":0.5,"session":"late"})"},
        {"CallEcho", Made<CallEcho>([](auto& c) { c.SetVoice("hi"); }), "echo", R"({"voice":"hi"})"},
        {"CallInApp", Made<CallInApp>([](auto& c) {
             c.SetInApp("gems");
             c.SetReceipt("r");
             c.SetIdfa("i");
             c.SetQuantity("1");
             c.SetQuantityStrign("one");
             c.SetCurrencyCode("EUR");
             c.SetPackName("pack");
             c.SetKey("k");
             c.SetPrice(1.5f);
         }),
         "Buy/InApp",
         R"({"session":"early","inApp":"gems","receipt":"r","idfa":"i","quantity":"1","quantityStrign":"one","currencyCode":"EUR","packName":"pack","key":"k","price":1.5})"},
        {"CallTestTid", Made<CallTestTid>([](auto& c) { c.SetTid("t9"); }), "Buy/Test",
         R"({"session":"early","tid":"t9"})"},
        {"CallInGame", Made<CallInGame>([](auto& c) { c.SetInGame("ig"); }), "Buy/InGame",
         R"({"inGame":"ig","session":"late"})"},
        {"CallPurchaseSale", Made<CallPurchaseSale>([](auto& c) {
             c.SetInApp("gems");
             c.SetSaleId("s1");
         }),
         "Sales/Purchase", R"({"session":"early","inApp":"gems","saleId":"s1"})"},
        {"CallRefreshSales", Made<CallRefreshSales>(), "Sales/Refresh", R"({"session":"early"})"},
        {"CallPurchaseIncrementalSale",
         Made<CallPurchaseIncrementalSale>([](auto& c) { c.SetIncrementalSaleId("is1"); }),
         "IncrementalSales/Purchase", R"({"session":"early","incrementalSaleId":"is1"})"},
        {"CallRefreshIncrementalSales", Made<CallRefreshIncrementalSales>(), "IncrementalSales/Refresh",
         R"({"session":"early"})"},
        {"CallSpinLaunch", Made<CallSpinLaunch>([](auto& c) {
             c.SetSpin("sp");
             c.SetVariant("v");
         }),
         "/Spin/Launch", R"({"session":"early","spin":"sp","variant":"v"})"},
        {"CallQuestsClaim", Made<CallQuestsClaim>([](auto& c) {
             c.SetQuestGroup("g");
             c.SetQuestId("q");
             c.SetVariant("v");
         }),
         "/Quests/Claim", R"({"session":"early","quest_group":"g","quest_id":"q","variant":"v"})"},
        {"CallProgressSet", Made<CallProgressSet>([](auto& c) {
             c.SetChapter("c1");
             c.SetCurrentLevel(4);
         }),
         "Progress/Set", R"({"chapter":"c1","current_level":4,"session":"late"})"},
        {"CallUserLogin", Made<CallUserLogin>([](auto& c) {
             c.SetLang("EN");
             c.SetCountry("ES");
             c.SetIDFA("ad");
             c.SetIDFV("dv");
         }),
         "User/Login", R"({"id_user":"stored-7","lang":"EN","country":"ES","IDFA":"ad","IDFV":"dv"})"},
        {"CallUserRegister", Made<CallUserRegister>([](auto& c) {
             c.SetLang("EN");
             c.SetCountry("ES");
             c.SetIDFA("ad");
             c.SetIDFV("dv");
             c.SetSocialNetworkId("p1");
             c.SetSocialNetwork("GooglePlay");
         }),
         "User/Register",
         R"({"device":"headless desktop","lang":"EN","country":"ES","IDFA":"ad","IDFV":"dv","socialNetworkId":"p1","socialNetwork":"GooglePlay"})"},
        // Template features.
        {"CallCreate", Made<t::CallCreate>([](auto& c) {
             c.SetStaticId("house");
             c.SetTime(7);
             c.SetId("b1");
         }),
         "BuildingService/Create", R"({"session":"early","templateId":"house","Time":"7","Id":"b1"})"},
        {"CallCreateInstantly", Made<t::CallCreateInstantly>([](auto& c) { c.SetStaticId("house"); }),
         "/BuildingService/CreateInstantly", R"({"session":"early","templateId":"house"})"},
        {"CallCreateMainBuilding", Made<t::CallCreateMainBuilding>([](auto& c) { c.SetId("b1"); }),
         "/BuildingService/CreateMainBuilding", R"({"session":"early","Id":"b1"})"},
        {"CallLevelUp", Made<t::CallLevelUp>(), "/BuildingService/LevelUp", R"({"session":"early"})"},
        {"CallLevelUpInstantly", Made<t::CallLevelUpInstantly>(), "/BuildingService/LevelUpInstantly",
         R"({"session":"early"})"},
        {"CallCancelLevelUp", Made<t::CallCancelLevelUp>(), "/BuildingService/CancelLevelUp",
         R"({"session":"early"})"},
        {"CallFinishLevelUp", Made<t::CallFinishLevelUp>(), "/BuildingService/FinishLevelUp",
         R"({"session":"early"})"},
        {"CallFinishLevelUpInstantly", Made<t::CallFinishLevelUpInstantly>(),
         "/BuildingService/FinishLevelUpInstantly", R"({"session":"early"})"},
        {"CallProduce", Made<t::CallProduce>(), "/BuildingService/Produce", R"({"session":"early"})"},
        {"CallCollect", Made<t::CallCollect>(), "/BuildingService/Collect", R"({"session":"early"})"},
        {"CallBoost", Made<t::CallBoost>(), "/BuildingService/Boost", R"({"session":"early"})"},
        {"CallCharacterEvolve", Made<t::CallCharacterEvolve>([](auto& c) {
             c.SetTime(3);
             c.SetId("ch1");
         }),
         "/CharacterService/EvolveCharacter", R"({"session":"early","time":"3","id":"ch1"})"},
        {"CallStartOpen", Made<t::CallStartOpen>([](auto& c) {
             c.SetTime(3);
             c.SetId("c1");
         }),
         "/ChestsService/StartOpen", R"({"session":"early","time":"3","id":"c1"})"},
        {"CallOpenInstantly", Made<t::CallOpenInstantly>(), "/ChestsService/OpenInstantly",
         R"({"session":"early"})"},
        {"CallFinishOpen", Made<t::CallFinishOpen>(), "/ChestsService/FinishOpen", R"({"session":"early"})"},
        {"CallFinishOpenFree", Made<t::CallFinishOpenFree>(), "/FreeChestsService/FinishOpen",
         R"({"session":"early"})"},
        {"CallFinishOpenInstantly", Made<t::CallFinishOpenInstantly>(), "/ChestsService/FinishOpenInstantly",
         R"({"session":"early"})"},
        {"CallFinishOpen with its chest", Made<t::CallFinishOpen>([](auto& c) {
             c.SetTime(4);
             c.SetId("c2");
         }),
         "/ChestsService/FinishOpen", R"({"session":"early","time":"4","id":"c2"})"},
        {"CallFinishOpenFree with its chest", Made<t::CallFinishOpenFree>([](auto& c) {
             c.SetId("c3");
             c.SetTime(5);
         }),
         "/FreeChestsService/FinishOpen", R"({"session":"early","id":"c3","time":"5"})"},
        {"CallMove", Injected<t::CallMove>([](auto& c) {
             c.SetSourceInventoryId("inv1");
             c.SetTime(2);
             c.SetSoruceSlotID("0");
             c.SetTargetInventoryId("inv2");
             c.SetTargetSlotId("3");
         }),
         "/InventoryService/Move",
         R"({"session":"early","dynamicInventoryId":"inv1","time":"2","sourceSlotId":"0","targetInventoryId":"inv2","targetSlotId":"3"})"},
        {"CallSwap", Injected<t::CallSwap>([](auto& c) {
             c.SetSourceSlotId("0");
             c.SetTargetSlotId("1");
         }),
         "/InventoryService/Swap", R"({"session":"early","sourceSlotId":"0","targetSlotId":"1"})"},
        {"CallRemove", Injected<t::CallRemove>([](auto& c) {
             c.SetQuantity(2);
             c.SetItemId("it1");
         }),
         "/InventoryService/Remove", R"({"session":"early","quantity":"2","dynamicItemId":"it1"})"},
        {"CallCraftItem", Made<t::CallCraftItem>([](auto& c) {
             c.SetTime(1);
             c.SetDynamicId("d1");
             c.SetStaticItemId("sword");
             c.SetQuantity(2);
             c.SetTargetInventory("inv1");
         }),
         "Item/Craft",
         R"({"session":"early","Time":"1","dynamic_id":"d1","item":"sword","quantity":2,"craft_inventory":"inv1"})"},
        {"CallImproveItem", Made<t::CallImproveItem>([](auto& c) {
             c.SetTime(1);
             c.SetDynamicItemId("it1");
         }),
         "/ItemService/ImproveItem", R"({"session":"early","Time":"1","Id":"it1"})"},
        {"CallInvite", Made<f::CallInvite>([](auto& c) { c.SetFullNick("bob#1"); }), "Friends/Invite",
         R"({"session":"early","nick":"bob#1"})"},
        {"CallAccept", Made<f::CallAccept>([](auto& c) {
             c.SetMessageId("m1");
             c.SetFullNick("bob#1");
         }),
         "Friends/Accept", R"({"session":"early","message_id":"m1","nick":"bob#1"})"},
        {"CallCancel", Made<f::CallCancel>([](auto& c) {
             c.SetMessageId("m1");
             c.SetFullNick("bob#1");
         }),
         "Friends/Cancel", R"({"session":"early","message_id":"m1","nick":"bob#1"})"},
        {"Friends.CallRefresh", Made<f::CallRefresh>(), "Friends/Refresh", R"({"session":"early"})"},
        {"Friends.CallRemove", Made<f::CallRemove>([](auto& c) {
             c.SetFriendsNicks({"a", "b"});
         }),
         "Friends/Delete",
         R"({"session":"early","nicks":{"$type":"std::vector<std::string>, std","$values":["a","b"]}})"},
        {"Friends.CallSendGift", Made<f::CallSendGift>([](auto& c) { c.SetFullNick("bob#1"); }),
         "Friends/SendGift", R"({"session":"early","nick":"bob#1"})"},
        {"CallAddMessage", Made<t::CallAddMessage>([](auto& c) {
             c.SetChannel("global");
             c.SetMessage("hello");
         }),
         "/ChatService/AddMessage", R"({"session":"early","channel":"global","message":"hello"})"},
        {"CallGetHistory", Made<t::CallGetHistory>([](auto& c) { c.SetChannel("global"); }),
         "/ChatService/GetHistory", R"({"session":"early","channel":"global"})"},
        {"CallInBoxRefresh", Made<t::CallInBoxRefresh>(), "/InBox/Refresh", R"({"session":"early"})"},
        {"CallInBoxClaim", Made<t::CallInBoxClaim>([](auto& c) { c.SetMessageId("m1"); }), "/InBox/Claim",
         R"({"session":"early","message_id":"m1"})"},
        {"CallInBoxDelete", Made<t::CallInBoxDelete>([](auto& c) { c.SetMessageId("m1"); }), "/InBox/Delete",
         R"({"session":"early","message_id":"m1"})"},
        {"CallQuestsRefresh", Made<t::CallQuestsRefresh>(), "/Quests/Refresh", R"({"session":"early"})"},
        {"CallRefreshRanking", Made<t::CallRefreshRanking>(), "/User/RefreshRanking",
         R"({"session":"early"})"},
    };
}

TEST(CallCatalogue, EachClassSendsItsRouteParametersInOrderAndSessionOfItsTiming) {
    const std::vector<Row> rows = CatalogueRows();
    ServerLayerRig rig(WithFeatureFactories());
    rig.User()->id_user = "acc-1";
    rig.preferences->SetString("lpid", "stored-7");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        rig.settings->set_session("early");
        const auto call = row.make(rig);
        ASSERT_NE(call, nullptr);
        rig.settings->set_session("late");
        call->Call(nullptr, nullptr);
        EXPECT_EQ(call->command(), row.route);

        auto sent = nlohmann::ordered_json::parse(rig.json->SerializeObject(call->callParameters).value());
        std::vector<std::string> envelope;
        for (auto it = sent.begin(); it != sent.end(); ++it) envelope.push_back(it.key());
        ASSERT_GE(envelope.size(), 4u);
        envelope.erase(envelope.begin(), envelope.end() - 4);
        EXPECT_EQ(envelope,
                  (std::vector<std::string>{"version", "protocol_version", "os", "time_zone_diff"}));
        for (const char* key : {"version", "protocol_version", "os", "time_zone_diff"}) sent.erase(key);
        EXPECT_EQ(sent.dump(), row.parameters);
    }
}

// What each class posts, to the byte: the address, and the signature of the request text, which pins
// that text (parameters, their order, their JSON kinds and the envelope). The save calls join the
// catalogue here.
TEST(CallCatalogue, EachClassPostsTheSameSignedForm) {
    struct Posted {
        const char* url;
        const char* signature;
    };
    const std::vector<Posted> expected = {
        {"http://game.test/index.php/GameData/Refresh", "3c3a7ee0638154714df3cd1c72934865"},
        {"http://game.test/index.php/User/UpdateToken", "75ca11e03802078eb41593e7026a99a6"},
        {"http://game.test/index.php/User/CheckLink", "b407a9a86b52555ab8b3fd367ba35875"},
        {"http://game.test/index.php/User/UpdateLink", "1076e034c9b02e59c9fc04099a80ed58"},
        {"http://game.test/index.php/User/ResolveAttribution", "a6cf28fb25288b18fecb9e0ec2a7ec16"},
        {"http://game.test/index.php/User/DroneKill", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/User/DroneClaim", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/User/UpdateNick", "c769caae90ebb95117a2dd3c6ef0e4dd"},
        {"http://game.test/index.php/User/ChangeAvatar", "f626b7bdb82d0652c687cffdd7ccab94"},
        {"http://game.test/index.php/User/ConvertResource", "fff281073dc54796000d6ab3c80cd543"},
        {"http://game.test/index.php/User/FillWarehouse", "98727aa9d873f0cb668a376ddc13d872"},
        {"http://game.test/index.php/echo", "f97f34916740234cc5c1ddef793dfe84"},
        {"http://game.test/index.php/Buy/InApp", "75b059fcbaff6bf951ff43dd840582f3"},
        {"http://game.test/index.php/Buy/Test", "86dd705c150870a3fa7e82da8ba91420"},
        {"http://game.test/index.php/Buy/InGame", "6bd9fd4b659e64f58d504f515f4dfca6"},
        {"http://game.test/index.php/Sales/Purchase", "32847b1078748dd60c1058e8e323391c"},
        {"http://game.test/index.php/Sales/Refresh", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/IncrementalSales/Purchase", "5117b56b5b03687db40846a8a54792b9"},
        {"http://game.test/index.php/IncrementalSales/Refresh", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/Spin/Launch", "cca1e1aa096550556a3ca99bd2b9de9d"},
        {"http://game.test/index.php/Quests/Claim", "9641e17ceeae2f408fbab7d5b9270e95"},
        {"http://game.test/index.php/Progress/Set", "e45a352a417692e06e89a434fc842b02"},
        {"http://game.test/index.php/User/Login", "060816e53a53563c1ccd4f04f00d638b"},
        {"http://game.test/index.php/User/Register", "ba6eb49d54e9a90a1be1f54e228c351b"},
        {"http://game.test/index.php/BuildingService/Create", "1c2f62bc5d462c9e28b6ced0336337d2"},
        {"http://game.test/index.php/BuildingService/CreateInstantly", "5d54a55b4412393336a04fcf8cbc5b68"},
        {"http://game.test/index.php/BuildingService/CreateMainBuilding", "957615c74227a1e05a92c382c06c3561"},
        {"http://game.test/index.php/BuildingService/LevelUp", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/BuildingService/LevelUpInstantly", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/BuildingService/CancelLevelUp", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/BuildingService/FinishLevelUp", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/BuildingService/FinishLevelUpInstantly",
         "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/BuildingService/Produce", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/BuildingService/Collect", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/BuildingService/Boost", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/CharacterService/EvolveCharacter", "7673bcf1907a6acfb5465c4e00b9fb60"},
        {"http://game.test/index.php/ChestsService/StartOpen", "14846167870e1dbe782557c4f4db0751"},
        {"http://game.test/index.php/ChestsService/OpenInstantly", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/ChestsService/FinishOpen", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/FreeChestsService/FinishOpen", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/ChestsService/FinishOpenInstantly", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/ChestsService/FinishOpen", "e062e030e6da76e5492cde1dbaef9aaf"},
        {"http://game.test/index.php/FreeChestsService/FinishOpen", "79e0b258c89bb5f78fceddc7c5693522"},
        {"http://game.test/index.php/InventoryService/Move", "31491709a9a4fe0e1de4bb2d2eb1a1e2"},
        {"http://game.test/index.php/InventoryService/Swap", "a786b3cc5902f9be7e2248efe0262448"},
        {"http://game.test/index.php/InventoryService/Remove", "c0a830e3dc0fd18cfc53654664a29ed3"},
        {"http://game.test/index.php/Item/Craft", "3200c618b8bd6a20667899028a10d20e"},
        {"http://game.test/index.php/ItemService/ImproveItem", "b241d12ac9f69290d5046f3e46126154"},
        {"http://game.test/index.php/Friends/Invite", "65b06c9fb58c88c153a3238f62d73ba8"},
        {"http://game.test/index.php/Friends/Accept", "6341030f964e02d8512a426003331f51"},
        {"http://game.test/index.php/Friends/Cancel", "6341030f964e02d8512a426003331f51"},
        {"http://game.test/index.php/Friends/Refresh", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/Friends/Delete", "b9a1ad3e314b715e3d4b3c23f513227e"},
        {"http://game.test/index.php/Friends/SendGift", "65b06c9fb58c88c153a3238f62d73ba8"},
        {"http://game.test/index.php/ChatService/AddMessage", "236f670a31c095b52dc9737994200c9c"},
        {"http://game.test/index.php/ChatService/GetHistory", "53dc68d370222e9e566366b94de077e2"},
        {"http://game.test/index.php/InBox/Refresh", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/InBox/Claim", "ee0d47f9f73760968e66581cfe931c8a"},
        {"http://game.test/index.php/InBox/Delete", "ee0d47f9f73760968e66581cfe931c8a"},
        {"http://game.test/index.php/Quests/Refresh", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/User/RefreshRanking", "230a2dc5d677a395e604552db490934b"},
        {"http://game.test/index.php/Save/SaveData", "26c579d6ee81e867a136e0ab377b62af"},
        {"http://game.test/index.php/Save/LoadData", "ca1cf6e6ab1a543c8096c50dfb570af2"},
    };

    std::vector<Row> rows = CatalogueRows();
    rows.push_back({"CallSaveData", Made<save::CallSaveData>([](auto& c) {
                        c.SetDataTime(1700000000);
                        c.SetDataName("slot");
                        c.SetBody("payload");
                    }),
                    "/Save/SaveData", ""});
    rows.push_back({"CallLoadData", Made<save::CallLoadData>([](auto& c) { c.SetDataName("slot"); }),
                    "/Save/LoadData", ""});
    ServerLayerRig::Options options = WithFeatureFactories();
    options.bind = [](platform::DiContainer& c) {
        BindFeatureFactories(c);
        c.Bind<save::CallSaveData::Factory>().AsSingle().NonLazy();
        c.Bind<save::CallLoadData::Factory>().AsSingle().NonLazy();
    };
    ServerLayerRig rig(options);
    rig.User()->id_user = "acc-1";
    rig.preferences->SetString("lpid", "stored-7");
    rig.Frame();  // the call engine starts
    std::string actual;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        rig.settings->set_session("early");
        const auto call = row.make(rig);
        ASSERT_NE(call, nullptr);
        rig.settings->set_session("late");
        rig.Reply(row.route, R"({"result":2,"errorCode":500})");
        bool done = false;
        call->Call(nullptr, [&](server::CallBase&) { done = true; });
        rig.FramesUntil([&] { return done; });
        ASSERT_TRUE(done);
        const platform::HttpRequest& request = rig.http->Sent().back();
        ASSERT_EQ(request.form.size(), 2u);
        EXPECT_EQ(request.form[0].first, "data");
        EXPECT_EQ(request.form[1].first, "data2");
        actual += std::string("        {\"") + request.url + "\", \"" + request.form[1].second + "\"},\n";
        if (i >= expected.size()) continue;
        EXPECT_EQ(request.url, expected[i].url);
        EXPECT_EQ(request.form[1].second, expected[i].signature) << request.form[0].second;
    }
    EXPECT_EQ(rows.size(), expected.size()) << actual;
}

TEST(CallCatalogue, InsertedParametersRefuseASecondValue) {
    ServerLayerRig rig(WithFeatureFactories());
    const auto call = rig.Factory()->Create<CallUserUpdateToken>();
    call->SetToken("first");
    EXPECT_THROW(call->SetToken("second"), std::logic_error);
    const auto nick = rig.Factory()->Create<CallUpdateNick>();
    nick->SetNick("a");
    EXPECT_THROW(nick->SetNick("b"), std::logic_error);
    const auto gift = rig.Factory()->Create<f::CallSendGift>();
    gift->SetFullNick("a");
    EXPECT_THROW(gift->SetFullNick("b"), std::logic_error);
    // Ordinary setters replace in place.
    const auto link = rig.Factory()->Create<CallCheckLink>();
    link->SetId("a");
    link->SetId("b");
    EXPECT_EQ(link->callParameters.size(), 2u);
}

// The friends calls share their setters; each route offers only the parameters its request names.
template <class T>
constexpr bool kTakesNick = requires(T& c) {
    c.SetFullNick("");
};
template <class T>
constexpr bool kTakesMessageId = requires(T& c) {
    c.SetMessageId("");
};
template <class T>
constexpr bool kTakesNicks = requires(T& c) {
    c.SetFriendsNicks({});
};
static_assert(kTakesNick<f::CallAccept> && kTakesMessageId<f::CallAccept> && !kTakesNicks<f::CallAccept>);
static_assert(kTakesNick<f::CallCancel> && kTakesMessageId<f::CallCancel> && !kTakesNicks<f::CallCancel>);
static_assert(!kTakesNick<f::CallRefresh> && !kTakesMessageId<f::CallRefresh> &&
              !kTakesNicks<f::CallRefresh>);
static_assert(!kTakesNick<f::CallRemove> && !kTakesMessageId<f::CallRemove> && kTakesNicks<f::CallRemove>);
static_assert(kTakesNick<f::CallSendGift> && !kTakesMessageId<f::CallSendGift> &&
              !kTakesNicks<f::CallSendGift>);

TEST(CallCatalogue, ClassesWithoutAnInstallerBindingCannotBeCreated) {
    ServerLayerRig rig;
    platform::LogCapture log;
    EXPECT_EQ(rig.Factory()->Create<t::CallCreate>(), nullptr);
    EXPECT_EQ(rig.Factory()->Create<t::CallMove>(), nullptr);
    EXPECT_EQ(rig.Factory()->Create<f::CallSendGift>(), nullptr);
    EXPECT_TRUE(
        log.Contains("CallFactory::Create doesn't contains definition for data::calls::templates::CallMove"));
}

// Replies.

class CallReplies : public ::testing::Test {
  public:
    CallReplies() {
        rig.Frame();  // the call engine starts
    }

    // Sends the call, answers its route with `reply` and runs frames until a callback ran.
    std::string Send(const std::shared_ptr<server::CallBase>& call, const std::string& route,
                     std::string reply) {
        rig.Reply(route, std::move(reply));
        std::string outcome;
        call->Call([&](server::CallBase&) { outcome = "ok"; }, [&](server::CallBase&) { outcome = "fail"; });
        rig.FramesUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    ServerLayerRig rig;
};

TEST_F(CallReplies, ReplyFillsTheLiveModelsInPlace) {
    const auto user = rig.User();
    user->nick.SetValue("old");
    user->resources["GEMS"] = 2;
    user->resources["GOLD"] = 7;
    int gemChanges = 0;
    const auto gemsSubscription = user->resources["GEMS"].Subscribe([&](const int&) { ++gemChanges; });
    rig.StaticData()->spins.Set("s0", std::make_shared<records::templates::GachaSpinStaticModel>());

    const auto call = rig.Factory()->Create<CallSpinLaunch>();
    ASSERT_EQ(
        Send(call, "/Spin/Launch",
             R"({"result":1,"player":{"resources":{"GEMS":5}},"dynamicData":{"quests":{"q1":{"id":"q1"}}},)"
             R"("gameData":{"spins":{"s1":{"id":"s1"}}},"prizes":[{"type":"GEMS","value":3}]})"),
        "ok");
    EXPECT_EQ(call->player.model, user);
    EXPECT_EQ(user->resources["GEMS"].Value(), 5);
    EXPECT_EQ(gemChanges, 1);
    EXPECT_EQ(user->resources["GOLD"].Value(), 7);
    EXPECT_EQ(user->nick.Value(), "old");
    EXPECT_EQ(rig.DynamicData()->GetQuestsCount(), 1);
    EXPECT_EQ(rig.StaticData()->GachaSpins().size(), 2u);  // s0 kept, s1 added
    ASSERT_EQ(call->prizes.size(), 1u);
    EXPECT_EQ(call->prizes[0].value, 3);
}

TEST_F(CallReplies, GachaSuccessPublishesThePrizesBeforeTheCallerHears) {
    std::vector<std::string> order;
    rig.subscriptions.push_back(rig.bus->SubscribeToGlobalBus<records::gacha::EventGachaCallSuccessful>(
        core::messaging::MessageHandler<records::gacha::EventGachaCallSuccessful>(
            [&](const records::gacha::EventGachaCallSuccessful& e) {
                order.push_back("event:" + std::to_string(e.prizes.size()));
            })));
    const std::vector<std::pair<std::shared_ptr<server::CallBase>, std::string>> calls = {
        {rig.Factory()->Create<CallSpinLaunch>(), "/Spin/Launch"},
        {rig.Factory()->Create<t::CallFinishOpen>(), "/ChestsService/FinishOpen"},
        {rig.Factory()->Create<t::CallOpenInstantly>(), "/ChestsService/OpenInstantly"},
        {rig.Factory()->Create<t::CallFinishOpenFree>(), "/FreeChestsService/FinishOpen"},
        {rig.Factory()->Create<t::CallFinishOpenInstantly>(), "/ChestsService/FinishOpenInstantly"},
    };
    for (const auto& [call, route] : calls) {
        order.clear();
        rig.Reply(route, R"({"result":1,"prizes":[{"type":"A"},{"type":"B"}]})");
        call->Call([&](server::CallBase&) { order.push_back("caller"); }, nullptr);
        rig.FramesUntil([&] { return order.size() >= 2; });
        EXPECT_EQ(order, (std::vector<std::string>{"event:2", "caller"})) << route;
    }
    // A failed spin publishes nothing.
    order.clear();
    EXPECT_EQ(
        Send(rig.Factory()->Create<CallSpinLaunch>(), "/Spin/Launch", R"({"result":2,"errorCode":500})"),
        "fail");
    EXPECT_TRUE(order.empty());
}

TEST_F(CallReplies, IncrementalSalesLeaveOnlyWhenTheReplySaysThereAreNone) {
    const auto dynamic = rig.DynamicData();
    struct Case {
        const char* name;
        std::function<std::shared_ptr<server::CallBase>()> make;
        const char* route;
        const char* reply;
        int salesLeft;
    };
    const std::vector<Case> cases = {
        {"refresh, sales remain", [&] { return rig.Factory()->Create<CallRefreshIncrementalSales>(); },
         "IncrementalSales/Refresh", R"({"result":1,"noIncrementalSales":false})", 2},
        {"purchase, none left", [&] { return rig.Factory()->Create<CallPurchaseIncrementalSale>(); },
         "IncrementalSales/Purchase", R"({"result":1,"noIncrementalSales":true})", 0},
        {"refresh, none left", [&] { return rig.Factory()->Create<CallRefreshIncrementalSales>(); },
         "IncrementalSales/Refresh", R"({"result":1,"noIncrementalSales":true})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dynamic->SetIncrementalSale("a", std::make_shared<records::sales::IncrementalSaleDynamicModel>());
        dynamic->SetIncrementalSale("b", std::make_shared<records::sales::IncrementalSaleDynamicModel>());
        EXPECT_EQ(Send(c.make(), c.route, c.reply), "ok");
        EXPECT_EQ(dynamic->GetIncrementalSalesCount(), c.salesLeft);
    }
}

// Which live models a class's reply fills: "player" (or "model") is the account record, "dynamicData" the
// player's state, "gameData" the static data; the reply below names them all, and only the class's own
// members may take it in.
TEST(CallCatalogue, EachClassFillsItsOwnLiveModels) {
    struct Row {
        const char* name;
        Make make;
        bool account;
        bool dynamicData;
        bool gameData;
    };
    const std::vector<Row> rows = {
        {"CallGameDataRefresh", Made<CallGameDataRefresh>(), false, false, true},
        {"CallCheckLink", Made<CallCheckLink>(), true, false, false},
        {"CallUpdateLink", Made<CallUpdateLink>(), true, false, false},
        {"CallResolveAttribution", Made<CallResolveAttribution>(), true, true, false},
        {"CallUpdateNick", Made<CallUpdateNick>(), true, false, false},
        {"CallChangeAvatar", Made<CallChangeAvatar>(), true, false, false},
        {"CallUserConvertResource", Made<account::CallUserConvertResource>(), true, false, false},
        {"CallUserFillWarehouse", Made<CallUserFillWarehouse>(), true, false, false},
        {"CallEcho", Made<CallEcho>(), false, false, false},
        {"CallInApp", Made<CallInApp>(), true, true, false},
        {"CallTestTid", Made<CallTestTid>(), false, false, false},
        {"CallInGame", Made<CallInGame>(), true, true, false},
        {"CallPurchaseSale", Made<CallPurchaseSale>(), true, true, false},
        {"CallRefreshSales", Made<CallRefreshSales>(), true, true, false},
        {"CallPurchaseIncrementalSale", Made<CallPurchaseIncrementalSale>(), true, true, false},
        {"CallRefreshIncrementalSales", Made<CallRefreshIncrementalSales>(), true, true, false},
        {"CallSpinLaunch", Made<CallSpinLaunch>(), true, true, true},
        {"CallQuestsClaim", Made<CallQuestsClaim>(), true, true, false},
        {"CallProgressSet", Made<CallProgressSet>(), false, true, false},
        {"CallUserLogin", Made<CallUserLogin>(), true, true, true},
        {"CallUserRegister", Made<CallUserRegister>(), true, true, true},
        {"CallCreate", Made<t::CallCreate>(), true, true, false},
        {"CallCollect", Made<t::CallCollect>(), true, true, false},
        {"CallCharacterEvolve", Made<t::CallCharacterEvolve>(), false, true, false},
        {"CallStartOpen", Made<t::CallStartOpen>(), true, true, true},
        {"CallFinishOpen", Made<t::CallFinishOpen>(), true, true, true},
        {"CallOpenInstantly", Made<t::CallOpenInstantly>(), true, true, true},
        {"CallFinishOpenFree", Made<t::CallFinishOpenFree>(), true, true, true},
        {"CallFinishOpenInstantly", Made<t::CallFinishOpenInstantly>(), true, true, true},
        {"CallMove", Injected<t::CallMove>([](auto&) {}), false, true, false},
        {"CallCraftItem", Made<t::CallCraftItem>(), true, true, false},
        {"CallImproveItem", Made<t::CallImproveItem>(), true, true, false},
        {"CallInvite", Made<f::CallInvite>(), false, false, false},
        {"CallAccept", Made<f::CallAccept>(), true, true, false},
        {"CallCancel", Made<f::CallCancel>(), true, true, false},
        {"Friends.CallRefresh", Made<f::CallRefresh>(), true, true, false},
        {"Friends.CallRemove", Made<f::CallRemove>(), true, true, false},
        {"Friends.CallSendGift", Made<f::CallSendGift>(), true, true, false},
        {"CallAddMessage", Made<t::CallAddMessage>(), false, false, false},
        {"CallInBoxClaim", Made<t::CallInBoxClaim>(), true, true, false},
        {"CallQuestsRefresh", Made<t::CallQuestsRefresh>(), true, true, false},
        {"CallRefreshRanking", Made<t::CallRefreshRanking>(), false, false, false},
    };
    ServerLayerRig rig(WithFeatureFactories());
    const auto user = rig.User();
    const auto dynamicData = rig.DynamicData();
    const auto gameData = rig.StaticData();
    int filled = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto call = row.make(rig);
        ASSERT_NE(call, nullptr);
        ++filled;
        const std::string quest = "q" + std::to_string(filled);
        const std::string reply = R"({"result":1,"player":{"funnel":)" + std::to_string(filled) +
                                  R"(},"model":{"funnel":)" + std::to_string(filled) +
                                  R"(},"dynamicData":{"quests":{")" + quest + R"(":{"id":")" + quest +
                                  R"("}}},"gameData":{"crcList":{")" + quest + R"(":"1"}}})";
        const int funnelBefore = user->funnel;
        const int questsBefore = dynamicData->GetQuestsCount();
        ASSERT_TRUE(call->PopulateReply(*rig.json, reply));
        EXPECT_EQ(user->funnel, row.account ? filled : funnelBefore);
        EXPECT_EQ(dynamicData->GetQuestsCount(), questsBefore + (row.dynamicData ? 1 : 0));
        EXPECT_EQ(gameData->GetCrc(quest), row.gameData ? "1" : "");
    }
}

}  // namespace
}  // namespace data::calls
