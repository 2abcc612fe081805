// The window tests, one QtTest class per concern, run in one program.

#include "widget_test_main.h"

namespace hm3300::app::test {
// Each of these runs one QtTest class with the program's arguments and returns what QTest::qExec
// gave for it, as runStartupTests and runStatusBarTests do.
int runAppSettingsTests(int argc, char** argv);
int runStartupTests(int argc, char** argv);
int runLanguageTests(int argc, char** argv);
int runFileCommandsTests(int argc, char** argv);
int runCsvCommandsTests(int argc, char** argv);
int runDesktopTests(int argc, char** argv);
int runUnsavedChangesTests(int argc, char** argv);
int runWarningLanguageTests(int argc, char** argv);
int runStatusBarTests(int argc, char** argv);
int runAccessibilityTests(int argc, char** argv);
int runPrintCommandsTests(int argc, char** argv);
int runCompareFileTests(int argc, char** argv);
}  // namespace hm3300::app::test

int main(int argc, char** argv) {
    using namespace hm3300::app::test;
    // Only the suites in this list run in this program, so a suite declared above but left out of
    // the list is never run.
    return runSuites(
        argc, argv,
        {runAppSettingsTests, runStartupTests, runLanguageTests, runFileCommandsTests,
         runCsvCommandsTests, runDesktopTests, runUnsavedChangesTests, runWarningLanguageTests,
         runStatusBarTests, runAccessibilityTests, runPrintCommandsTests, runCompareFileTests});
}
