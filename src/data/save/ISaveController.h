#pragma once

#include <string>

namespace data::save {

// The work behind a save or a load; results come back through the save service's ISaveEventListener.
class ISaveController {
  public:
    virtual ~ISaveController() = default;
    virtual void Save(const std::string& content, const std::string& filePath, const std::string& dataName,
                      bool forceRemoteSave) = 0;
    virtual void LoadLocal(const std::string& filePath) = 0;
    virtual void LoadRemote(const std::string& dataName) = 0;
    virtual void LoadS3(const std::string& dataName) = 0;
};

}  // namespace data::save
