#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "framework_extras/gacha/IGachaRandom.h"

namespace framework_extras::gacha::testing {

// Answers the scripted draws in order and records each bound asked for; a draw past the script, or one
// outside its bound, fails the test.
class ScriptedRandom final : public IGachaRandom {
  public:
    ScriptedRandom(std::initializer_list<int32_t> draws) : draws_(draws) {}
    void Add(std::initializer_list<int32_t> draws) { draws_.insert(draws_.end(), draws); }

    int32_t Next(int32_t n) override {
        bounds.push_back(n);
        if (draws_.empty()) {
            ADD_FAILURE() << "unscripted draw below " << n;
            return 0;
        }
        const int32_t draw = draws_.front();
        draws_.pop_front();
        EXPECT_LT(draw, n) << "scripted draw out of its bound";
        return draw;
    }
    std::size_t Left() const { return draws_.size(); }

    std::vector<int32_t> bounds;

  private:
    std::deque<int32_t> draws_;
};

}  // namespace framework_extras::gacha::testing
