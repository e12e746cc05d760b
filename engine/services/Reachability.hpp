#pragma once
// Reachability: can the game reach its peers. A desktop has no carrier network: it is reachable by
// local network while a network interface is up, or while the game server runs on this machine.
// A test switch forces "not reachable".
#include <chrono>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
public:
    // Cheap enough to ask every frame: the interfaces are looked at about once a second.
    [[nodiscard]] static NetworkReachability Current();

    static void SetForcedNotReachable(bool forced) { s_forcedNotReachable = forced; }

private:
    static inline bool s_forcedNotReachable = false;
};

}  // namespace engine
