// The channel grid and the channel editing, run in one program.

#include "widget_test_main.h"

namespace hm3300::app::test {
// Each runs one suite with the program's arguments and returns its status, as the suite runners in
// the other test files do.
int runChannelGridTests(int argc, char** argv);
int runChannelEditingTests(int argc, char** argv);
int runUndoTests(int argc, char** argv);
int runRowCommandsTests(int argc, char** argv);
int runChannelEntryTests(int argc, char** argv);
int runKeyboardTests(int argc, char** argv);
int runTableCommandsTests(int argc, char** argv);
}  // namespace hm3300::app::test

// main returns what runSuites gives for all seven suites.
int main(int argc, char** argv) {
    using namespace hm3300::app::test;
    return runSuites(
        argc, argv,
        {runChannelGridTests, runChannelEditingTests, runUndoTests, runRowCommandsTests,
         runChannelEntryTests, runKeyboardTests, runTableCommandsTests});
}
