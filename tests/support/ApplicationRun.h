#pragma once

// The application's event loop run as the program's main() runs it, until
// the program ends it: its exit code. A watchdog ends it with kWatchdogExit
// once patienceMs are up, so a program that never quits cannot hang the
// test. The watchdog goes with the loop: left behind, it would end whatever
// a later test waits in, and every wait after it would return at once.
namespace ApplicationRun {

constexpr int kWatchdogExit = 99;

int untilExit(int patienceMs = 5000);

} // namespace ApplicationRun
