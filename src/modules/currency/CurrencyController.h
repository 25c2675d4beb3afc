#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/analytics_events/ResourceEvent.h"
#include "modules/currency/CurrencyModel.h"
#include "modules/currency/Primary/ICurrencyController.h"
#include "modules/currency/ResourceAmount.h"
#include "modules/currency/Secondary/ICurrencyEventListener.h"
#include "modules/currency/Secondary/ICurrencyModelConversor.h"
#include "modules/currency/Secondary/ICurrencyPersistenceService.h"
#include "modules/currency/Secondary/ICurrencyStatistic.h"
#include "platform/log/Log.h"

namespace modules::currency {

// One soft currency over a model type and a save record type of the game's choosing. Made with its type,
// then given its ports through OnInject; the listener, statistics and analytics may be missing (those
// steps are skipped), the persistence port and converter are needed by Load and Save.
template <class MODEL, class SAVE_MODEL>
class CurrencyController : public Primary::ICurrencyController {
    static_assert(std::is_base_of_v<CurrencyModel, MODEL>, "a currency model has the five currency fields");

  public:
    using PersistenceService = Secondary::ICurrencyPersistenceService<SAVE_MODEL>;
    using ModelConversor = Secondary::ICurrencyModelConversor<MODEL, SAVE_MODEL>;

    explicit CurrencyController(std::string currencyType) { _model.currencyType = std::move(currencyType); }

    void OnInject(std::shared_ptr<Secondary::ICurrencyEventListener> currencyEventListener,
                  std::shared_ptr<Secondary::ICurrencyStatistic> currencyStatistic,
                  std::shared_ptr<PersistenceService> persistentService,
                  std::shared_ptr<ModelConversor> modelConversor,
                  std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider) {
        _currencyEventListener = std::move(currencyEventListener);
        _currencyStatistic = std::move(currencyStatistic);
        _persistentService = std::move(persistentService);
        _modelConversor = std::move(modelConversor);
        analyticsProvider_ = std::move(analyticsProvider);
    }

    [[nodiscard]] const std::string& CurrencyType() const override { return _model.currencyType; }
    void SetCurrencyType(std::string currencyType) { _model.currencyType = std::move(currencyType); }
    [[nodiscard]] const MODEL& Model() const { return _model; }

    void AddAmount(double amount, const std::string& itemType, const std::string& itemId,
                   const std::string& tag = "") override {
        if (RefusesNonFinite("AddAmount", amount)) return;
        _model.amount += amount;
        _model.accumulatedAmount += amount;
        _model.lifetimeAmount += amount;
        const auto& type = _model.currencyType;
        if (_currencyEventListener) _currencyEventListener->OnAmountAdded(amount, _model.amount, type, tag);
        if (_currencyStatistic) {
            _currencyStatistic->AddToAccumulatedAmount(amount, type);
            _currencyStatistic->SetCurrentAmount(_model.amount, type);
            _currencyStatistic->SetMaxReachedAmount(_model.amount, type);
        }
        SendResourceEvent(core::analytics_events::ResourceEvent::EType::Addition, itemType, itemId, amount);
    }

    [[nodiscard]] bool CanAffordCurrencyPrice(double amount) const override {
        if (RefusesNonFinite("CanAffordCurrencyPrice", amount)) return false;
        return amount <= _model.amount;
    }
    [[nodiscard]] double GetAccumulatedAmount() const override { return _model.accumulatedAmount; }
    [[nodiscard]] double GetLifeTimeAmount() const override { return _model.lifetimeAmount; }
    [[nodiscard]] double GetAmount() const override { return _model.amount; }
    [[nodiscard]] double GetAmountPending() const override { return _model.amountPending; }

    void Load() override {
        if (!_persistentService || !_modelConversor) {
            platform::Log::Error("#Currency# " + _model.currencyType +
                                 " cannot load: no persistence service or model converter");
            return;
        }
        const auto record = _persistentService->Load();
        // A save without this currency keeps the current (new) state.
        if (!record) return;
        _model = _modelConversor->FromSaveToModel(*record);
        // A balance that is not a number could never be afforded again; the save cannot be trusted there.
        ZeroIfNotFinite("amount", _model.amount);
        ZeroIfNotFinite("amountPending", _model.amountPending);
        ZeroIfNotFinite("accumulatedAmount", _model.accumulatedAmount);
        ZeroIfNotFinite("lifetimeAmount", _model.lifetimeAmount);
    }

    void ResetCurrency() override {
        _model.amount = 0;
        _model.amountPending = 0;
        _model.accumulatedAmount = 0;
    }

    void Save() override {
        if (!_persistentService || !_modelConversor) {
            platform::Log::Error("#Currency# " + _model.currencyType +
                                 " cannot save: no persistence service or model converter");
            return;
        }
        _persistentService->Save(_modelConversor->FromModelToSave(_model));
    }

    void SetAmount(double amount, const std::string& tag = "") override {
        if (RefusesNonFinite("SetAmount", amount)) return;
        _model.amount = 0;
        AddAmount(amount, "SET", "SET", tag);
    }

    void SetAmountPending(double amount) override {
        if (RefusesNonFinite("SetAmountPending", amount)) return;
        _model.amountPending = amount;
    }

    bool SpendAmount(double amount, const std::string& itemType, const std::string& itemId,
                     const std::string& tag = "") override {
        if (RefusesNonFinite("SpendAmount", amount)) return false;
        // A negative price would credit money through a purchase.
        if (amount < 0) {
            Refuse("SpendAmount", amount, "a price below 0");
            return false;
        }
        if (amount > _model.amount) return false;
        _model.amount -= amount;
        const auto& type = _model.currencyType;
        if (_currencyEventListener) _currencyEventListener->OnAmountSpent(amount, _model.amount, type, tag);
        if (_currencyStatistic) _currencyStatistic->SetCurrentAmount(_model.amount, type);
        SendResourceEvent(core::analytics_events::ResourceEvent::EType::Substraction, itemType, itemId,
                          amount);
        return true;
    }

  private:
    bool RefusesNonFinite(const char* operation, double amount) const {
        if (std::isfinite(amount)) return false;
        Refuse(operation, amount, "not a finite amount");
        return true;
    }
    void Refuse(const char* operation, double amount, const char* reason) const {
        platform::Log::Error("#Currency# " + _model.currencyType + ": " + operation + " refused " +
                             std::to_string(amount) + " (" + reason + ")");
    }
    void ZeroIfNotFinite(const char* field, double& amount) {
        if (std::isfinite(amount)) return;
        platform::Log::Error("#Currency# " + _model.currencyType + ": the saved " + field + " is " +
                             std::to_string(amount) + ", not a finite amount; loaded as 0");
        amount = 0;
    }

    void SendResourceEvent(core::analytics_events::ResourceEvent::EType operation,
                           const std::string& itemType, const std::string& itemId, double amount) {
        if (!analyticsProvider_) return;
        analyticsProvider_->SendEvent(core::analytics_events::ResourceEvent(
            operation, itemType, itemId, ToResourceAmount(amount), _model.currencyType));
    }

    MODEL _model;
    std::shared_ptr<Secondary::ICurrencyEventListener> _currencyEventListener;
    std::shared_ptr<Secondary::ICurrencyStatistic> _currencyStatistic;
    std::shared_ptr<PersistenceService> _persistentService;
    std::shared_ptr<ModelConversor> _modelConversor;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
};

}  // namespace modules::currency
