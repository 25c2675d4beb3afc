#pragma once

#include <string>

namespace framework_extras::clans {

// One member of a clan, as the clan feature hands it out.
class IClanMember {
  public:
    virtual ~IClanMember() = default;
    virtual const std::string& nick() const = 0;
    virtual void nick(std::string value) = 0;
    virtual int elo() const = 0;
    virtual void elo(int value) = 0;
    virtual int level() const = 0;
    virtual void level(int value) = 0;
    virtual const std::string& Id() const = 0;
    virtual void Id(std::string value) = 0;
};

}  // namespace framework_extras::clans
