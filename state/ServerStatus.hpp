#pragma once
// ServerStatus: the JSON of "server_status.json" (maintenance switch, accepted versions, the
// maintenance message), with the version rule and the maintenance rule. A reply that is not an
// object, or lacks a key that a reader takes, gives that reader nothing.
#include <optional>
#include <string>
#include <string_view>

class ServerStatus {
public:
    static constexpr std::string_view kClientVersion = "1.3.0";

    bool Test = false;       // "test": maintenance
    std::string Version;     // "version": accepted client version
    std::string SubVersion;  // "sub_version": second accepted client version
    std::string TestText;    // "test_text": shown to shut-out players

    // The whole object; every key must be there.
    [[nodiscard]] static std::optional<ServerStatus> Read(std::string_view reply);
    // "test" alone (the maintenance poll).
    [[nodiscard]] static std::optional<bool> ReadTest(std::string_view reply);
    // The version rule on "version" and "sub_version" (the sign-in's check).
    [[nodiscard]] static std::optional<bool> ReadVersionAccepted(std::string_view reply,
                                                                 std::string_view clientVersion = kClientVersion);

    // Either text contains the client's version (case-sensitive; "1.3.0.1" passes too).
    [[nodiscard]] static bool VersionAccepted(std::string_view version, std::string_view subVersion,
                                              std::string_view clientVersion = kClientVersion);
    // During maintenance a client plays only when "game_check.php" answered exactly "true".
    [[nodiscard]] static bool MayPlay(bool maintenance, std::string_view gameCheckReply);
};
