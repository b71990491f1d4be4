// Gives a test program run by hand the environment CTest sets for it; values already set are kept.
#include <cstdlib>

namespace {

struct TestEnvironmentDefaults
{
    TestEnvironmentDefaults()
    {
        setenv("CORVEX_TEST_SOURCE_DIR", CORVEX_SOURCE_DIR, 0);
        setenv("CORVEX_BIN_DIR", CORVEX_BUILD_BIN_DIR, 0);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // LAN discovery never multicasts from a test: it asks the simulator's group endpoint on loopback.
        setenv("CORVEX_QUARN_TARGETS", "127.0.0.1:37020", 0);
        setenv("CORVEX_QUARN_BIND", "127.0.0.1", 0);
    }
};

const TestEnvironmentDefaults defaults;

} // namespace
