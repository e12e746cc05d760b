/*
 * Reads the status reply through ServerJson and applies the version and maintenance rules. Each
 * reader parses the reply anew and asks only for the keys it uses, so a reply without "test_text"
 * gives Read nothing but can still answer ReadTest.
 */
#include "state/ServerStatus.hpp"

#include "state/ServerJson.hpp"

std::optional<ServerStatus> ServerStatus::Read(std::string_view reply) {
    const auto object = ServerJson::Object(reply);
    if (!object) return std::nullopt;
    const auto test = ServerJson::Bool(*object, "test");
    const auto version = ServerJson::Text(*object, "version");
    const auto subVersion = ServerJson::Text(*object, "sub_version");
    const auto testText = ServerJson::Text(*object, "test_text");
    if (!test || !version || !subVersion || !testText) return std::nullopt;
    return ServerStatus{*test, *version, *subVersion, *testText};
}

std::optional<bool> ServerStatus::ReadTest(std::string_view reply) {
    const auto object = ServerJson::Object(reply);
    if (!object) return std::nullopt;
    return ServerJson::Bool(*object, "test");
}

std::optional<bool> ServerStatus::ReadVersionAccepted(std::string_view reply, std::string_view clientVersion) {
    const auto object = ServerJson::Object(reply);
    if (!object) return std::nullopt;
    const auto version = ServerJson::Text(*object, "version");
    const auto subVersion = ServerJson::Text(*object, "sub_version");
    // Both texts must be there, even when one alone would accept the client. No value means the
    // rule could not be applied; false means the version was refused.
    if (!version || !subVersion) return std::nullopt;
    return VersionAccepted(*version, *subVersion, clientVersion);
}

bool ServerStatus::VersionAccepted(std::string_view version, std::string_view subVersion,
                                   std::string_view clientVersion) {
    // With client "1.3.0" the text "1.2.9,1.3.0" passes and "1.3" does not.
    return version.find(clientVersion) != std::string_view::npos ||
           subVersion.find(clientVersion) != std::string_view::npos;
}

bool ServerStatus::MayPlay(bool maintenance, std::string_view gameCheckReply) {
    // Outside maintenance the reply is not looked at; during it, "True" or "true" with a line
    // break after it does not count.
    return !maintenance || gameCheckReply == "true";
}
