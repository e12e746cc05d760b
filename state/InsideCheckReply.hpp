#pragma once
// InsideCheckReply: the two replies of "inside_check.php". The saved-copy query answers fields
// separated by "@" (1: the server copy's nickname, 3: its save time as uploaded); the device check
// holds "중복계정" when the account's registered device is another one.
#include <optional>
#include <string>
#include <string_view>

class InsideCheckReply {
public:
    struct SavedCopy {
        std::string NickName;
        std::string SavedAt;
        friend bool operator==(const SavedCopy&, const SavedCopy&) = default;
    };

    // Nothing when the reply has fewer than four fields (no copy, or a failed request).
    [[nodiscard]] static std::optional<SavedCopy> ReadSavedCopy(std::string_view reply);
    [[nodiscard]] static bool OtherDevice(std::string_view deviceCheckReply);
};
