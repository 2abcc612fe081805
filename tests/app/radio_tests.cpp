// The programming dialog against the virtual radio, a write ended by SIGTERM, and writes read
// back and compared with the radio.

#include "widget_test_main.h"

namespace hm3300::app::test {
int runProgrammingDialogTests(int argc, char** argv);
int runTerminationTests(int argc, char** argv);
int runRadioCompareTests(int argc, char** argv);
}  // namespace hm3300::app::test

int main(int argc, char** argv) {
    using namespace hm3300::app::test;
    return runSuites(argc, argv,
                     {runProgrammingDialogTests, runTerminationTests, runRadioCompareTests});
}
