/*
 * Checks that an HTTP base address on this machine counts as reachable over the local network, and
 * that the forced switch overrides this.
 */
#include "engine/services/Reachability.hpp"

#include "engine/services/HttpClient.hpp"

#include <gtest/gtest.h>

namespace {
using engine::NetworkReachability;
using engine::Reachability;

TEST(Reachability, ServerOnThisMachineIsReachableUnlessForcedOff) {
    engine::HttpClient::Main().SetBaseAddress("http://127.0.0.1:9");

    const auto normally = Reachability::Current();
    Reachability::SetForcedNotReachable(true);
    const auto forced = Reachability::Current();
    // The switch and the base address are shared state, so both are put back for later tests.
    Reachability::SetForcedNotReachable(false);

    EXPECT_EQ(normally, NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(forced, NetworkReachability::NotReachable);
    engine::HttpClient::Main().SetBaseAddress("");
}

}  // namespace
