#pragma once
// ServerSwitchRoutes: the endpoints that read the server's clock and switches: "time.php",
// "week.php", "server_status.json", "game_check.php", "event_percent.json", "menu_status.json".
#include "server/ServerRequest.hpp"

namespace server {

class ServerSwitchRoutes {
public:
    static void Register(ServerRouter& router);
};

}  // namespace server
