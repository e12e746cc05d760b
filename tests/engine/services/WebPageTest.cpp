/*
 * Checks which addresses may be opened and how an allowed one reaches the opener program. The
 * second test puts a small script in the opener's place, which writes down what it was given, and
 * compares that with the address.
 */
#include "engine/services/WebPage.hpp"

#include "DataFolder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {
using engine::WebPage;
using namespace std::chrono_literals;

TEST(WebPage, OnlyPlainHttpAndHttpsAddressesAreAllowed) {
    struct Case {
        const char* Address;
        bool Allowed;
    };
    // Shell characters are no reason to refuse an address, and the scheme may be in capitals. A
    // missing host, another scheme, a space or a line break is.
    const Case cases[] = {
        {"https://example.com/store?id=1&b=$(touch${IFS}x);`id`", true},
        {"HTTP://example.com", true},
        {"http://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-oProxyCommand=evil", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WebPage::Allowed(c.Address), c.Allowed) << c.Address;
}

TEST(WebPage, AddressReachesTheOpenerAsOneArgumentWithNoShell) {
    DataFolder folder;
    const auto opener = folder.Root() / "opener";
    const auto record = folder.Root() / "argument";
    {
        std::ofstream script(opener);
        // The script records its first argument and the number of arguments, so an address split
        // in two would not end in "|1".
        script << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > '" << record.string() << "'\n";
    }
    ::chmod(opener.c_str(), 0700);
    WebPage::SetOpener(opener.string());
    // A shell would end the command at the semicolon and run touch, so a file named "pwned" would
    // give it away.
    const std::string address = "https://example.com/?q=a;touch${IFS}" + (folder.Root() / "pwned").string();
    WebPage::SetCommunityPage(address);

    const bool started = WebPage::OpenCommunityPage();
    const bool refused = !WebPage::Open("file:///etc/passwd");

    WebPage::SetOpener("xdg-open");
    EXPECT_TRUE(started);
    EXPECT_TRUE(refused);
    std::string seen;
    // The script runs as a separate program and may finish later, so its record is polled for up
    // to 500 times 5 ms, or 2.5 seconds.
    for (int i = 0; i < 500 && seen.empty(); ++i) {
        std::this_thread::sleep_for(5ms);
        std::ifstream in(record);
        std::getline(in, seen);
    }
    EXPECT_EQ(seen, address + "|1");
    EXPECT_FALSE(std::filesystem::exists(folder.Root() / "pwned")) << "no shell may read the address";
}

}  // namespace
