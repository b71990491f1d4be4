// Developer tool: the key that the simulated devices accept for a key request.
//   corvex-reset-key [--secret-file FILE] [REQUEST | --request-file FILE]
// The secret is read from a file (default: the environment variable CORVEX_DEVSIM_RESET_SECRET), never from the
// command line, so that it does not show in process lists.

#include "ResetKey.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

constexpr std::streamsize kMaxFile = 4096;

bool readSmallFile(const char *path, std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(static_cast<size_t>(kMaxFile) + 1, '\0');
    in.read(&text[0], kMaxFile + 1);
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > static_cast<size_t>(kMaxFile))
        return false;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\0'))
        text.pop_back();
    const size_t zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero); // a key-request file holds the request text up to its first zero byte
    return true;
}

int usage()
{
    std::cerr << "usage: corvex-reset-key [--secret-file FILE] (REQUEST | --request-file FILE)\n"
                 "       the secret defaults to $CORVEX_DEVSIM_RESET_SECRET, else the simulator's default\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const char *fromEnvironment = std::getenv("CORVEX_DEVSIM_RESET_SECRET");
    std::string secret = fromEnvironment && *fromEnvironment ? fromEnvironment : devsim::defaultResetSecret();
    std::string request;
    bool haveRequest = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--secret-file") && i + 1 < argc) {
            if (!readSmallFile(argv[++i], secret)) {
                std::cerr << "cannot read the secret file\n";
                return 1;
            }
        } else if (!std::strcmp(argv[i], "--request-file") && i + 1 < argc) {
            if (!readSmallFile(argv[++i], request)) {
                std::cerr << "cannot read the request file (at most " << kMaxFile << " bytes)\n";
                return 1;
            }
            haveRequest = true;
        } else if (argv[i][0] != '-' && !haveRequest) {
            request = argv[i];
            haveRequest = true;
        } else {
            return usage();
        }
    }
    const std::string key = devsim::resetKeyFor(secret, request);
    if (!haveRequest || key.empty())
        return usage();
    std::cout << key << '\n';
    return 0;
}
