/*
 * Feeds machine documents to the library and checks what it accepts, what it refuses and what it
 * logs. A refusal gives a null definition and one error line with the source's name and the faulty
 * item, and adds nothing to the shared globals. Documents come in as text through the fixture's
 * Define and Make, or as files through Load, which remembers successes and failures alike. Two
 * tests also start the machines, to see that globals are shared between them and that parameters
 * resolve to constants or variables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/assets/Resources.h"
#include "platform/fsm/FsmTestSupport.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/log/LogCapture.h"

namespace platform::fsm {
namespace {

using namespace testing;

// Its declaration of parameters throws.
class BadDeclaration : public Action {
  public:
    // Fails while the library is still reading the document, before any machine exists, so the
    // exception has to end up in the refusal's error line.
    void Describe(ParamVisitor&) override { throw std::runtime_error("no table"); }
};

struct MachineLibraryTest : ::testing::Test, FsmFixture {
    // The FsmFixture constructor has already run here, so this adds to a registry that holds the
    // stock actions, Probe and Thrower.
    MachineLibraryTest() { library->Actions().Register<BadDeclaration>("BadDeclaration"); }
};

struct RefusalCase {
    const char* what;
    const char* document;
    const char* item;  // the part of the one error line that names the fault
};

TEST_F(MachineLibraryTest, MalformedMachineIsRefusedWholeWithOneLineNamingTheItem) {
    // Messages count actions from 1, so the second action of state B is 'action 2'. A variable is
    // looked up by name and kind together, which is why an int named Delay is reported as an
    // unknown float. The value 1e39 fits a double but passes the largest float, about 3.4e38. A
    // document may hold a second fault, as with 'tme', which also leaves the required 'time'
    // missing; one line is still expected, for the fault listed.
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
         R"({"states": [{"name": "A", "actions": [{"type": "Log", "params": {"text": "x", "level": "Loud"}}]}]})",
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
        {"misspelt document member", R"({"startstate": "A", "states": [{"name": "A"}]})",
         "the document: unknown member \"startstate\""},
        {"misspelt global transitions", R"({"globalTransition": {"X": "A"}, "states": [{"name": "A"}]})",
         "the document: unknown member \"globalTransition\""},
        {"misspelt state member", R"({"states": [{"name": "A", "transition": {"GO": "A"}}]})",
         "state 'A': unknown member \"transition\""},
        {"misspelt actions", R"({"states": [{"name": "A", "action": [{"type": "Wait"}]}]})",
         "state 'A': unknown member \"action\""},
        {"misspelt action member",
         R"({"states": [{"name": "A", "actions": [{"type": "Wait", "param": {"time": 1}}]}]})",
         "state 'A', action 1 (Wait): unknown member \"param\""},
        {"misspelt variable member",
         R"({"variables": [{"name": "V", "type": "int", "vaule": 3}], "states": [{"name": "A"}]})",
         "variable 'V': unknown member \"vaule\""},
        {"output given as a constant", R"({"variables": [{"name": "Label", "type": "string"}],
             "states": [{"name": "A", "actions": [{"type": "SetStringValue", "params": {"variable": "Label", "value": "x"}}]}]})",
         "state 'A', action 1 (SetStringValue): output parameter 'variable' needs a variable reference"},
        {"output missing",
         R"({"states": [{"name": "A", "actions": [{"type": "SetIntValue", "params": {"value": 3}}]}]})",
         "output parameter 'variable' is missing"},
        {"required parameter missing", R"({"states": [{"name": "A", "actions": [{"type": "Wait"}]}]})",
         "state 'A', action 1 (Wait): required parameter 'time' is missing"},
        {"float constant past the float range",
         R"({"states": [{"name": "A", "actions": [{"type": "Wait", "params": {"time": 1e39}}]}]})",
         "parameter 'time' expects a number within the float range"},
        {"float initial value past the float range",
         R"({"variables": [{"name": "V", "type": "vector2", "value": [0, -1e39]}], "states": [{"name": "A"}]})",
         "variable 'V' (vector2) has a value that is not [x, y]"},
        {"action class that throws while declaring its parameters",
         R"({"states": [{"name": "Idle"}, {"name": "B", "actions": [{"type": "Wait", "params": {"time": 1}}, {"type": "BadDeclaration"}]}]})",
         "state 'B', action 2 (BadDeclaration): the action class failed while declaring its parameters: "
         "no table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case keeps the count to this document's own errors.
        LogCapture log;
        EXPECT_EQ(Define(c.document, "fsm/Case.json"), nullptr);
        ASSERT_EQ(log.Count(LogType::Error), 1);
        const auto line = log.Messages().front();
        // With position 0, rfind can match only at the start of the line, so this is a prefix
        // test; the item may stand anywhere in the line.
        EXPECT_EQ(line.rfind("#Fsm# Machine file fsm/Case.json refused: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.item), std::string::npos) << line;
    }
}

TEST_F(MachineLibraryTest, RefusedFileAddsNoGlobalsAndGoodFilesShareThem) {
    // The declaration of Day is sound and the fault lies in an action, so this shows that a
    // refused document leaves none of its good parts behind.
    EXPECT_EQ(Define(R"({"globals": [{"name": "Day", "type": "int", "value": 4}],
                         "states": [{"name": "A", "actions": [{"type": "Fly"}]}]})"),
              nullptr);
    EXPECT_EQ(library->Globals().KindOf("Day"), std::nullopt);

    const char* writer = R"({"globals": [{"name": "Day", "type": "int", "value": 4}],
        "states": [{"name": "A", "actions": [{"type": "SetIntValue", "params": {"variable": {"global": "Day"}, "value": 7}}]}]})";
    const char* reader = R"({"globals": [{"name": "Day", "type": "int", "value": 1}],
        "variables": [{"name": "Seen", "type": "int"}],
        "states": [{"name": "A", "actions": [{"type": "SetIntValue", "params": {"variable": {"var": "Seen"}, "value": {"global": "Day"}}}]}]})";
    // The reader is made first, so its Day of 1 stands and the writer's 4 is ignored.
    auto readerMachine = Make(reader);
    auto writerMachine = Make(writer);
    ASSERT_NE(readerMachine, nullptr);
    EXPECT_EQ(library->Globals().Find<int>("Day")->value, 1);  // the first declaration gives the value
    // The writer must start first: it sets Day to 7 on entry, and the reader then copies that 7
    // into Seen. Started the other way round, the reader would copy 1.
    writerMachine->Start();
    readerMachine->Start();
    EXPECT_EQ(readerMachine->GetVariables().Find<int>("Seen")->value, 7);

    LogCapture log;
    // A global may be declared again only with the same kind; a string named Day refuses the whole
    // document.
    EXPECT_EQ(Define(R"({"globals": [{"name": "Day", "type": "string"}], "states": [{"name": "A"}]})"),
              nullptr);
    EXPECT_TRUE(log.ContainsSubstring("global variable 'Day' is already a int"));
}

TEST_F(MachineLibraryTest, FilesAreReadOnceAndAFaultyFileIsReportedOnce) {
    // The root is shared by the whole process, so the old one is kept here and put back at the end
    // for the tests that follow.
    const auto previous = Resources::Root();
    Resources::SetRoot(std::filesystem::path(SALON_ASSETS_DIR).parent_path() / "tests" / "platform" /
                       "fixtures");
    LogCapture log;
    const auto first = library->Load("fsm/Blink");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Blink");
    // The same pointer, not an equal copy: a file loaded twice gives one shared definition.
    EXPECT_EQ(library->Load("fsm/Blink"), first);

    // Four failing loads give three lines, because the second load of NotJson is answered without
    // a new report.
    EXPECT_EQ(library->Load("fsm/NotJson"), nullptr);
    EXPECT_EQ(library->Load("fsm/NotJson"), nullptr);
    EXPECT_EQ(library->Load("fsm/Missing"), nullptr);
    EXPECT_EQ(library->Load("fsm/TooDeep"), nullptr);
    const auto lines = log.Messages();
    ASSERT_EQ(lines.size(), 3u);
    // Only the start is compared here, which leaves the detail in brackets open; the other two
    // lines must match in full.
    EXPECT_EQ(lines[0].rfind("#Fsm# Machine file fsm/NotJson refused: not valid JSON (", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "#Fsm# Machine file fsm/Missing not found");
    EXPECT_EQ(
        lines[2],
        "#Fsm# Machine file fsm/TooDeep refused: not valid JSON (The document is nested deeper than 256 "
        "levels.)");
    Resources::SetRoot(previous);
}

TEST_F(MachineLibraryTest, ParametersReadConstantsAndWriteThroughVariables) {
    // Entering A runs three actions in turn: Count goes from 1 to 5, the log gets the content of
    // Text, and the probe sends the event named by Next. That event is GO, so the machine is in B
    // when Start returns.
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
