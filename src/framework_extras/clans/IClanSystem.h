#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework_extras/clans/EClanOperationError.h"
#include "framework_extras/clans/IClan.h"

namespace framework_extras::clans {

// The client of the server's clans. Each operation that talks to the server answers its callback once
// (any callback may be empty): at once when it refuses locally or answers from its cache, else when the
// reply arrives. The result is false on a local refusal.
class IClanSystem {
  public:
    using Visuals = std::map<std::string, std::string>;
    using OnClan = std::function<void(std::shared_ptr<IClan>, EClanOperationError)>;
    using OnClans = std::function<void(std::vector<std::shared_ptr<IClan>>, EClanOperationError)>;
    using OnResult = std::function<void(EClanOperationError)>;

    virtual ~IClanSystem() = default;

    // A description or visuals of none are sent as null.
    virtual bool Create(const std::string& name, std::optional<std::string> description,
                        std::optional<Visuals> visuals, OnClan onServerReply) = 0;
    virtual bool Find(const std::string& fuzzyName, OnClans onServerReply) = 0;
    virtual bool FindSuggestions(OnClans onServerReply) = 0;
    virtual bool GetClan(const std::string& clanId, OnClan onServerReply) = 0;
    virtual bool Join(const std::string& clanId, OnClan onServerReply) = 0;
    virtual bool Leave(const std::string& clanId, OnResult onServerReply) = 0;
    virtual bool KickPlayer(const std::string& clanId, const std::string& userId, OnResult onServerReply) = 0;
    // An empty description and absent visuals are left out of the request.
    virtual bool UpdateDetails(const std::string& description, std::optional<Visuals> visuals,
                               OnClan onServerReply) = 0;
    virtual bool UpdateDescription(const std::string& description, OnClan onServerReply) = 0;
    virtual bool UpdateVisuals(const Visuals& visuals, OnClan onServerReply) = 0;
    [[nodiscard]] virtual bool CanKickPlayers() = 0;
    [[nodiscard]] virtual bool IsMember() = 0;
    [[nodiscard]] virtual bool IsMember(const std::string& memberId, const std::string& clanId) = 0;
    [[nodiscard]] virtual bool IsLeader() = 0;
    [[nodiscard]] virtual bool IsLeader(const std::string& memberId, const std::string& clanId) = 0;
    [[nodiscard]] virtual bool CanJoin() = 0;
    [[nodiscard]] virtual bool CanCreate() = 0;
    // Seconds until the player may join a clan again; 0 when they may now.
    [[nodiscard]] virtual int CalculateRemainigTimeToJoin() = 0;
    virtual void RefreshWarehouses() = 0;
};

}  // namespace framework_extras::clans
