#pragma once
// WebPage: opens an http or https address in the desktop's browser. The opener is started
// directly with an argument vector (no shell sees the address); anything else is refused. The
// store and community page addresses are settings.
#include <string>
#include <string_view>

namespace engine {

class WebPage {
public:
    // True when the opener was started (the browser itself may still fail).
    static bool Open(std::string_view address);

    static bool OpenStorePage() { return Open(s_storePage); }
    static bool OpenCommunityPage() { return Open(s_communityPage); }
    static void SetStorePage(std::string address) { s_storePage = std::move(address); }
    static void SetCommunityPage(std::string address) { s_communityPage = std::move(address); }

    // Only http:// or https:// with a host, and no spaces or control characters.
    [[nodiscard]] static bool Allowed(std::string_view address);
    // The program given the address as its one argument ("xdg-open"; tests put a recorder here).
    static void SetOpener(std::string program) { s_opener = std::move(program); }

private:
    static inline std::string s_storePage;
    static inline std::string s_communityPage;
    static inline std::string s_opener = "xdg-open";
};

}  // namespace engine
