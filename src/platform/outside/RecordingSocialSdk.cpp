/*
 * Logs social events with their parameters as text and plays out initialisation in one or two
 * steps. Init stores the callback, and CompleteInit marks the library ready and runs it, either
 * straight from Init or later when called from outside.
 */
#include "platform/outside/RecordingSocialSdk.h"

#include "platform/log/TextForm.h"

namespace platform::outside {

namespace {

void AddParameters(std::vector<std::pair<std::string, std::string>>& args,
                   const std::map<std::string, SdkValue>& parameters) {
    for (const auto& [key, value] : parameters) args.emplace_back(key, SdkCallLog::Typed(value));
}

}  // namespace

void RecordingSocialSdk::Init(std::function<void()> onInitialized) {
    log.Add("init");
    // Stored before the check below because CompleteInit takes the callback from here. A second
    // Init before completion replaces the first callback, which then never runs.
    pending_ = std::move(onInitialized);
    if (initCompletesAtOnce) CompleteInit();
}

void RecordingSocialSdk::CompleteInit() {
    // Set before the callback runs, so code inside it already sees IsInitialized() as true.
    initialized_ = true;
    // Emptying pending_ first makes the callback run once even if CompleteInit is called again,
    // and lets the callback call Init without its new callback being wiped. An empty callback is
    // skipped.
    if (auto done = std::exchange(pending_, nullptr)) done();
}

void RecordingSocialSdk::LogPurchase(float amount, const std::string& currency,
                                     const std::map<std::string, SdkValue>& parameters) {
    std::vector<std::pair<std::string, std::string>> args{{"amount", platform::ToText(amount)},
                                                          {"currency", currency}};
    // Parameters follow the fixed arguments in key order.
    AddParameters(args, parameters);
    log.Add("purchase", std::move(args));
}

void RecordingSocialSdk::LogAppEvent(const std::string& name, std::optional<float> amount,
                                     const std::map<std::string, SdkValue>& parameters) {
    std::vector<std::pair<std::string, std::string>> args{
        {"name", name}, {"amount", amount ? platform::ToText(*amount) : "none"}};
    AddParameters(args, parameters);
    log.Add("appEvent", std::move(args));
}

}  // namespace platform::outside
