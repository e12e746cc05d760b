/*
 * Answers from three sources in a fixed order: the forced switch, then a game server address on
 * this machine, then the state of the network interfaces. Only the interface scan is cached, in
 * statics inside Current(), so the switch and the address take effect on the very next call.
 */
#include "engine/services/Reachability.hpp"

#include "engine/services/HttpClient.hpp"

#include <ifaddrs.h>
#include <net/if.h>

#include <string_view>

namespace engine {
namespace {
constexpr std::chrono::seconds kRecheckAfter{1};

bool ServerOnThisMachine() {
    std::string_view address = HttpClient::Main().BaseAddress();
    const size_t scheme = address.find("://");
    if (scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
    return address.starts_with("127.") || address.starts_with("localhost") || address.starts_with("[::1]");
}

bool InterfaceUp() {
    ifaddrs* list = nullptr;
    // A failed listing counts as no network.
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* at = list; at && !up; at = at->ifa_next) {
        // An entry may carry no address, so the pointer is tested before its family is read.
        // Loopback is skipped because it stays up with no network at all.
        if (!at->ifa_addr || (at->ifa_flags & IFF_LOOPBACK)) continue;
        const bool running = (at->ifa_flags & IFF_UP) && (at->ifa_flags & IFF_RUNNING);
        const int family = at->ifa_addr->sa_family;
        up = running && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(list);
    return up;
}
}  // namespace

NetworkReachability Reachability::Current() {
    if (s_forcedNotReachable) return NetworkReachability::NotReachable;
    if (ServerOnThisMachine()) return NetworkReachability::ReachableViaLocalAreaNetwork;
    static std::chrono::steady_clock::time_point checkedAt;
    static bool checked = false;
    static bool up = false;
    const auto now = std::chrono::steady_clock::now();
    // The flag forces a scan on the first call, when checkedAt holds no real reading yet.
    if (!checked || now - checkedAt >= kRecheckAfter) {
        checked = true;
        up = InterfaceUp();
        checkedAt = now;
    }
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
