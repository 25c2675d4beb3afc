/*
 * Exercises DataWarehouse through a small subclass whose resolve hook can be made to fail and
 * counts its calls. Registered models wait in a queue of unresolved elements; resolving passes
 * call the hook and keep the failures queued. The tests check the hook count and the queue's
 * content and order after each operation, since together they show how many passes ran and over
 * what.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/gamedata/DataWarehouse.h"
#include "platform/log/LogCapture.h"

namespace data::gamedata {
namespace {

// A model that may need another model of the same warehouse to be resolved first.
struct Node {
    std::string id;
    // Id of the model that must be resolved before this one; empty when it depends on nothing.
    std::optional<std::string> needs;
    bool resolved = false;
};

class NodeWarehouse : public DataWarehouse<Node> {
  public:
    // Counts each call of the hook, null models and failures included.
    int hookCalls = 0;
    // Makes the hook accept a model whose dependency is missing or unresolved.
    bool acceptAll = false;

  protected:
    // Succeeds once the needed model is both registered and resolved, so the order of calls
    // decides the result. A null model counts as resolved, which is what a lookup of an unknown id
    // relies on.
    bool ResolveModelReferences(const Model& node) override {
        ++hookCalls;
        if (!node) return true;
        if (!acceptAll && node->needs) {
            const auto needed = Find(node->needs);
            if (!needed || !needed->resolved) return false;
        }
        node->resolved = true;
        return true;
    }
};

std::shared_ptr<Node> MakeNode(std::string id, std::optional<std::string> needs = std::nullopt) {
    return std::make_shared<Node>(Node{std::move(id), std::move(needs)});
}

// Lists the waiting ids in queue order. It drains its own copy, so the warehouse's queue is the
// same afterwards.
std::vector<std::string> Queued(const NodeWarehouse& warehouse) {
    auto queue = warehouse.FailedElements();
    std::vector<std::string> ids;
    while (queue.Count() > 0) ids.push_back(queue.Dequeue()->id);
    return ids;
}

TEST(DataWarehouse, ATakenIdKeepsTheFirstModelAndWarnsOnce) {
    NodeWarehouse warehouse;
    platform::LogCapture log;
    const auto first = MakeNode("a");
    warehouse.Register("a", first);
    warehouse.Register("a", MakeNode("a2"));
    EXPECT_EQ(warehouse.Find(std::string("a")), first);
    // Registering alone queues a model as unresolved. The single entry shows that the rejected
    // second model was not queued.
    EXPECT_EQ(Queued(warehouse), std::vector<std::string>{"a"});
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "#Warehouse# Model element with id a is already in warehouse NodeWarehouse"});

    log.Clear();
    // Removing an id that was never registered does nothing but warn.
    warehouse.Unregister("zz");
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "#Warehouse# Model elemen with id zz is not registered in the warehouse NodeWarehouse"});
}

TEST(DataWarehouse, AFullPassRetriesItsFailuresExactlyOnce) {
    NodeWarehouse warehouse;
    warehouse.Register("a", MakeNode("a", "b"));  // needs b, which comes later in table order
    warehouse.Register("b", MakeNode("b"));
    EXPECT_TRUE(warehouse.ResolveAllReferences());
    EXPECT_EQ(warehouse.hookCalls, 3);  // a fails, b, then a again
    EXPECT_EQ(warehouse.FailedElements().Count(), 0);

    // A longer chain than one retry can settle stays queued: the full pass resolves d, the retry c.
    NodeWarehouse chain;
    chain.Register("a", MakeNode("a", "b"));
    chain.Register("b", MakeNode("b", "c"));
    chain.Register("c", MakeNode("c", "d"));
    chain.Register("d", MakeNode("d"));
    // The retry goes in queue order a, b, c. When a and b are asked, c is still unresolved, so
    // only c succeeds and the result is false.
    EXPECT_FALSE(chain.ResolveAllReferences());
    EXPECT_EQ(Queued(chain), (std::vector<std::string>{"a", "b"}));
    // The first pass fails a and resolves b; the second then resolves a. One pass would not have
    // been enough.
    EXPECT_TRUE(chain.ResolvePending());  // b, then a
    EXPECT_EQ(chain.FailedElements().Count(), 0);
}

TEST(DataWarehouse, PassesOverTheQueueAreCounted) {
    NodeWarehouse warehouse;
    EXPECT_TRUE(warehouse.ResolvePending());
    EXPECT_EQ(warehouse.hookCalls, 0);  // an empty queue asks nothing

    for (const char* id : {"x", "y", "z"}) warehouse.Register(id, MakeNode(id, "missing"));
    // A single pass: one hook call for each of the three models, and the failures go back into the
    // queue in their old order.
    EXPECT_FALSE(warehouse.ResolveFailed());
    EXPECT_EQ(warehouse.hookCalls, 3);
    EXPECT_EQ(Queued(warehouse), (std::vector<std::string>{"x", "y", "z"}));

    warehouse.hookCalls = 0;
    EXPECT_FALSE(warehouse.ResolvePending());
    EXPECT_EQ(warehouse.hookCalls, 6);  // two passes at most
    EXPECT_EQ(Queued(warehouse), (std::vector<std::string>{"x", "y", "z"}));
}

TEST(DataWarehouse, ResolvingOneIdAlsoMakesOnePassOverTheQueue) {
    NodeWarehouse warehouse;
    warehouse.Register("a", MakeNode("a", "b"));
    warehouse.RegisterAndResolve("b", MakeNode("b"));
    // b resolves and leaves the queue; the pass then resolves a.
    EXPECT_EQ(warehouse.FailedElements().Count(), 0);
    EXPECT_EQ(warehouse.hookCalls, 2);

    warehouse.Register("c", MakeNode("c", "nobody"));
    warehouse.hookCalls = 0;
    EXPECT_FALSE(warehouse.ResolveReferences(std::string("c")));
    EXPECT_EQ(warehouse.hookCalls, 2);                                 // c itself, then c again in the pass
    // The lookup yields null, which the hook accepts. The result speaks for the requested id
    // alone: it is true although c is still waiting in the queue.
    EXPECT_TRUE(warehouse.ResolveReferences(std::string("unknown")));  // none is accepted by the hook

    // Resolving a model alone leaves the queue as it is.
    warehouse.acceptAll = true;
    // The hook now accepts c, but this overload takes a model instead of an id and does not touch
    // the queue, so c stays listed although it is resolved.
    EXPECT_TRUE(warehouse.ResolveReferences(warehouse.Find(std::string("c"))));
    EXPECT_EQ(Queued(warehouse), std::vector<std::string>{"c"});
}

TEST(DataWarehouse, UnregisterTakesAnUnresolvedModelOutOfTheQueue) {
    NodeWarehouse warehouse;
    warehouse.Register("done", MakeNode("done"));
    warehouse.Register("open", MakeNode("open", "nobody"));
    warehouse.Register("open2", MakeNode("open2", "nobody"));
    EXPECT_FALSE(warehouse.ResolveAllReferences());
    EXPECT_EQ(Queued(warehouse), (std::vector<std::string>{"open", "open2"}));
    // A resolved model has already left the queue, so removing it changes nothing there.
    warehouse.Unregister("done");
    EXPECT_EQ(Queued(warehouse), (std::vector<std::string>{"open", "open2"}));
    // Removing a waiting model must also drop its queue entry; otherwise later passes would go on
    // asking about a model the warehouse no longer holds.
    warehouse.Unregister("open");
    EXPECT_EQ(Queued(warehouse), std::vector<std::string>{"open2"});
    EXPECT_EQ(warehouse.Find(std::string("open")), nullptr);
}

TEST(DataWarehouse, FindWithoutAnIdAndLazyFiltering) {
    NodeWarehouse warehouse;
    for (const char* id : {"b", "a", "c"}) warehouse.Register(id, MakeNode(id));
    EXPECT_EQ(warehouse.Find(std::nullopt), nullptr);

    int asked = 0;
    // The predicate keeps a reference to asked, so the count shows when it runs: 0 after the call,
    // 3 after one walk over three models.
    const auto notA = warehouse.Find([&](const std::shared_ptr<Node>& node) {
        ++asked;
        return node->id != "a";
    });
    EXPECT_EQ(asked, 0);  // nothing is asked until the sequence is walked
    std::vector<std::string> found;
    for (const auto& node : notA) found.push_back(node->id);
    EXPECT_EQ(found, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(asked, 3);

    std::vector<std::string> all;
    for (const auto& node : warehouse) all.push_back(node->id);
    // Iteration follows the order of registration, not the order of the ids.
    EXPECT_EQ(all, (std::vector<std::string>{"b", "a", "c"}));
    // The three models were never resolved and so were still queued; Clear has to empty the queue
    // along with the table.
    warehouse.Clear();
    EXPECT_EQ(warehouse.begin(), warehouse.end());
    EXPECT_EQ(warehouse.FailedElements().Count(), 0);
}

}  // namespace
}  // namespace data::gamedata
