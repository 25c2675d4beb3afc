/*
 * Checks how a JSON document becomes kernel settings and how the resulting scene list is searched.
 * Parsing is forgiving: a bad member is reported and keeps its default while its neighbours are
 * still read. The list is a plain vector that may hold duplicate names and ids, so its order
 * decides which entry a lookup returns.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/kernel/KernelSettings.h"
#include "platform/log/LogCapture.h"

namespace core::kernel {
namespace {

using Json = nlohmann::ordered_json;

TEST(KernelSettingsTest, ReadsTheAuthoredMembers) {
    const auto s = KernelSettings::FromJson(Json::parse(R"({
        "scenes": [ {"sceneName": "Boot", "id": 0, "sceneControllerName": "BootController", "loadType": "SYNC"},
                    {"sceneName": "Side", "id": 3, "loadType": "ADDITIVE_ASYNC"} ],
        "initialSceneId": 3, "maxMinimizedDuration": 12.5, "maxInactivityDuration": 30,
        "_blockCallOnInvalidSession": false, "forcedLanguage": "ZH_TW" })"));
    ASSERT_EQ(s.scenes.size(), 2u);
    EXPECT_EQ(s.scenes[0]->sceneControllerName, "BootController");
    EXPECT_EQ(s.scenes[0]->loadType, SceneModel::LOAD_TYPE::SYNC);
    // One load type answers two independent questions: whether the scene is added beside others,
    // and whether it loads in the background.
    EXPECT_TRUE(s.scenes[1]->isAdditive());
    EXPECT_TRUE(s.scenes[1]->isAsync());
    EXPECT_EQ(s.initialSceneId, 3);
    EXPECT_FLOAT_EQ(s.maxMinimizedDuration, 12.5f);
    EXPECT_FLOAT_EQ(s.maxInactivityDuration, 30.0f);
    EXPECT_FALSE(s.BlockCallOnInvalidSession());
    EXPECT_EQ(s.forcedLanguage, KernelSettings::LANGUAGE_CODE::ZH_TW);
}

TEST(KernelSettingsTest, BadMembersKeepTheirDefaultsAndAreReported) {
    platform::LogCapture capture;
    const auto s = KernelSettings::FromJson(Json::parse(R"({
        "scenes": [ 7, {"sceneName": "A", "id": "one", "loadType": "FAST"} ],
        "initialSceneId": "zero", "maxInactivityDuration": true, "forcedLanguage": "XX" })"));
    ASSERT_EQ(s.scenes.size(), 1u) << "a non-object entry is skipped";
    EXPECT_EQ(s.scenes[0]->id, 0);
    EXPECT_EQ(s.scenes[0]->loadType, SceneModel::LOAD_TYPE::ASYNC);
    EXPECT_EQ(s.initialSceneId, 0);
    EXPECT_FLOAT_EQ(s.maxInactivityDuration, 60.0f);
    EXPECT_EQ(s.forcedLanguage, KernelSettings::LANGUAGE_CODE::DISABLED);
    // One error for each bad value: the entry 7, the id, the load type, the initial scene id, the
    // duration and the language.
    EXPECT_EQ(capture.Count(platform::LogType::Error), 6);
    // A document that isn't an object at all still gives a usable settings object with no scenes.
    EXPECT_TRUE(KernelSettings::FromJson(Json::array()).scenes.empty());
}

TEST(KernelSettingsTest, LookupsAnswerTheFirstMatch) {
    KernelSettings s;
    // Both keys repeat on purpose: "A" has ids 4 and 9, and id 7 belongs to "B" and "C".
    for (const auto& [name, id] :
         std::vector<std::pair<std::string, int>>{{"A", 4}, {"B", 7}, {"A", 9}, {"C", 7}}) {
        auto entry = std::make_shared<SceneModel>();
        entry->sceneName = name;
        entry->id = id;
        s.scenes.push_back(entry);
    }
    EXPECT_EQ(s.GetSceneById(7)->sceneName, "B");
    EXPECT_EQ(s.GetSceneByName("A")->id, 4);
    EXPECT_EQ(s.GetSceneByName("a"), nullptr) << "names compare exactly";
    EXPECT_EQ(s.GetSceneById(5), nullptr);
    EXPECT_EQ(s.GetSceneIndexById(7), 1);
    // Index 0 is also the right answer for id 4, so a caller can't tell a miss from the index
    // alone; GetSceneById returns null for one.
    EXPECT_EQ(s.GetSceneIndexById(5), 0) << "unknown ids answer the first entry's index";
    EXPECT_TRUE(s.autoStartTasks());
}

}  // namespace
}  // namespace core::kernel
