#pragma once

#include <functional>
#include <string>

namespace data::save {

// The remote side of the save: the game server's copy and the bucket copy the server publishes. Every
// callback runs later, on the main thread.
class ISaveRemoteService {
  public:
    using OnSuccess = std::function<void()>;
    using OnLoaded = std::function<void(const std::string& dataLoaded)>;
    using OnError = std::function<void(const std::string& error)>;

    virtual ~ISaveRemoteService() = default;
    virtual void Save(const std::string& dataName, const std::string& contentToSave,
                      OnSuccess onSaveSuccessFull, OnError onSaveError) = 0;
    virtual void LoadServerCall(const std::string& dataName, OnLoaded onLoadSuccessFull,
                                OnError onLoadError) = 0;
    virtual void LoadWebRequest(const std::string& dataName, OnLoaded onLoadSuccess, OnError onLoadError) = 0;
};

}  // namespace data::save
