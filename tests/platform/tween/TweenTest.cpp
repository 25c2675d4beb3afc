/*
 * Drives tweens and sequences with an engine stepped by hand, mostly in frames of 0.1 s, and
 * checks the values and the order of callbacks after a known number of frames. FloatTween animates
 * the fixture's `value`, and Note makes callbacks that append to its `trace`, so a test sets up
 * tweens, steps the engine and compares the two. Playing needs a step, while Kill and Complete are
 * expected to take effect within the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {
namespace {

using Trace = std::vector<std::string>;

class TweenTest : public ::testing::Test {
  protected:
    // Tweens made here all read and write the one `value`, so a tween played after another starts
    // from what that one left behind.
    std::shared_ptr<ValueTweener<float>> FloatTween(float end, float duration) {
        return engine.tweens().To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                         duration);
    }
    void Steps(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(delta);
    }
    TweenCallback Note(std::string what) {
        return [this, what = std::move(what)] { trace.push_back(what); };
    }

    float value = 0;
    Trace trace;
    // Declared last and so destroyed first, while `value` and `trace`, which the tween callbacks
    // refer to, still exist.
    Engine engine;
};

TEST_F(TweenTest, ValueSampledAtChosenFramesFollowsItsEase) {
    struct Row {
        Ease ease;
        int frames;  // of 0.1 s, on a 0 -> 10 tween of 1 s
        float expected;
    };
    // OutQuad is 1 - (1 - u)^2: five frames give u = 0.5 and 7.5, two give 1 - 0.64 = 0.36 and
    // 3.6. The back eases must go below 0 and above 10 without being clamped. Twelve frames run
    // past the 1 s duration, and the value has to rest at 10.
    const Row rows[] = {
        {Ease::Linear, 3, 3},     {Ease::Linear, 10, 10},     {Ease::OutQuad, 5, 7.5f},
        {Ease::OutQuad, 2, 3.6f}, {Ease::InBack, 5, -0.877f}, {Ease::OutBack, 5, 10.877f},
        {Ease::OutBack, 12, 10},  {Ease::Unset, 5, 7.5f},  // the default ease is out-quadratic
    };
    for (const auto& row : rows) {
        // A fresh engine for each row, so no tween of an earlier row is still playing.
        Engine local;
        float sample = 0;
        local.tweens()
            .To<float>([&] { return sample; }, [&](const float& v) { sample = v; }, 10, 1)
            ->SetEase(row.ease);
        for (int i = 0; i < row.frames; ++i) local.Step(0.1f);
        EXPECT_NEAR(sample, row.expected, 1e-3)
            << "ease " << static_cast<int>(row.ease) << " after " << row.frames;
    }
}

TEST_F(TweenTest, PlaysFromTheNextUpdateAndStartsFromTheValueThen) {
    auto tween = FloatTween(10, 1);
    tween->SetEase(Ease::Linear);
    // The first frame then covers a tenth of the way from 4 to 10, 4 + 0.6 = 4.6. A start value
    // read at creation would have given 1.
    value = 4;  // changed after creation, before the first update
    EXPECT_FALSE(tween->hasStarted());
    Steps(1);
    EXPECT_TRUE(tween->hasStarted());
    EXPECT_NEAR(value, 4.6f, 1e-4);
    EXPECT_FLOAT_EQ(tween->startValue(), 4);
}

TEST_F(TweenTest, CallbacksRunInLifeOrderAndTheTweenEndsAtItsValue) {
    auto tween = FloatTween(1, 0.2f);
    tween->OnStart(Note("start")).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
    // Two frames fill the 0.2 s; the third shows that a finished tween reports nothing more.
    // Ending naturally also runs the kill callback, after the complete one.
    Steps(3);
    EXPECT_EQ(trace, (Trace{"start", "update", "update", "complete", "kill"}));
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    auto tween = FloatTween(5, 0);
    tween->OnComplete(Note("complete"));
    // No time passes in this frame, so completion must not depend on a positive delta.
    engine.Step(0);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(trace, (Trace{"complete"}));
}

TEST_F(TweenTest, SequenceRunsElementsAndCallbacksInTimeOrder) {
    auto& tweens = engine.tweens();
    auto seq = tweens.CreateSequence();
    float other = 0;
    auto first = FloatTween(1, 0.2f);
    first->OnStart(Note("first start")).OnComplete(Note("first end"));
    auto joined = tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 2, 0.4f);
    joined->OnComplete(Note("joined end"));
    seq->AppendCallback(Note("begin"));
    // Join puts the second tween at the start of the first, so they run 0 to 0.2 and 0 to 0.4. The
    // next callback lands at 0.4, and the interval moves the last appended one to 0.5. The
    // callback inserted at 0.1 is added last but belongs between the start and the end of the
    // first tween.
    seq->Append(first).Join(joined);
    seq->AppendCallback(Note("after joined"));
    seq->AppendInterval(0.1f);
    seq->AppendCallback(Note("after interval"));
    seq->InsertCallback(0.1f, Note("inserted at 0.1"));
    seq->OnComplete(Note("sequence end"));
    EXPECT_FLOAT_EQ(seq->duration(), 0.5f);

    // One long frame keeps the order of time, not of insertion.
    engine.Step(5);
    EXPECT_EQ(trace, (Trace{"begin", "first start", "inserted at 0.1", "first end", "joined end",
                            "after joined", "after interval", "sequence end"}));
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(other, 2);
}

// Element ends are placed by summing float durations and offsets whose sum may round down as a float;
// the sequence must still bring every element to its own end.
TEST_F(TweenTest, SequencesEndEveryElementExactlyAtTheirEnd) {
    struct Row {
        float firstDuration;
        float at;  // where the second tween goes; below 0: appended
        float secondDuration;
        bool wrapped;  // each tween in a sequence of its own, as the interface animations build them
    };
    // In the inserted rows the second tween ends together with the first, as in 0.02 + 0.18 = 0.2,
    // so a rounding error at the end of the sequence would touch both.
    const Row rows[] = {
        {0.3f, -1, 0.2f, false},    {0.1f, -1, 0.4f, false},     {0.25f, -1, 0.2f, false},
        {0.3f, -1, 0.2f, true},     {0.2f, 0.02f, 0.18f, false}, {0.2f, 0.15f, 0.05f, false},
        {0.2f, 0.02f, 0.18f, true}, {0.5f, 0.1f, 0.4f, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.firstDuration << " then " << row.secondDuration << " at "
                                          << row.at << (row.wrapped ? " wrapped" : ""));
        Engine local;
        float first = 0;
        float second = 0;
        Trace ends;
        auto& tweens = local.tweens();
        auto a =
            tweens.To<float>([&] { return first; }, [&](const float& v) { first = v; }, 1, row.firstDuration);
        auto b = tweens.To<float>([&] { return second; }, [&](const float& v) { second = v; }, 10,
                                  row.secondDuration);
        b->OnComplete([&] { ends.push_back("second"); });
        // Returns the tween itself or a new sequence holding it, which adds one more level of
        // summed durations.
        auto place = [&](const TweenPtr& tween) -> TweenPtr {
            if (!row.wrapped) return tween;
            auto own = tweens.CreateSequence();
            own->Append(tween);
            return own;
        };
        auto seq = tweens.CreateSequence();
        seq->Append(place(a));
        if (row.at < 0)
            seq->Append(place(b));
        else
            seq->Insert(row.at, place(b));
        seq->OnComplete([&] { ends.push_back("sequence"); });
        // The longest row lasts 0.5 s, so ten frames go well past the end: an element still short
        // of its end value now would never get there.
        for (int i = 0; i < 10; ++i) local.Step(0.1f);
        // Compared exactly on purpose: a tolerance would hide an element stopped a hair before its
        // end.
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 10);
        EXPECT_EQ(ends, (Trace{"second", "sequence"}));
        EXPECT_FALSE(seq->IsActive());
    }
}

TEST_F(TweenTest, SequenceStartsEachTweenFromItsValueWhenReached) {
    auto seq = engine.tweens().CreateSequence();
    seq->Append(FloatTween(10, 0.2f)->SetEase(Ease::Linear));
    seq->AppendCallback([this] { value = 100; });
    // Built while `value` is 0, but it must read its start when the sequence reaches it at 0.2 s,
    // after the callback has set 100. At 0.3 s it is halfway from 100 to 0, hence 50.
    seq->Append(FloatTween(0, 0.2f)->SetEase(Ease::Linear));
    Steps(3);  // 0.3 s: the second tween runs from 100
    EXPECT_NEAR(value, 50, 1e-3);
    Steps(1);
    EXPECT_NEAR(value, 0, 1e-4);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    struct Row {
        bool complete;
        float expected;
        Trace trace;
    };
    // Five linear frames bring the value to 5. A plain kill leaves it there and runs the kill
    // callback alone; a completing kill jumps to 10 and first runs the callback still waiting at
    // the end of the sequence.
    const Row rows[] = {{false, 5, {"kill"}}, {true, 10, {"end callback", "complete", "kill"}}};
    for (const auto& row : rows) {
        // The rows share the fixture, so what the previous one left has to be cleared.
        trace.clear();
        value = 0;
        auto seq = engine.tweens().CreateSequence();
        seq->Append(FloatTween(10, 1)->SetEase(Ease::Linear));
        seq->AppendCallback(Note("end callback"));
        seq->OnComplete(Note("complete")).OnKill(Note("kill"));
        Steps(5);
        seq->Kill(row.complete);
        // These extra frames prove that the ended sequence neither moves the value nor calls back
        // again.
        Steps(5);
        EXPECT_NEAR(value, row.expected, 1e-4) << row.complete;
        EXPECT_EQ(trace, row.trace) << row.complete;
        EXPECT_FALSE(seq->IsActive());
    }
}

TEST_F(TweenTest, CompleteWithoutCallbacksSkipsTheSequenceCallbacksOnly) {
    auto seq = engine.tweens().CreateSequence();
    seq->AppendCallback(Note("callback"));
    seq->Append(FloatTween(3, 1));
    seq->OnComplete(Note("complete"));
    // No frame has been stepped: the call itself brings the value to its end. The false argument
    // silences the callback placed inside the sequence, while OnComplete still runs.
    seq->Complete(false);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(trace, (Trace{"complete"}));
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsRootTweens) {
    // The two integers serve only as distinct addresses to use as targets.
    int a = 0;
    int b = 0;
    FloatTween(10, 1)->SetTarget(&a);
    FloatTween(10, 1)->SetTarget(&a).OnComplete(Note("completed a"));
    auto other = FloatTween(10, 1);
    other->SetTarget(&b);
    EXPECT_EQ(engine.tweens().TweensOf(&a), 2);
    Steps(1);
    // Both tweens of `a` are ended and counted, but only one carries a callback, so the trace has
    // a single entry.
    EXPECT_EQ(engine.tweens().Kill(&a, true), 2);
    EXPECT_EQ(trace, (Trace{"completed a"}));
    EXPECT_FALSE(engine.tweens().IsTweening(&a));
    EXPECT_TRUE(other->IsActive());
    EXPECT_EQ(engine.tweens().Kill(&a), 0);
}

TEST_F(TweenTest, PausedTweensWaitAndUnscaledOnesIgnoreTheTimeScale) {
    auto paused = FloatTween(10, 1);
    paused->SetEase(Ease::Linear).Pause();
    float unscaled = 0;
    engine.tweens()
        .To<float>([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 10, 1)
        ->SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Unscaled);
    // With the scale at 0 the unscaled tween still covers two frames of 0.1 s, a fifth of 0 to 10.
    engine.SetTimeScale(0);
    Steps(2);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_NEAR(unscaled, 2, 1e-4);
    engine.SetTimeScale(1);
    paused->Play();
    // Two frames after Play give 2, so the time spent paused is not made up.
    Steps(2);
    EXPECT_NEAR(value, 2, 1e-4);
}

TEST_F(TweenTest, NestingAStartedTweenIsRefusedAndItKeepsPlaying) {
    // Created before the refused call, because the refusal is reported through the log.
    LogCapture log;
    auto running = FloatTween(10, 1);
    Steps(1);
    auto seq = engine.tweens().CreateSequence();
    seq->Append(running);
    EXPECT_TRUE(log.ContainsSubstring("the tween has already started"));
    EXPECT_FALSE(running->isNested());
    // Together with the first frame this passes the 1 s duration, so the tween must have finished
    // on its own and not with the sequence.
    Steps(10);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, NestedTweensCannotBeControlledAlone) {
    LogCapture log;
    auto inner = FloatTween(10, 1);
    auto seq = engine.tweens().CreateSequence();
    seq->Append(inner);
    // Only a message comes of this call; the inner tween ends when the sequence holding it is
    // killed.
    inner->Kill();
    EXPECT_TRUE(inner->IsActive());
    EXPECT_TRUE(log.ContainsSubstring("nested in a sequence"));
    seq->Kill();
    EXPECT_FALSE(inner->IsActive());
}

TEST_F(TweenTest, CallbacksMayKillOrCompleteTheirOwnSequence) {
    auto seq = engine.tweens().CreateSequence();
    // Sits at time 0, so the sequence is killed in the middle of its own first update, with a
    // tween still to come. The kill callback must run once.
    seq->AppendCallback([&] { seq->Kill(); });
    seq->Append(FloatTween(10, 1));
    seq->OnKill(Note("kill"));
    Steps(1);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_EQ(trace, (Trace{"kill"}));

    trace.clear();
    auto completing = engine.tweens().CreateSequence();
    completing->Append(FloatTween(20, 1));
    // Completes from inside the update callback after 0.1 s of 1 s: the value must be at 20
    // already, with completion reported once.
    completing->OnUpdate([&] { completing->Complete(); });
    completing->OnComplete(Note("complete"));
    Steps(1);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(trace, (Trace{"complete"}));
}

TEST_F(TweenTest, TweensCreatedDuringAnUpdateWaitForTheNextOne) {
    auto seq = engine.tweens().CreateSequence();
    // The tween is made in the middle of the first frame. Had it joined that frame, `value` would
    // be 1 after one step and 2 after two, not 0 and 1.
    seq->AppendCallback([this] { FloatTween(10, 1)->SetEase(Ease::Linear); });
    Steps(1);
    EXPECT_FLOAT_EQ(value, 0);
    Steps(1);
    EXPECT_NEAR(value, 1, 1e-4);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenCarriesOn) {
    LogCapture log;
    // As long as one frame, so the start that throws and the completion fall in the same step.
    auto tween = FloatTween(1, 0.1f);
    tween->OnStart([] { throw std::runtime_error("boom"); }).OnComplete(Note("complete"));
    Steps(1);
    EXPECT_TRUE(log.ContainsSubstring("boom"));
    EXPECT_EQ(trace, (Trace{"complete"}));
}

TEST_F(TweenTest, TransformTweensDieWithTheirObject) {
    auto object = engine.world().CreateGameObject("Mover");
    auto move = TweenPosition(engine.tweens(), *object, {10, 0, 0}, 1);
    move->SetEase(Ease::Linear).OnKill(Note("kill")).OnComplete(Note("complete"));
    Steps(5);
    EXPECT_NEAR(object->transform().position().x, 5, 1e-4);
    EXPECT_EQ(engine.tweens().TweensOf(&object->transform()), 1);
    engine.world().Destroy(*object);  // at the end of the next frame
    object.Reset();
    // The object lasts through the first of these frames; the second meets a tween whose transform
    // is gone. It must end as killed, without reporting completion.
    Steps(2);
    EXPECT_FALSE(move->IsActive());
    EXPECT_EQ(trace, (Trace{"kill"}));
}

TEST_F(TweenTest, RotationAndPathTweensOfATransform) {
    auto object = engine.world().CreateGameObject("Walker");
    TweenRotation(engine.tweens(), *object, Quaternion::Euler(0, 90, 0), 1)->SetEase(Ease::Linear);
    // The path is 10 + 10 units long and takes 2 s, so it covers 1 unit a frame. After 5 frames x
    // is 5, after 15 the corner is passed and z is 5, and after 20 z is 10. The rotation plays
    // alongside on the same transform and is at 45 of its 90 degrees after 5 frames.
    TweenPath(engine.tweens(), *object, {{10, 0, 0}, {10, 0, 10}}, 2)->SetEase(Ease::Linear);
    Steps(5);
    EXPECT_NEAR(AngleBetween(object->transform().rotation(), Quaternion::Euler(0, 45, 0)), 0, 0.05f);
    EXPECT_NEAR(object->transform().position().x, 5, 1e-3);
    Steps(10);
    EXPECT_NEAR(object->transform().position().x, 10, 1e-3);
    EXPECT_NEAR(object->transform().position().z, 5, 1e-3);
    Steps(5);
    EXPECT_NEAR(object->transform().position().z, 10, 1e-3);
}

}  // namespace
}  // namespace platform::tween
