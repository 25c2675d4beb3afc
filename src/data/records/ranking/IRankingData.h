#pragma once

namespace data::records::ranking {

// The live ranking state a ranking reply populates in place ("rankingData"). The ranking feature binds
// its controller under this interface; nothing in the salon does.
class IRankingData {
  public:
    virtual ~IRankingData() = default;
};

}  // namespace data::records::ranking
