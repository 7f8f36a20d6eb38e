// Which addresses a hyperlink may open.

#include <gtest/gtest.h>

#include "controls/logic/LinkAddress.h"

namespace {

// Checks that IsOpenableLink accepts http, https (also in capitals) and mailto addresses, and
// refuses other schemes, a scheme with nothing after it, and a blank or line break in the address.
TEST(LinkAddressTest, OnlyWebAndMailAddressesOpen)
{
    for (const char* open :
         {"http://example.com", "https://example.com/a?b=c", "HTTPS://EXAMPLE.COM", "mailto:service@example.com"})
        EXPECT_TRUE(IsOpenableLink(open)) << open;
    for (const char* refused :
         {"", "http://", "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "ftp://example.com",
          "www.example.com", "http://exa mple.com", "http://example.com\n--flag", " http://example.com"})
        EXPECT_FALSE(IsOpenableLink(refused)) << refused;
}

}  // namespace
