/*
 * Keeps the balance of one currency and reports its changes. AddAmount and SpendAmount check the
 * value, change the model and then tell the listener, the statistics and analytics in that order,
 * so the balance they pass on is the new one. Load and Save move the whole model through the
 * converter from and to the persistence port, without those notices. NaN and infinite amounts are
 * refused when passed in, and replaced with 0 when they come from a save.
 */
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

    explicit CurrencyController(std::string currencyType) { model_.currencyType = std::move(currencyType); }

    // Replaces all five ports together, so a null argument also removes a port set earlier.
    void OnInject(std::shared_ptr<Secondary::ICurrencyEventListener> currencyEventListener,
                  std::shared_ptr<Secondary::ICurrencyStatistic> currencyStatistic,
                  std::shared_ptr<PersistenceService> persistentService,
                  std::shared_ptr<ModelConversor> modelConversor,
                  std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider) {
        currencyEventListener_ = std::move(currencyEventListener);
        currencyStatistic_ = std::move(currencyStatistic);
        persistentService_ = std::move(persistentService);
        modelConversor_ = std::move(modelConversor);
        analyticsProvider_ = std::move(analyticsProvider);
    }

    [[nodiscard]] const std::string& CurrencyType() const override { return model_.currencyType; }
    void SetCurrencyType(std::string currencyType) { model_.currencyType = std::move(currencyType); }
    [[nodiscard]] const MODEL& Model() const { return model_; }

    void AddAmount(double amount, const std::string& itemType, const std::string& itemId,
                   const std::string& tag = "") override {
        if (RefusesNonFinite("AddAmount", amount)) return;
        // The three totals part ways later: spending lowers only the balance, and ResetCurrency
        // clears all but the lifetime total. Adding 50 to a balance of 100 and then spending 30
        // leaves 120, while the other two have still grown by 50.
        model_.amount += amount;
        model_.accumulatedAmount += amount;
        model_.lifetimeAmount += amount;
        const auto& type = model_.currencyType;
        if (currencyEventListener_) currencyEventListener_->OnAmountAdded(amount, model_.amount, type, tag);
        if (currencyStatistic_) {
            currencyStatistic_->AddToAccumulatedAmount(amount, type);
            currencyStatistic_->SetCurrentAmount(model_.amount, type);
            // Passes the new balance on each addition; this class does not compare it with an
            // earlier maximum.
            currencyStatistic_->SetMaxReachedAmount(model_.amount, type);
        }
        SendResourceEvent(core::analytics_events::ResourceEvent::EType::Addition, itemType, itemId, amount);
    }

    [[nodiscard]] bool CanAffordCurrencyPrice(double amount) const override {
        if (RefusesNonFinite("CanAffordCurrencyPrice", amount)) return false;
        // A price equal to the balance is affordable, the same limit as in SpendAmount: with 100
        // held, 100 passes and 100.5 does not.
        return amount <= model_.amount;
    }
    [[nodiscard]] double GetAccumulatedAmount() const override { return model_.accumulatedAmount; }
    [[nodiscard]] double GetLifeTimeAmount() const override { return model_.lifetimeAmount; }
    [[nodiscard]] double GetAmount() const override { return model_.amount; }
    [[nodiscard]] double GetAmountPending() const override { return model_.amountPending; }

    void Load() override {
        if (!persistentService_ || !modelConversor_) {
            platform::Log::Error("#Currency# " + model_.currencyType +
                                 " cannot load: no persistence service or model converter");
            return;
        }
        const auto record = persistentService_->Load();
        // A save without this currency keeps the current (new) state.
        if (!record) return;
        // Replaces the whole model, so the currency type now also comes from what the converter
        // returns.
        model_ = modelConversor_->FromSaveToModel(*record);
        // A balance that is not a number could never be afforded again; the save cannot be trusted there.
        ZeroIfNotFinite("amount", model_.amount);
        ZeroIfNotFinite("amountPending", model_.amountPending);
        ZeroIfNotFinite("accumulatedAmount", model_.accumulatedAmount);
        ZeroIfNotFinite("lifetimeAmount", model_.lifetimeAmount);
    }

    // Keeps the lifetime total and the currency type. Nothing is notified or saved here, so the
    // reset reaches the save only with the next Save.
    void ResetCurrency() override {
        model_.amount = 0;
        model_.amountPending = 0;
        model_.accumulatedAmount = 0;
    }

    void Save() override {
        if (!persistentService_ || !modelConversor_) {
            platform::Log::Error("#Currency# " + model_.currencyType +
                                 " cannot save: no persistence service or model converter");
            return;
        }
        persistentService_->Save(modelConversor_->FromModelToSave(model_));
    }

    void SetAmount(double amount, const std::string& tag = "") override {
        // Checked before the balance is zeroed: AddAmount would refuse the value too, but by then
        // the old balance would be lost.
        if (RefusesNonFinite("SetAmount", amount)) return;
        // Starting from 0 makes AddAmount end exactly on the amount. The whole amount counts as
        // added: setting 80 over a balance of 50 raises the accumulated and lifetime totals by 80,
        // not by 30.
        model_.amount = 0;
        AddAmount(amount, "SET", "SET", tag);
    }

    // Only stores the value: nothing in this class moves it into the balance, and no port is told.
    void SetAmountPending(double amount) override {
        if (RefusesNonFinite("SetAmountPending", amount)) return;
        model_.amountPending = amount;
    }

    bool SpendAmount(double amount, const std::string& itemType, const std::string& itemId,
                     const std::string& tag = "") override {
        // NaN has to be caught here: comparisons with it are false, so it would pass both tests
        // below and turn the balance into NaN.
        if (RefusesNonFinite("SpendAmount", amount)) return false;
        // A negative price would credit money through a purchase.
        if (amount < 0) {
            Refuse("SpendAmount", amount, "a price below 0");
            return false;
        }
        // Too small a balance is an ordinary answer, so unlike the refusals above it is not
        // logged; the model stays unchanged.
        if (amount > model_.amount) return false;
        model_.amount -= amount;
        const auto& type = model_.currencyType;
        if (currencyEventListener_) currencyEventListener_->OnAmountSpent(amount, model_.amount, type, tag);
        if (currencyStatistic_) currencyStatistic_->SetCurrentAmount(model_.amount, type);
        SendResourceEvent(core::analytics_events::ResourceEvent::EType::Substraction, itemType, itemId,
                          amount);
        return true;
    }

  private:
    // Answers true when the caller must stop; the reason has then already been logged.
    bool RefusesNonFinite(const char* operation, double amount) const {
        if (std::isfinite(amount)) return false;
        Refuse(operation, amount, "not a finite amount");
        return true;
    }
    void Refuse(const char* operation, double amount, const char* reason) const {
        platform::Log::Error("#Currency# " + model_.currencyType + ": " + operation + " refused " +
                             std::to_string(amount) + " (" + reason + ")");
    }
    // Works on one field at a time, so a bad value in the save does not cost the other totals.
    void ZeroIfNotFinite(const char* field, double& amount) {
        if (std::isfinite(amount)) return;
        platform::Log::Error("#Currency# " + model_.currencyType + ": the saved " + field + " is " +
                             std::to_string(amount) + ", not a finite amount; loaded as 0");
        amount = 0;
    }

    void SendResourceEvent(core::analytics_events::ResourceEvent::EType operation,
                           const std::string& itemType, const std::string& itemId, double amount) {
        if (!analyticsProvider_) return;
        // Analytics gets the amount as converted by ToResourceAmount, while the listener and the
        // statistics are given the unconverted double.
        analyticsProvider_->SendEvent(core::analytics_events::ResourceEvent(
            operation, itemType, itemId, ToResourceAmount(amount), model_.currencyType));
    }

    // Model() hands out a reference to this object, so its holder sees later changes, including a
    // Load.
    MODEL model_;
    std::shared_ptr<Secondary::ICurrencyEventListener> currencyEventListener_;
    std::shared_ptr<Secondary::ICurrencyStatistic> currencyStatistic_;
    std::shared_ptr<PersistenceService> persistentService_;
    std::shared_ptr<ModelConversor> modelConversor_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
};

}  // namespace modules::currency
