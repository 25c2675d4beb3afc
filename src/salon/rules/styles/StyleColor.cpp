/*
 * Draws a colour by casting a random number to the enum, which relies on gap-free values from 0.
 */
#include "salon/rules/styles/StyleColor.h"

#include "platform/values/Random.h"

namespace salon::rules {

eStyleColorType GetRandomColor(platform::Random& random) {
    return static_cast<eStyleColorType>(random.Range(0, kStyleColorCount));
}

}  // namespace salon::rules
