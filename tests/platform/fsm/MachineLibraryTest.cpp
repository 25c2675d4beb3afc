#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/Resources.h"
#include "platform/fsm/FsmTestSupport.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/log/LogCapture.h"

namespace platform::fsm {
namespace {

using namespace testing;

struct MachineLibraryTest : ::testing::Test, FsmFixture {};

struct RefusalCase {
    const char* what;
    const char* document;
    const char* item;  // the part of the one error line that names the fault
};

TEST_F(MachineLibraryTest, MalformedMachineIsRefusedWholeWithOneLineNamingTheItem) {
    const RefusalCase cases[] = {
        {"unknown action class", R"({"states": [{"name": "A", "actions": [{"type": "Fly"}]}]})",
         "unknown action class 'Fly' (state 'A', action 1)"},
        {"transition to an unknown state", R"({"states": [{"name": "A", "transitions": {"GO": "Nowhere"}}]})",
         "state 'A': transition 'GO' to unknown state 'Nowhere'"},
        {"unknown global transition target",
         R"({"globalTransitions": {"X": "B"}, "states": [{"name": "A"}]})",
         "global transitions: transition 'X' to unknown state 'B'"},
        {"unknown start state", R"({"startState": "Z", "states": [{"name": "A"}]})",
         "unknown start state 'Z'"},
        {"unknown variable",
         R"({"states": [{"name": "A", "actions": [{"type": "Wait", "params": {"time": {"var": "Delay"}}}]}]})",
         "unknown variable 'Delay' (float) in parameter 'time'"},
        {"variable of another kind", R"({"variables": [{"name": "Delay", "type": "int"}],
             "states": [{"name": "A", "actions": [{"type": "Wait", "params": {"time": {"var": "Delay"}}}]}]})",
         "unknown variable 'Delay' (float)"},
        {"unknown global variable",
         R"({"states": [{"name": "A", "actions": [{"type": "Wait", "params": {"time": {"global": "G"}}}]}]})",
         "unknown global variable 'G'"},
        {"parameter the action lacks",
         R"({"states": [{"name": "A", "actions": [{"type": "Wait", "params": {"tme": 1}}]}]})",
         "unknown parameter 'tme'"},
        {"parameter of the wrong form",
         R"({"states": [{"name": "A", "actions": [{"type": "Wait", "params": {"time": "soon"}}]}]})",
         "parameter 'time' expects a number"},
        {"unknown enumeration name",
         R"({"states": [{"name": "A", "actions": [{"type": "Log", "params": {"level": "Loud"}}]}]})",
         "'Loud' is not one of its names"},
        {"state declared twice", R"({"states": [{"name": "A"}, {"name": "A"}]})",
         "state 'A' is declared twice"},
        {"no states", R"({"states": []})", "no \"states\""},
        {"unknown variable type",
         R"({"variables": [{"name": "V", "type": "colour"}], "states": [{"name": "A"}]})",
         "variable 'V' has unknown type 'colour'"},
        {"bad initial value",
         R"({"variables": [{"name": "V", "type": "int", "value": 1.5}], "states": [{"name": "A"}]})",
         "variable 'V' (int) has a value that is not an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_EQ(Define(c.document, "fsm/Case.json"), nullptr);
        ASSERT_EQ(log.Count(LogType::Error), 1);
        const auto line = log.Messages().front();
        EXPECT_EQ(line.rfind("#Fsm# Machine file fsm/Case.json refused: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.item), std::string::npos) << line;
    }
}

TEST_F(MachineLibraryTest, RefusedFileAddsNoGlobalsAndGoodFilesShareThem) {
    EXPECT_EQ(Define(R"({"globals": [{"name": "Day", "type": "int", "value": 4}],
                         "states": [{"name": "A", "actions": [{"type": "Fly"}]}]})"),
              nullptr);
    EXPECT_EQ(library->Globals().KindOf("Day"), std::nullopt);

    const char* writer = R"({"globals": [{"name": "Day", "type": "int", "value": 4}],
        "states": [{"name": "A", "actions": [{"type": "SetIntValue", "params": {"variable": {"global": "Day"}, "value": 7}}]}]})";
    const char* reader = R"({"globals": [{"name": "Day", "type": "int", "value": 1}],
        "variables": [{"name": "Seen", "type": "int"}],
        "states": [{"name": "A", "actions": [{"type": "SetIntValue", "params": {"variable": {"var": "Seen"}, "value": {"global": "Day"}}}]}]})";
    auto readerMachine = Make(reader);
    auto writerMachine = Make(writer);
    ASSERT_NE(readerMachine, nullptr);
    EXPECT_EQ(library->Globals().Find<int>("Day")->value, 1);  // the first declaration gives the value
    writerMachine->Start();
    readerMachine->Start();
    EXPECT_EQ(readerMachine->GetVariables().Find<int>("Seen")->value, 7);

    LogCapture log;
    EXPECT_EQ(Define(R"({"globals": [{"name": "Day", "type": "string"}], "states": [{"name": "A"}]})"),
              nullptr);
    EXPECT_TRUE(log.ContainsSubstring("global variable 'Day' is already a int"));
}

TEST_F(MachineLibraryTest, FilesAreReadOnceAndAFaultyFileIsReportedOnce) {
    const auto previous = Resources::Root();
    Resources::SetRoot(std::filesystem::path(SALON_ASSETS_DIR).parent_path() / "tests" / "platform" /
                       "fixtures");
    LogCapture log;
    const auto first = library->Load("fsm/Blink");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Blink");
    EXPECT_EQ(library->Load("fsm/Blink"), first);

    EXPECT_EQ(library->Load("fsm/NotJson"), nullptr);
    EXPECT_EQ(library->Load("fsm/NotJson"), nullptr);
    EXPECT_EQ(library->Load("fsm/Missing"), nullptr);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"#Fsm# Machine file fsm/NotJson refused: not valid JSON",
                                        "#Fsm# Machine file fsm/Missing not found"}));
    Resources::SetRoot(previous);
}

TEST_F(MachineLibraryTest, ParametersReadConstantsAndWriteThroughVariables) {
    auto machine = Make(R"({"variables": [{"name": "Count", "type": "int", "value": 1},
        {"name": "Next", "type": "string", "value": "GO"}, {"name": "Text", "type": "string", "value": "from a variable"}],
        "states": [{"name": "A", "actions": [
            {"type": "SetIntValue", "params": {"variable": {"var": "Count"}, "value": 5}},
            {"type": "Log", "params": {"text": {"var": "Text"}, "level": "Warning"}},
            {"type": "Probe", "params": {"tag": "a", "finish": true, "onEnter": {"var": "Next"}}}],
          "transitions": {"GO": "B"}}, {"name": "B"}]})");
    LogCapture log;
    machine->Start();
    EXPECT_EQ(machine->GetVariables().Find<int>("Count")->value, 5);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries().front().type, LogType::Warning);
    EXPECT_EQ(log.Entries().front().message, "#Fsm# from a variable");
    EXPECT_EQ(machine->ActiveStateName(), "B");  // the event's name came from the text variable
}

}  // namespace
}  // namespace platform::fsm
