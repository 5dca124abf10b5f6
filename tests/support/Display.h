#pragma once
// For tests that draw into a real window. Without a display, a test runs itself again in a child
// process under `xvfb-run -a` (a virtual 1280 x 720 screen) and passes or fails with it; without
// a display and without xvfb-run it is skipped. Call from SetUp; when it answers true the test
// ran elsewhere and its body should return at once.
#include <string>
#include <vector>

namespace sftest {

bool RunElsewhereWithoutDisplay();

// xvfb-run's options that pick a free display: the search starts at a number drawn from this
// process's id, so that tests starting at the same moment do not race for the same display.
std::vector<std::string> XvfbDisplayOptions();

// The address sanitizer's options for a process that opens the display: the display stack (the
// GL driver, D-Bus) keeps allocations to the end of the process, and the driver is unloaded by
// then, so the leak check would blame them on us. Outside sanitizer builds the options are unused.
std::string DisplayProcessAsanOptions();

}  // namespace sftest
