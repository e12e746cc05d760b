#pragma once
// ServerContext: what every endpoint handler works with.
#include "server/NicknameRule.hpp"
#include "server/ServerClock.hpp"
#include "server/ServerStore.hpp"

namespace server {

struct ServerContext {
    ServerStore& Store;
    ServerClock Clock;
    NicknameRule Nicknames;
};

}  // namespace server
