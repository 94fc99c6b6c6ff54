// OpenWeb: the address goes to the device, which opens http and https addresses only and
// reports every other one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/test_build.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;
using test_support::TestBuild;

// `name` becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct AddressCase {
  const char* name;
  std::string url;
  bool opened;
};

class OpenWebAddresses : public ::testing::TestWithParam<AddressCase> {};

// Each case builds a one-scene game whose Link object carries the address, then runs the action
// directly. The result shows in two places: the list of opened addresses and the log.
TEST_P(OpenWebAddresses, OpensOnlyWebAddresses) {
  const AddressCase& c = GetParam();
  TestBuild build;
  build.scene("Start", json::array({{{"name", "Link"},
                                     {"components", json::array({{{"type", "OpenWeb"}, {"URL", c.url}}})}}}));
  build.buildList({"Start"});
  ScriptedGame game(build.dir());
  game.open("Start");
  // Discards the lines logged while the scene opened, so that the counts below cover the action
  // alone.
  game.cmd({{"cmd", "log"}});
  game.cmd({{"cmd", "call"}, {"path", "Link"}, {"component", "OpenWeb"}, {"action", "OpenLINK"}});
  const json opened = game.cmd({{"cmd", "state"}})["opened_urls"];
  const auto lines = game.cmd({{"cmd", "log"}})["lines"];
  if (c.opened) {
    // The address must arrive as one entry and unchanged: upper case is kept, and quotes or
    // semicolons neither split nor escape it.
    EXPECT_EQ(opened, json::array({c.url}));
    EXPECT_TRUE(lines.empty()) << lines.dump();
  } else {
    EXPECT_EQ(opened, json::array());
    // Fatal on purpose, since the next line reads lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].get<std::string>().find("not opened"), std::string::npos) << lines[0];
  }
}

// A web scheme alone is not enough: an empty host, a space or a line break also keeps an address
// from being opened, and so does length. The last case has 3020 characters, 20 of them before the
// run of letters.
INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenWebAddresses,
    ::testing::Values(
        AddressCase{"Https", "https://example.org/frisbee", true},
        AddressCase{"HttpWithQuery", "http://example.org/a?b=1&c=2#top", true},
        AddressCase{"UpperCaseScheme", "HTTPS://EXAMPLE.ORG", true},
        AddressCase{"ShellCharactersStayOneArgument", "https://example.org/$(id)`id`;|&<>'\"", true},
        AddressCase{"Empty", "", false}, AddressCase{"File", "file:///etc/passwd", false},
        AddressCase{"Javascript", "javascript:alert(1)", false},
        AddressCase{"Ftp", "ftp://example.org/", false}, AddressCase{"NoScheme", "example.org", false},
        AddressCase{"NoHost", "https:///etc/passwd", false},
        AddressCase{"SpaceSplitsArguments", "https://example.org/ --new-window file:///", false},
        AddressCase{"NewLine", "https://example.org/\nfile:///", false},
        AddressCase{"OptionLike", "--help", false},
        AddressCase{"TooLong", "https://example.org/" + std::string(3000, 'a'), false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fb
