#pragma once
// ServerAdmin: the operators' commands, run on the command line against the database file (also
// while a server uses it): mail, coupons, maintenance and its pass list, versions, the menu and
// event switches, suspensions and chat bans. Never reachable over HTTP.
#include <string>
#include <vector>

namespace server {

class ServerAdmin {
public:
    // args[0] is the command. Returns the process exit code (0 done, 1 failed, 2 bad usage).
    static int Run(const std::string& dbPath, const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace server
