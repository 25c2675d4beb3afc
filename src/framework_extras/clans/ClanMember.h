/*
 * Holds one member's id, nick, elo and level behind overloaded accessors: without an argument a
 * name reads, with one it writes.
 */
#pragma once

#include <string>

#include "framework_extras/clans/IClanMember.h"

namespace framework_extras::clans {

// The clan member record; its JSON keys are "Id", "nick", "elo" and "level".
class ClanMember : public IClanMember {
  public:
    const std::string& nick() const override { return nick_; }
    void nick(std::string value) override { nick_ = std::move(value); }
    int elo() const override { return elo_; }
    void elo(int value) override { elo_ = value; }
    int level() const override { return level_; }
    void level(int value) override { level_ = value; }
    const std::string& Id() const override { return id_; }
    void Id(std::string value) override { id_ = std::move(value); }

    // Passes the fields themselves, not copies, so one listing can serve a visitor that writes
    // JSON and one that fills the member from it.
    template <class V>
    void Describe(V& v) {
        v("Id", id_);
        v("nick", nick_);
        v("elo", elo_);
        v("level", level_);
    }

  private:
    std::string id_;
    std::string nick_;
    int elo_ = 0;
    int level_ = 0;
};

}  // namespace framework_extras::clans
