#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/server/CoreServerSettings.h"
#include "data/server/ISecuritySigner.h"

namespace platform {
class DiContainer;
}

namespace data::server {

// Signs a request body with the key held (enciphered) by the server settings.
class CallSecuritySigner : public ISecuritySigner {
  public:
    CallSecuritySigner() = default;
    explicit CallSecuritySigner(std::shared_ptr<CoreServerSettings> serverSettings);

    // Container injection: takes the bound CoreServerSettings.
    void Inject(platform::DiContainer& container);

    [[nodiscard]] std::optional<std::string> Sign(std::string_view text) override;
    [[nodiscard]] bool Check(std::string_view text, std::string_view signature) override;
    [[nodiscard]] std::string Md5(std::string_view text) override;

  private:
    std::shared_ptr<CoreServerSettings> serverSettings;
};

}  // namespace data::server
