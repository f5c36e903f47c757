/*
 * Checks that OpenAddress accepts web, market and mail addresses, and refuses local files, bare
 * paths, scripts, an embedded line break and the empty string, leaving one matching log line
 * either way.
 */
#include "engine/platform/address.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace engine {
namespace {

TEST(OpenAddress, LogsInsteadOfOpeningAndRefusesUnsafeAddresses) {
  // Stops the test before the loop in another mode, so that no address here reaches a real opener.
  ASSERT_EQ(GetAddressOpening(), AddressOpening::LogOnly);
  struct {
    const char* address;
    bool opens;
  } cases[] = {{"https://example.com/page?id=1", true},
               {"HTTP://example.com", true},
               {"market://details?id=com.example", true},
               {"mailto:help@example.com", true},
               {"file:///etc/passwd", false},
               {"/usr/bin/xterm", false},
               {"javascript:alert(1)", false},
               {"https://example.com/\n--flag", false},
               {"", false}};
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(OpenAddress(c.address), c.opens) << c.address;
    if (c.opens) {
      EXPECT_EQ(log.Count("(logged, not opened)"), 1) << c.address;
    } else {
      EXPECT_EQ(log.Count("refused to open", LogLevel::Warning), 1) << c.address;
    }
  }
}

}  // namespace
}  // namespace engine
