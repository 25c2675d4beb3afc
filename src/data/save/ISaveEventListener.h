#pragma once

#include <string>

namespace data::save {

// What the save controller and the remote transport report back to the save service.
class ISaveEventListener {
  public:
    virtual ~ISaveEventListener() = default;

    virtual void OnLocalSaveSuccess() = 0;
    virtual void OnLocalLoadSuccess(const std::string& dataLoaded) = 0;
    virtual void OnLocalSaveError(const std::string& error) = 0;
    virtual void OnLocalLoadError(const std::string& error) = 0;
    virtual void OnRemoteSaveSuccess() = 0;
    virtual void OnRemoteLoadSuccess(const std::string& dataLoaded) = 0;
    virtual void OnRemoteSaveError(const std::string& error) = 0;
    virtual void OnRemoteLoadError(const std::string& error) = 0;
    virtual void OnS3LoadSuccess(const std::string& dataLoaded) = 0;
    virtual void OnS3LoadError(const std::string& error) = 0;
};

}  // namespace data::save
