#pragma once
// For tests that draw into a real window. Without a display, a test runs itself again in a child
// process under `xvfb-run -a` (a virtual 1280 x 720 screen) and passes or fails with it; without
// a display and without xvfb-run it is skipped. Call from SetUp; when it answers true the test
// ran elsewhere and its body should return at once.
namespace sftest {

bool RunElsewhereWithoutDisplay();

}  // namespace sftest
