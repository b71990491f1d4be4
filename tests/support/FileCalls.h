#pragma once

#include <functional>

// The C library's calls that open, link and rename files, as this test program makes them (its own code and the
// libraries it links alike), with what a test puts in their way: a file system that has no files without a name,
// or a step run just before each such call of one thread. Linked into the test programs that write files.
namespace FileCalls {

// While on, an open of a file without a name (O_TMPFILE) fails with EOPNOTSUPP, as on the file systems that have no
// such files (some network and removable ones); in every thread. Also on from the start when the program runs with
// CORVEX_TEST_REFUSE_UNNAMED_FILES=1 (a child the test starts).
void refuseUnnamedFiles(bool refuse);
// The opens refused so since the program started.
int unnamedFilesRefused();

// Runs step before each open, link and rename the calling thread makes, with the call's name ("open", "openat",
// "linkat", "renameat2" ...); an empty step stops it. Calls the step makes itself and other threads' calls pass.
void beforeEachCall(std::function<void(const char *call)> step);

} // namespace FileCalls
