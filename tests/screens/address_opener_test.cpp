// Opening outside addresses: only http and https with a host; every refusal is logged and
// opens nothing.
#include <gtest/gtest.h>

#include "platform/AddressOpener.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

struct AddressCase {
  // Used directly as the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* url;
  bool opens;
};

// The accepted rows show that the scheme is matched without regard to case and that a path and a
// query are allowed. The refused rows each break one rule: another scheme or none, no host, white
// space, or a character before the scheme.
const AddressCase kAddresses[] = {
    {"HttpsPage", "https://hollowhouse.example.com/privacy", true},
    {"HttpPage", "http://example.com", true},
    {"SchemeInCapitals", "HTTPS://example.com/a?b=c", true},
    {"Empty", "", false},
    {"StoreScheme", "market://details?id=com.hollowhouse.game", false},
    {"LocalFile", "file:///etc/passwd", false},
    {"Script", "javascript:alert(1)", false},
    {"SchemeWithoutHost", "https://", false},
    {"HostMissingBeforePath", "https:///path", false},
    {"Space", "https://example.com/a b", false},
    {"CommandAfterSemicolonAndSpace", "https://example.com; rm -rf ~", false},
    {"LineBreak", "https://example.com/\nsecond", false},
    {"LeadingDash", "-https://example.com", false},
    {"NoScheme", "example.com", false},
};

class AddressOpener : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressOpener, OpensOnlyWebAddresses) {
  const AddressCase& c = GetParam();
  TestWorld w;
  EXPECT_EQ(OpenAddress(w.engine(), c.url), c.opens);
  // The return value, the opened list and the log must agree, so a refusal that still opened
  // something would fail here.
  EXPECT_EQ(w->device().openedUrls.size(), c.opens ? 1u : 0u);
  bool refusalLogged = false;
  for (const auto& line : w.log) refusalLogged |= line.starts_with("open address refused: ");
  EXPECT_EQ(refusalLogged, !c.opens);
}

INSTANTIATE_TEST_SUITE_P(Addresses, AddressOpener, ::testing::ValuesIn(kAddresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AddressOpenerReason, EmptyAddressSaysItIsEmpty) {
  std::string why;
  EXPECT_FALSE(IsOpenableAddress("", why));
  EXPECT_EQ(why, "the address is empty");
  // The same string is passed again, so the new reason has to replace the old one rather than be
  // added to it.
  EXPECT_FALSE(IsOpenableAddress("ftp://example.com", why));
  EXPECT_EQ(why, "only http and https addresses are opened");
}

TEST(AddressOpenerReason, RefusedAddressStartsNoProgram) {
  // Called directly, without OpenAddress in front: the launcher has to refuse these by itself.
  EXPECT_FALSE(LaunchBrowser("file:///etc/passwd"));
  EXPECT_FALSE(LaunchBrowser(""));
}

}  // namespace
}  // namespace hh::test
