#pragma once

#include <string_view>

namespace salon::game::tutorials {

// The gameplay events a running tutorial's machine receives; "{0}" and "{1}" are filled in by the sender.
struct TutorialFsmEvents {
    static constexpr std::string_view MENU_OPEN_FORMAT = "UI/OPEN/{0}";
    static constexpr std::string_view MENU_CLOSED_FORMAT = "UI/CLOSE/{0}";
    static constexpr std::string_view ZONE_LEVEL_UP_FORMAT = "ZONE/{0}/{1}";
    static constexpr std::string_view UPGRADE_LEVEL_UP_FORMAT = "UPGRADE/{0}/{1}";
    static constexpr std::string_view STORY_STARTED = "STORY/STARTED/";
    static constexpr std::string_view STORY_FINISHED = "STORY/FINISHED/";
    static constexpr std::string_view STORY_UNLOCKED = "STORY/UNLOCKED/";
    static constexpr std::string_view STAMINA_ACTIVATED = "STAMINA/ACTIVATED";
    static constexpr std::string_view SPOT_SELECTED = "SPOT/SELECTED";
    static constexpr std::string_view STYLE_SELECTED = "STYLE/SELECTED";
    static constexpr std::string_view STYLE_LEVELUP = "STYLE/LEVEL/";
    static constexpr std::string_view STORY_WIDGET_IN = "STORYWIDGET/IN";
    static constexpr std::string_view STORY_WIDGET_OUT = "STORYWIDGET/OUT";
    static constexpr std::string_view CLIENT_ATTENDED = "CLIENT_ATTENDED";
    static constexpr std::string_view CLIENT_HAIR_CUTTED = "CLIENT_HAIR_CUTTED";
    static constexpr std::string_view GACHAS_SHOP_FOCUS = "UI/SHOP/FOCUS/{0}";
    static constexpr std::string_view STAFF_SELECTED = "STAFF_SELECTED";
    static constexpr std::string_view ADD_INVESTMENT = "ADD_INVESTMENT";
    static constexpr std::string_view LAUNCH_MARKETING_CAMPAIGN = "LAUNCH_MARKETING_CAMPAIGN";
    static constexpr std::string_view STYLE_BEARDS_SELECTED = "STYLE/BEARDS/SELECTED";
};

}  // namespace salon::game::tutorials
