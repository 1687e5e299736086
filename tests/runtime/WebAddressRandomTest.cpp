#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Random.h"
#include "engine/runtime/WebAddress.h"
#include "tests/support/RuntimeTestSupport.h"

namespace {

TEST(WebAddress, OnlyHttpAndHttpsAddressesAreOpened) {
  std::vector<std::string> opened;
  engine::setWebAddressOpener([&](const std::string& address) {
    opened.push_back(address);
    return true;
  });
  runtime_test::LogCapture log;
  EXPECT_TRUE(engine::openWebAddress("https://example.org/salon"));
  EXPECT_TRUE(engine::openWebAddress("HTTP://example.org"));
  for (const std::string refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "example.org",
                                    "", "httpx://example.org"}) {
    EXPECT_FALSE(engine::openWebAddress(refused)) << refused;
  }
  // The opener holds `opened` by reference, so it must go before that vector does.
  engine::setWebAddressOpener(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/salon", "HTTP://example.org"}));
  // One line per refused address, six in all; the two opened ones log nothing.
  EXPECT_EQ(log.lines().size(), 6u);
}

TEST(Random, SeededSourceRepeatsItsRowAndStaysWithinZeroAndOne) {
  engine::RandomSource a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 10000; ++i) {
    const double x = a.next();
    EXPECT_EQ(x, b.next());
    // `|=` does not short-circuit, so c is drawn on every pass and stays level with a.
    differs |= x != c.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
  EXPECT_TRUE(differs);
  engine::randomSource().seed(7);
  const double first = engine::nextRandom();
  engine::randomSource().seed(7);
  EXPECT_EQ(engine::nextRandom(), first);
}

}  // namespace
