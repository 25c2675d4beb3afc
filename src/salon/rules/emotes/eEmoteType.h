/*
 * Numbers the emotes and pairs each with a text name, from which EmoteView also builds its sprite
 * names.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

// Style marks a style bubble.
enum class eEmoteType {
    // Explicit values keep the other numbers unchanged when an emote is inserted.
    Angry = 0,
    Coffee = 1,
    Exclamation = 2,
    Happy = 3,
    Heart = 4,
    Hello = 5,
    Idea = 6,
    Sad = 7,
    ThumbsDown = 8,
    ThumbsUp = 9,
    Time = 10,
    Style = 11,
};
// The argument only selects this overload by its type; its value is ignored. A new emote needs a
// row here as well, and its text must match the sprite: Coffee leads to "icon_emote_coffee".
constexpr auto JsonEnumNames(eEmoteType) {
    using E = eEmoteType;
    return std::to_array<std::pair<E, std::string_view>>({{E::Angry, "Angry"},
                                                          {E::Coffee, "Coffee"},
                                                          {E::Exclamation, "Exclamation"},
                                                          {E::Happy, "Happy"},
                                                          {E::Heart, "Heart"},
                                                          {E::Hello, "Hello"},
                                                          {E::Idea, "Idea"},
                                                          {E::Sad, "Sad"},
                                                          {E::ThumbsDown, "ThumbsDown"},
                                                          {E::ThumbsUp, "ThumbsUp"},
                                                          {E::Time, "Time"},
                                                          {E::Style, "Style"}});
}

}  // namespace salon::rules
