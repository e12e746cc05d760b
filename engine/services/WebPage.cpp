/*
 * Checks an address, then passes it to the opener as a separate process. Open() returns once that
 * process has started and does not learn how it ended; a detached thread waits for it.
 */
#include "engine/services/WebPage.hpp"

#include "engine/Log.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {
namespace {
// The prefix must be given in lower case, because only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool WebPage::Allowed(std::string_view address) {
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        // The byte is unsigned here; as a negative char, anything from 0x80 up would be refused as
        // a control character.
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else
        return false;
    // A scheme followed by nothing, or directly by another slash, names no host.
    return !rest.empty() && rest.front() != '/';
}

bool WebPage::Open(std::string_view address) {
    if (!Allowed(address)) {
        Log::Warn("web page: refused an address that is not a plain http or https address");
        return false;
    }
    std::string program = s_opener;
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, so the message is built from it and not from errno.
    const int failed = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Log::Error("web page: cannot start {}: {}", program, std::strerror(failed));
        return false;
    }
    // Reap the opener when it ends, so no zombie is left behind.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait before the child ends, so it is repeated.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
