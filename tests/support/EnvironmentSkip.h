#pragma once

// A test case that cannot run on this machine (a permission or a tool it lacks) skips visibly: a program that
// used CORVEX_SKIP_HERE and failed nothing ends with kSkipExitCode, which CTest reports as skipped (every test
// has it as SKIP_RETURN_CODE), not passed. A program with failures still ends failed.
#include <QtTest>

namespace EnvironmentSkip {

constexpr int kSkipExitCode = 77;

inline bool &happened()
{
    static bool skipped = false;
    return skipped;
}

inline int exitCode(int failures)
{
    if (failures != 0)
        return failures == kSkipExitCode ? failures + 1 : failures;
    return happened() ? kSkipExitCode : 0;
}

} // namespace EnvironmentSkip

#define CORVEX_SKIP_HERE(message)                                                                                      \
    do {                                                                                                               \
        EnvironmentSkip::happened() = true;                                                                            \
        QSKIP(message);                                                                                                \
    } while (false)

// QTEST_MAIN and QTEST_GUILESS_MAIN with the exit code above.
#define CORVEX_TEST_MAIN_APP(TestObject, Application)                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        Application app(argc, argv);                                                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return EnvironmentSkip::exitCode(QTest::qExec(&tc, argc, argv));                                               \
    }
#define CORVEX_TEST_MAIN(TestObject) CORVEX_TEST_MAIN_APP(TestObject, QApplication)
#define CORVEX_TEST_GUILESS_MAIN(TestObject) CORVEX_TEST_MAIN_APP(TestObject, QCoreApplication)
