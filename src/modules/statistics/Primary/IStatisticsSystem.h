#pragma once

#include <string>

namespace modules::statistics::Primary {

// The game's named counters. Integer, double and float counters are separate tables, so one id may
// exist in each; reading an id a table lacks gives 0.
class IStatisticsSystem {
  public:
    virtual ~IStatisticsSystem() = default;

    // Empties the tables, then restores them from the save.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;

    [[nodiscard]] virtual int GetInt(const std::string& id) const = 0;
    [[nodiscard]] virtual double GetDouble(const std::string& id) const = 0;
    [[nodiscard]] virtual float GetFloat(const std::string& id) const = 0;

    virtual void SetInt(const std::string& id, int value) = 0;
    virtual void SetDouble(const std::string& id, double value) = 0;
    virtual void SetFloat(const std::string& id, float value) = 0;

    virtual void AddInt(const std::string& id, int value) = 0;
    virtual void AddDouble(const std::string& id, double value) = 0;
    virtual void AddFloat(const std::string& id, float value) = 0;

    // Hands a copy of the tables to the persistence port.
    virtual void Save() = 0;
};

}  // namespace modules::statistics::Primary
