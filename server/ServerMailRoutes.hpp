#pragma once
// ServerMailRoutes: the mailbox and coupons: "post_list.php", "post_proc.php", "coupon_proc.php".
// A claim takes every listed mail or none, and only mail of the caller's own box that is still
// waiting, so the client's grant of what it listed is never paid twice.
#include "server/ServerRequest.hpp"

namespace server {

class ServerMailRoutes {
public:
    static constexpr int64_t kMailLifetime = 3 * 24 * 3600;  // s: "우편은 3일 뒤에 소멸됩니다."

    static void Register(ServerRouter& router);
};

}  // namespace server
