#pragma once
// ServerAccountRoutes: accounts, device tokens and the saved copy: "smart_user.php" (lookup,
// registration, token notice), "inside_check.php" (saved-copy query, device check), "save_data.php",
// "load_data.php" and "Inside_user.php". One device per account: a save from a device whose token
// is not the registered one is refused here too, not only by the separate check.
#include "server/ServerRequest.hpp"

namespace server {

class ServerAccountRoutes {
public:
    static constexpr size_t kSaveCap = 1024 * 1024;  // bytes of a save file, before Base64

    static void Register(ServerRouter& router);
};

}  // namespace server
