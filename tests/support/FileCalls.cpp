// The calls below replace the C library's for the whole program and hand each call on to it. The 64-bit names are
// replaced apart from the plain ones, so the headers must declare both, unchecked.
#undef _FILE_OFFSET_BITS
#undef _FORTIFY_SOURCE

#include "FileCalls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

// Read once at program start, so a child process can be started with the refusal already on. Just
// the exact value "1" turns it on; "0" or "true" leaves it off.
std::atomic_bool g_refuseUnnamed{std::getenv("CORVEX_TEST_REFUSE_UNNAMED_FILES") != nullptr
                                 && std::strcmp(std::getenv("CORVEX_TEST_REFUSE_UNNAMED_FILES"), "1") == 0};
std::atomic_int g_refused{0};
// Plain values, so that a call made while a thread ends finds no object already destroyed.
thread_local std::function<void(const char *)> *t_step = nullptr;
// Set while the step runs, so that file calls the step makes itself go straight through instead of
// starting it again.
thread_local bool t_inStep = false;

// RTLD_NEXT searches the libraries after this one. An ordinary lookup could find the replacement
// below, which would then call itself without end.
template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Runs the calling thread's step ahead of the real call, so the step sees the disk as it was
// before that call. Threads that set no step are unaffected.
void before(const char *call)
{
    if (!t_step || t_inStep)
        return;
    t_inStep = true;
    (*t_step)(call);
    t_inStep = false;
}

// False, with errno set, when the open is one the program must not have.
bool mayOpen(const char *call, int flags)
{
    before(call);
    // O_TMPFILE shares a bit with O_DIRECTORY, so the whole mask is compared: a plain O_DIRECTORY
    // open has that one bit set and must still pass.
    if ((flags & O_TMPFILE) != O_TMPFILE || !g_refuseUnnamed)
        return true;
    ++g_refused;
    // The error a file system without unnamed files gives. It is set after the step has run, so
    // the step cannot overwrite it.
    errno = EOPNOTSUPP;
    return false;
}

// The mode argument, present when the open may create a file.
mode_t modeOf(int flags, va_list arguments)
{
    // Reading an argument that was not passed is undefined, hence the flag test: O_WRONLY |
    // O_CREAT with 0600 gives 0600, O_RDONLY gives 0.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

namespace FileCalls {

void refuseUnnamedFiles(bool refuse)
{
    g_refuseUnnamed = refuse;
}

// Counts the refusals of all threads since program start; turning the refusal off does not reset
// it.
int unnamedFilesRefused()
{
    return g_refused;
}

// Replaces the step of the calling thread alone; an empty function removes it. Not to be called
// from within a step, as it deletes the function that is running.
void beforeEachCall(std::function<void(const char *)> step)
{
    delete t_step;
    t_step = step ? new std::function<void(const char *)>(std::move(step)) : nullptr;
}

} // namespace FileCalls

extern "C" {

__attribute__((visibility("default"))) int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (!mayOpen("open", flags))
        return -1;
    // Looked up on the first call and kept for later ones.
    static const auto real = next<int (*)(const char *, int, ...)>("open");
    return real(path, flags, mode);
}

__attribute__((visibility("default"))) int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    // Reported as "open" too, so a step need not know which variant the caller was built with.
    if (!mayOpen("open", flags))
        return -1;
    static const auto real = next<int (*)(const char *, int, ...)>("open64");
    return real(path, flags, mode);
}

__attribute__((visibility("default"))) int openat(int folder, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (!mayOpen("openat", flags))
        return -1;
    static const auto real = next<int (*)(int, const char *, int, ...)>("openat");
    return real(folder, path, flags, mode);
}

__attribute__((visibility("default"))) int openat64(int folder, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (!mayOpen("openat", flags))
        return -1;
    static const auto real = next<int (*)(int, const char *, int, ...)>("openat64");
    return real(folder, path, flags, mode);
}

__attribute__((visibility("default"))) int linkat(int fromFolder, const char *from, int toFolder, const char *to,
                                                  int flags)
{
    // Links and renames are announced to the step but never refused here.
    before("linkat");
    static const auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    return real(fromFolder, from, toFolder, to, flags);
}

__attribute__((visibility("default"))) int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    before("renameat");
    static const auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

__attribute__((visibility("default"))) int renameat2(int fromFolder, const char *from, int toFolder, const char *to,
                                                     unsigned int flags)
{
    before("renameat2");
    static const auto real = next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

} // extern "C"
