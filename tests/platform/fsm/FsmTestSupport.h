#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/fsm/Action.h"
#include "platform/fsm/Machine.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/fsm/actions/StockActions.h"

namespace platform::fsm::testing {

using Json = nlohmann::ordered_json;
using Trace = std::vector<std::string>;

// Records its hooks as "enter:<tag>", "update:<tag>", "exit:<tag>". Finishes on entry when asked, or after
// `updates` updates; sends `onEnter` from its enter hook and `onUpdate` from each update hook.
class Probe : public Action {
  public:
    explicit Probe(Trace& trace) : trace_(trace) {}

    StringParam tag;
    BoolParam finish;
    IntParam updates;
    EventParam onEnter;
    EventParam onUpdate;

    void Describe(ParamVisitor& v) override {
        v("tag", tag);
        v("finish", finish);
        v("updates", updates);
        v("onEnter", onEnter);
        v("onUpdate", onUpdate);
    }
    void OnEnter() override {
        trace_.push_back("enter:" + tag.Value());
        done_ = 0;
        if (finish.Value()) Finish();
        if (onEnter.IsSet()) SendEvent(onEnter.Name());
    }
    void OnUpdate() override {
        trace_.push_back("update:" + tag.Value());
        if (updates.IsSet() && ++done_ >= updates.Value()) Finish();
        if (onUpdate.IsSet()) SendEvent(onUpdate.Name());
    }
    void OnExit() override { trace_.push_back("exit:" + tag.Value()); }

  private:
    Trace& trace_;
    int done_ = 0;
};

// Throws from its enter hook: a std::exception, or (with "plain") an int.
class Thrower : public Action {
  public:
    BoolParam plain;
    void Describe(ParamVisitor& v) override { v("plain", plain); }
    void OnEnter() override {
        if (plain.Value()) throw 42;
        throw std::runtime_error("broken action");
    }
};

// A library with the stock actions, "Probe" (recording into `trace`) and "Thrower".
struct FsmFixture {
    Trace trace;
    std::shared_ptr<MachineLibrary> library = std::make_shared<MachineLibrary>();

    FsmFixture() {
        actions::RegisterStockActions(library->Actions());
        library->Actions().Register("Probe", [this] { return std::make_shared<Probe>(trace); });
        library->Actions().Register<Thrower>("Thrower");
    }

    std::shared_ptr<const MachineDefinition> Define(const std::string& text, std::string source = "test") {
        return library->Read(Json::parse(text), std::move(source));
    }
    std::unique_ptr<Machine> Make(const std::string& text) {
        auto definition = Define(text);
        return definition ? std::make_unique<Machine>(definition, library, nullptr) : nullptr;
    }
};

}  // namespace platform::fsm::testing
