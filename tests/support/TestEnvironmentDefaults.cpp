// Gives a test program run by hand the environment CTest sets for it; values already set are kept.
#include <cstdlib>

namespace {

struct TestEnvironmentDefaults
{
    TestEnvironmentDefaults()
    {
        setenv("CORVEX_TEST_SOURCE_DIR", CORVEX_SOURCE_DIR, 0);
        setenv("CORVEX_BIN_DIR", CORVEX_BUILD_BIN_DIR, 0);
        setenv("CORVEX_SHARED_DIR", CORVEX_SHARED_DIR, 0);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
};

const TestEnvironmentDefaults defaults;

} // namespace
