/*
 * Runs a program under limits on memory, processor time, elapsed time and output, and collects
 * what it writes to its standard output. run prepares everything and forks; the child sets itself
 * up in execChild while the parent reads the pipe until it ends, the time is up or the output
 * grows too large. reap then collects the child, by force if needed, and its status becomes the
 * Outcome. One clock covers reading and reaping, so both share the same time limit.
 */
#include "LimitedChild.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Spreadsheet {

namespace {

// Owns one descriptor and closes it when it goes out of scope; -1 stands for none.
class Fd
{
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// Between fork and exec only async-signal-safe calls: everything is prepared before the fork.
[[noreturn]] void execChild(const char *program, char *const argv[], int inputFd, int outputFd, int nullFd,
                            const rlimit &memory, const rlimit &cpu, const rlimit &noCore)
{
    // The program finds its input as descriptor 3, and only when one was given. run reads exit
    // codes 126 and 127 as not started.
    if (inputFd >= 0 && ::dup2(inputFd, 3) < 0)
        ::_exit(126);
    if (::dup2(nullFd, 0) < 0 || ::dup2(outputFd, 1) < 0 || ::dup2(nullFd, 2) < 0)
        ::_exit(126);
    // Nothing else of the parent's stays open in the child.
    ::syscall(SYS_close_range, inputFd >= 0 ? 4u : 3u, ~0u, 0u);
    if (::setrlimit(RLIMIT_AS, &memory) != 0 || ::setrlimit(RLIMIT_CPU, &cpu) != 0
        || ::setrlimit(RLIMIT_CORE, &noCore) != 0)
        ::_exit(126);
    // The signal mask survives execv, as the limits do, so signals blocked in the parent's thread
    // would stay blocked in the program.
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execv(program, argv);
    ::_exit(127);
}

// Waits for the child until the deadline, then ends it. True when it exited by itself; `status` as waitpid's.
bool reap(pid_t pid, const QElapsedTimer &clock, int timeoutMs, int &status)
{
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return true;
        if (done < 0 && errno != EINTR)
            return false;
        if (clock.elapsed() >= timeoutMs)
            break;
        ::usleep(2000);
    }
    ::kill(pid, SIGKILL);
    // Even a killed child has to be waited for, or it stays a zombie.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    return false;
}

} // namespace

LimitedChild::Outcome LimitedChild::run(const QString &program, const QStringList &arguments, int inputFd,
                                        const Limits &limits, QByteArray &output)
{
    output.clear();
    const QByteArray programPath = QFile::encodeName(program);
    std::vector<QByteArray> argumentBytes{programPath};
    for (const QString &argument : arguments)
        argumentBytes.push_back(QFile::encodeName(argument));
    // argv points into argumentBytes, which must not change from here until execv.
    std::vector<char *> argv;
    for (QByteArray &argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return Outcome::NotStarted;
    Fd readEnd(pipeFds[0]);
    Fd writeEnd(pipeFds[1]);
    Fd nullFd(::open("/dev/null", O_RDWR | O_CLOEXEC));
    if (nullFd.get() < 0)
        return Outcome::NotStarted;
    const rlimit memory{rlim_t(limits.addressSpaceBytes), rlim_t(limits.addressSpaceBytes)};
    // A timeout of 2500 ms gives 2500 / 1000 + 1 = 3 seconds: SIGXCPU comes at 3, and the hard
    // limit is 4.
    const rlim_t cpuSeconds = rlim_t(limits.timeoutMs / 1000 + 1);
    const rlimit cpu{cpuSeconds, cpuSeconds + 1};
    const rlimit noCore{0, 0};

    const pid_t pid = ::fork();
    if (pid < 0)
        return Outcome::NotStarted;
    if (pid == 0)
        execChild(programPath.constData(), argv.data(), inputFd, writeEnd.get(), nullFd.get(), memory, cpu, noCore);
    // While the parent holds the write end, the pipe never reports its end and the loop would run
    // until the deadline.
    writeEnd.reset();

    QElapsedTimer clock;
    clock.start();
    bool tooLarge = false;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 left = limits.timeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        pollfd waitFor{readEnd.get(), POLLIN, 0};
        const int ready = ::poll(&waitFor, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t got = ::read(readEnd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (output.size() + got > limits.maxOutputBytes) {
            tooLarge = true;
            break;
        }
        output.append(chunk, int(got));
    }
    readEnd.reset();
    int status = 0;
    // A limit of 0 makes reap kill a child that has not yet ended, without waiting.
    const bool exited = reap(pid, clock, tooLarge ? 0 : limits.timeoutMs, status);
    // Comes first, because the kill after too much output would otherwise pass for a timeout.
    if (tooLarge)
        return Outcome::OutputTooLarge;
    if (!exited)
        return Outcome::TimedOut;
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGXCPU ? Outcome::TimedOut : Outcome::Crashed;
    if (!WIFEXITED(status))
        return Outcome::Crashed;
    // A program that itself exits with 126 or 127 also counts as not started.
    if (WEXITSTATUS(status) == 127 || WEXITSTATUS(status) == 126)
        return Outcome::NotStarted;
    return WEXITSTATUS(status) == 0 ? Outcome::Finished : Outcome::Failed;
}

} // namespace Spreadsheet
