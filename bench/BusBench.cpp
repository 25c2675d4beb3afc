/*
 * Measures what delivering one event to a number of handlers costs by three routes: direct
 * std::function calls, a MessageBus, and a MessageBusController in front of a bus. Each benchmark
 * builds its handlers and the event before the timed loop, so only delivery is timed, and runs
 * with 10 and with 100 handlers. The handlers add to a sum local to the benchmark, and items are
 * handler calls, so the per-item figures compare directly.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/messaging/MessageBus.h"
#include "core/messaging/MessageBusController.h"
#include "core/messaging/MessageHandler.h"
#include "core/messaging/SyncErrorEvent.h"

namespace {

using core::messaging::MessageBus;
using core::messaging::MessageBusController;
using core::messaging::MessageHandler;
using core::messaging::SyncErrorEvent;
using platform::Subscription;

// Baseline: the same handlers as plain std::function calls in a vector.
void BM_PlainFunctionLoop(benchmark::State& state) {
    std::int64_t sum = 0;
    std::vector<std::function<void(const SyncErrorEvent&)>> handlers(
        static_cast<size_t>(state.range(0)), [&sum](const SyncErrorEvent& e) { sum += e.ErrorCode; });
    const SyncErrorEvent event(1);
    for (auto _ : state) {
        for (auto& handler : handlers) handler(event);
    }
    // Makes the sum count as used, so the compiler cannot drop the additions as dead work.
    benchmark::DoNotOptimize(sum);
    // With 100 handlers, 1,000 iterations count as 100,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainFunctionLoop)->Arg(10)->Arg(100);

void BM_BusNotify(benchmark::State& state) {
    std::int64_t sum = 0;
    MessageBus bus;
    // Held until the benchmark ends, so no Subscription is destroyed while Notify is being timed.
    std::vector<Subscription> subscriptions;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        subscriptions.push_back(bus.Subscribe<SyncErrorEvent>(
            MessageHandler<SyncErrorEvent>([&sum](const SyncErrorEvent& e) { sum += e.ErrorCode; })));
    const SyncErrorEvent event(1);
    for (auto _ : state) bus.Notify<SyncErrorEvent>(event);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BusNotify)->Arg(10)->Arg(100);

// Through the facade: an empty global list, then the local bus.
void BM_FacadeNotify(benchmark::State& state) {
    // Declared before the facade and the subscriptions, so it outlives the handlers that refer to
    // it.
    std::int64_t sum = 0;
    MessageBusController facade(std::make_shared<MessageBus>());
    std::vector<Subscription> subscriptions;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        subscriptions.push_back(facade.Subscribe<SyncErrorEvent>(
            MessageHandler<SyncErrorEvent>([&sum](const SyncErrorEvent& e) { sum += e.ErrorCode; })));
    const SyncErrorEvent event(1);
    for (auto _ : state) facade.Notify<SyncErrorEvent>(event);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FacadeNotify)->Arg(10)->Arg(100);

}  // namespace
