/*
 * Checks QueueController against a view with three places and elements that write down their
 * callbacks. The elements of a Rig share one list of lines, so a test sees the order of calls
 * across elements as well as their text. Comparing the whole list also proves that no further call
 * was made. Through the onCall hook a test reads or changes the queue from inside a callback, to
 * check that elements may leave while the controller is going through the line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/queue/QueueConstants.h"
#include "modules/queue/QueueController.h"
#include "platform/log/LogCapture.h"

namespace modules::queue {
namespace {

using Lines = std::vector<std::string>;

// Writes "<name> <callback>" for every call; the place is the x of the point it was sent to.
struct RecordingElement : Secondary::IQueueElement {
    RecordingElement(std::string name_, Lines& lines_) : name(std::move(name_)), lines(lines_) {}
    bool HasCustomTimeOut() const override { return customTimeOut >= 0; }
    float GetCustomTimeOut() const override { return customTimeOut; }
    void OnAssignQueuePosition(platform::Vector3 point) override {
        Note("place " + std::to_string(static_cast<int>(point.x)));
    }
    void OnFinishQueue() override { Note("finish"); }
    void OnCloseQueue() override { Note("close"); }
    void OnQueueWaitTimeOut() override { Note("timeout"); }
    void Note(const std::string& what) {
        // Written before the hook runs, so lines that the hook causes come after this one.
        lines.push_back(name + " " + what);
        if (onCall) onCall(what);
    }
    std::string name;
    Lines& lines;
    // Negative means no limit of its own, so the queue's limit applies; 0 would count as a custom
    // limit.
    float customTimeOut = -1;
    std::function<void(const std::string&)> onCall;
};

// Places at x = slot index; the entry at x = 100.
struct LineView : Secondary::IQueueView {
    explicit LineView(int capacity_) : capacity(capacity_) {}
    int Capacity() const override { return capacity; }
    void Initialize() override { ++initialized; }
    platform::Vector3 GetQueueWorldPosition(int slot) const override { return {float(slot), 0, 0}; }
    platform::Quaternion GetQueueWorldRotation(int) const override { return {}; }
    platform::Vector3 GetEntryWorldPoint() const override { return {100, 0, 0}; }
    platform::Quaternion GetEntryWorldRotation() const override { return {}; }
    void Dispose() override { ++disposed; }
    int capacity;
    int initialized = 0;
    int disposed = 0;
};

struct Rig {
    explicit Rig(bool withTimeOut = true, float timeOut = 30)
        : queue(withTimeOut ? QueueModel(view->Capacity(), timeOut) : QueueModel(view->Capacity()), view) {
        queue.Initialize();
        queue.Open();
    }
    std::shared_ptr<RecordingElement> Element(const std::string& name) {
        return std::make_shared<RecordingElement>(name, lines);
    }
    void Ticks(int count, float delta) {
        for (int i = 0; i < count; ++i) queue.Tick(delta);
    }
    Lines lines;
    std::vector<std::shared_ptr<RecordingElement>> held;  // the queue keeps no element alive
    std::shared_ptr<LineView> view = std::make_shared<LineView>(3);
    // Has to be declared after view: its initializer reads view->Capacity(), and members are built
    // in the order of declaration.
    QueueController queue;
};

TEST(QueueControllerTest, RefusalsLogTheirLineAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(Rig&, const std::shared_ptr<RecordingElement>&)> prepare;
        const char* message;
        int countAfter;
    };
    const std::vector<Case> cases = {
        {"closed", [](Rig& rig, auto&) { rig.queue.Close(); },
         "Unable to enqueue new element in queue. Queue is closed, it must be openned first.", 0},
        {"full",
         [](Rig& rig, auto&) {
             for (const char* name : {"A", "B", "C"})
                 rig.queue.Enqueue(rig.held.emplace_back(rig.Element(name)));
         },
         "Unable to enqueue new element in queue. Queue is full.", 3},
        {"already queued", [](Rig& rig, auto& element) { rig.queue.Enqueue(element); },
         "Unable to enqueue new element in queue. Element is already inside that queue.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        const auto element = rig.Element("X");
        c.prepare(rig, element);
        // The preparation may already have sent places, so the lines are cleared and the log
        // capture starts here; both then hold the refused call alone.
        rig.lines.clear();
        platform::LogCapture log;
        EXPECT_FALSE(rig.queue.Enqueue(element));
        EXPECT_EQ(log.Messages(), Lines{c.message});
        EXPECT_EQ(log.Count(platform::LogType::Error), 1);
        EXPECT_TRUE(rig.lines.empty());
        EXPECT_EQ(rig.queue.QueueCount(), c.countAfter);
    }
}

TEST(QueueControllerTest, DequeueRefusesWhenClosedOrEmptyAndEnqueueRefusesNoElement) {
    Rig rig;
    platform::LogCapture log;
    EXPECT_EQ(rig.queue.Dequeue(), nullptr);
    EXPECT_FALSE(rig.queue.Enqueue(QueueConstants::NO_ELEMENT));
    rig.queue.Close();
    // The queue is now both closed and empty, and the line logged is the one for closed, so that
    // check comes first.
    EXPECT_EQ(rig.queue.Dequeue(), nullptr);
    EXPECT_EQ(log.Messages(), (Lines{"No queue element to dequeue. Queue is empty.",
                                     "Unable to enqueue new element in queue. Element is NO_ELEMENT.",
                                     "Unable to dequeue new element in queue. Queue is closed, it must be "
                                     "openned first."}));
    EXPECT_EQ(rig.queue.QueueCount(), 0);
}

TEST(QueueControllerTest, DequeueTakesTheFrontOutBeforeTellingItAndAdvanceHandsOutPlacesAgain) {
    Rig rig;
    const auto a = rig.Element("A");
    const auto b = rig.Element("B");
    const auto c = rig.Element("C");
    for (const auto& element : {a, b, c}) ASSERT_TRUE(rig.queue.Enqueue(element));
    EXPECT_TRUE(rig.queue.IsFull());
    EXPECT_EQ(rig.lines, (Lines{"A place 0", "B place 1", "C place 2"}));

    // Starts true, so the check below also fails if the hook is never called.
    bool inLineWhenTold = true;
    a->onCall = [&](const std::string&) { inLineWhenTold = rig.queue.IsEnqueued(a); };
    rig.lines.clear();
    EXPECT_EQ(rig.queue.Dequeue(), a);
    EXPECT_FALSE(inLineWhenTold);
    EXPECT_EQ(rig.lines, Lines{"A finish"});
    // B is at index 0 already, but it is told its new place only by AdvanceQueue.
    EXPECT_EQ(rig.queue.ElementAt(0), b);
    EXPECT_EQ(rig.queue.QueueCount(), 2);

    rig.lines.clear();
    rig.queue.AdvanceQueue();
    EXPECT_EQ(rig.lines, (Lines{"B place 0", "C place 1"}));
    // Slot 2 became free when the line moved up, and -1 is out of range; both give null.
    EXPECT_EQ(rig.queue.ElementAt(2), nullptr);
    EXPECT_EQ(rig.queue.ElementAt(-1), nullptr);
}

TEST(QueueControllerTest, CloseTellsFromTheBackAndEmptiesTheLineButCanReopen) {
    Rig rig;
    const auto a = rig.Element("A");
    const auto b = rig.Element("B");
    const auto c = rig.Element("C");
    for (const auto& element : {a, b, c}) rig.queue.Enqueue(element);
    rig.lines.clear();
    rig.queue.Close();
    EXPECT_EQ(rig.lines, (Lines{"C close", "B close", "A close"}));
    EXPECT_EQ(rig.queue.QueueCount(), 0);
    EXPECT_FALSE(rig.queue.IsOpen());
    rig.queue.Open();
    EXPECT_TRUE(rig.queue.Enqueue(a));
}

TEST(QueueControllerTest, CloseDoesNotTellAnElementThatACallbackAlreadyRemoved) {
    Rig rig;
    const auto a = rig.Element("A");
    const auto b = rig.Element("B");
    const auto c = rig.Element("C");
    for (const auto& element : {a, b, c}) rig.queue.Enqueue(element);
    // Close tells C first, and C's hook takes B out before its turn. Remove itself sends B
    // nothing, so B has no line at all.
    c->onCall = [&](const std::string&) { rig.queue.Remove(b); };
    rig.lines.clear();
    rig.queue.Close();
    EXPECT_EQ(rig.lines, (Lines{"C close", "A close"}));
    EXPECT_EQ(rig.queue.QueueCount(), 0);
}

// The limit counts as reached when the waited time equals it: 29 s of 30 gives nothing, 30 s gives
// one line. The element stays in the queue and its time runs on, as in the row with a limit of 10
// that ends at 50 s. A queue without a time-out ignores the custom limit of 10 even after 100
// ticks of 10 s, and reports 0 s waited.
TEST(QueueControllerTest, TimeOutFiresOnceWhenTheLimitIsReached) {
    struct Case {
        const char* what;
        bool queueHasTimeOut;
        float customLimit;  // negative: the queue's 30 s
        int ticks;
        float delta;
        int timeOuts;
        float waitedAfter;
    };
    const std::vector<Case> cases = {
        {"queue limit not yet reached", true, -1, 29, 1, 0, 29},
        {"queue limit reached exactly", true, -1, 30, 1, 1, 30},
        {"custom limit beats the queue's", true, 10, 10, 1, 1, 10},
        {"told once however long it waits", true, 10, 50, 1, 1, 50},
        {"custom limit above the queue's", true, 40, 35, 1, 0, 35},
        {"no time-out: never, and no waiting counted", false, 10, 100, 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig(c.queueHasTimeOut, 30);
        const auto element = rig.Element("A");
        element->customTimeOut = c.customLimit;
        rig.queue.Enqueue(element);
        rig.lines.clear();
        rig.Ticks(c.ticks, c.delta);
        // This constructor makes timeOuts copies of the line, so 0 expects an empty list.
        EXPECT_EQ(rig.lines, Lines(c.timeOuts, "A timeout"));
        EXPECT_FLOAT_EQ(rig.queue.GetTimeWaitingInQueue(element), c.waitedAfter);
        EXPECT_EQ(rig.queue.QueueCount(), 1);
    }
}

// The first 12 s pass the limit of 10, so A has already timed out once when it is removed. Its
// next stay keeps nothing of that: 9 s are quiet and the tenth fires again.
TEST(QueueControllerTest, ANewStayStartsFromZeroAndCanTimeOutAgain) {
    Rig rig;
    const auto a = rig.Element("A");
    a->customTimeOut = 10;
    rig.queue.Enqueue(a);
    rig.Ticks(12, 1);
    rig.queue.Remove(a);
    EXPECT_FLOAT_EQ(rig.queue.GetTimeWaitingInQueue(a), QueueConstants::NO_TIME);
    rig.queue.Enqueue(a);
    EXPECT_FLOAT_EQ(rig.queue.GetTimeWaitingInQueue(a), 0);
    rig.lines.clear();
    rig.Ticks(9, 1);
    EXPECT_TRUE(rig.lines.empty());
    rig.Ticks(1, 1);
    EXPECT_EQ(rig.lines, Lines{"A timeout"});
}

TEST(QueueControllerTest, ATickSkipsElementsThatAnEarlierTimeOutRemoved) {
    Rig rig;
    const auto a = rig.Element("A");
    const auto b = rig.Element("B");
    a->customTimeOut = 1;
    rig.queue.Enqueue(a);
    rig.queue.Enqueue(b);
    // A reaches its limit of 1 s in the first tick, and the hook removes A and B while Tick is
    // still going through the line. B is queued again afterwards and must read 1 s, not 2.
    a->onCall = [&](const std::string& what) {
        if (what == "timeout") {
            rig.queue.Remove(a);
            rig.queue.Remove(b);
        }
    };
    rig.queue.Tick(1);
    EXPECT_EQ(rig.queue.QueueCount(), 0);
    rig.queue.Enqueue(b);
    rig.queue.Tick(1);
    EXPECT_FLOAT_EQ(rig.queue.GetTimeWaitingInQueue(b), 1);  // the earlier pass never counted it
}

TEST(QueueControllerTest, AnElementDestroyedInLineLeavesAnEmptySlotThatAdvanceSkips) {
    Rig rig;
    auto a = rig.Element("A");
    const auto b = rig.Element("B");
    rig.queue.Enqueue(a);
    rig.queue.Enqueue(b);
    a.reset();
    // Empty means a place in the line whose element is gone, as slot 0 is now. Slot 2, behind the
    // end of the line, and -1 both give false.
    EXPECT_TRUE(rig.queue.IsSlotEmpty(0));
    EXPECT_FALSE(rig.queue.IsSlotEmpty(1));
    EXPECT_FALSE(rig.queue.IsSlotEmpty(2));
    EXPECT_FALSE(rig.queue.IsSlotEmpty(-1));
    rig.lines.clear();
    platform::LogCapture log;
    // Advancing does not close the gap: B is sent to place 1 again and the dead slot is logged.
    // The 40 ticks pass over that slot and still time B out once, by the queue's limit of 30 s.
    rig.queue.AdvanceQueue();
    rig.Ticks(40, 1);
    EXPECT_EQ(rig.lines, (Lines{"B place 1", "B timeout"}));
    EXPECT_TRUE(log.Contains(
        "Found a NO_ELEMENT reference while trying to advance the queue. This should NOT happen."));
    EXPECT_EQ(rig.queue.Dequeue(), nullptr);  // the empty front goes
    EXPECT_EQ(rig.queue.Dequeue(), b);
}

// Unlike Close, Dispose sends the elements no OnCloseQueue. The controller initializes and
// disposes the view once each; the test calls neither on the view itself.
TEST(QueueControllerTest, DisposeEndsTheViewAndForgetsTheLineSilently) {
    Rig rig;
    EXPECT_EQ(rig.view->initialized, 1);
    const auto a = rig.Element("A");
    rig.queue.Enqueue(a);
    rig.lines.clear();
    rig.queue.Dispose();
    EXPECT_EQ(rig.view->disposed, 1);
    EXPECT_EQ(rig.queue.QueueCount(), 0);
    EXPECT_FALSE(rig.queue.IsEnqueued(a));
    EXPECT_TRUE(rig.lines.empty());
}

}  // namespace
}  // namespace modules::queue
