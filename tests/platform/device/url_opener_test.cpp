// The desktop opener is started directly, with the address as its one argument: characters a
// shell would act on reach it untouched and run nothing.

#include "platform/device/url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/device/web_address.h"

namespace fb {
namespace {

class UrlOpenerTest : public ::testing::Test {
 protected:
  UrlOpenerTest() {
    // The process id keeps test programs running side by side apart; clearing the folder first
    // drops what an earlier process with the same id may have left, such as an old arguments file
    // that recorded() would take for a new one.
    dir_ = std::filesystem::path(::testing::TempDir()) / ("frisbee-opener-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // A stand-in for xdg-open that writes down how many arguments it got and each of them.
    recorder_ = dir_ / "record-opener";
    // The script writes to a temporary name and renames it at the end, so the arguments file
    // appears only when complete. The unnamed stream closes at the end of this statement, so the
    // script is fully on disk before it is started.
    std::ofstream(recorder_) << "#!/bin/sh\n"
                             << "out='" << (dir_ / "arguments").string() << "'\n"
                             << "printf '%s\\n' \"$#\" > \"$out.tmp\"\n"
                             << "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$out.tmp\"; done\n"
                             << "mv \"$out.tmp\" \"$out\"\n";
    // Without the execute permission the script could not be started directly.
    std::filesystem::permissions(recorder_, std::filesystem::perms::owner_all);
  }
  ~UrlOpenerTest() override { std::filesystem::remove_all(dir_); }

  // What the opener wrote down, once it has.
  std::string recorded() {
    const auto file = dir_ / "arguments";
    // The opener may still be running when open() returns, so this polls for its file. If it never
    // comes, the text read is empty and the caller's comparison fails instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  }

  std::filesystem::path dir_;
  std::filesystem::path recorder_;
};

TEST_F(UrlOpenerTest, TheAddressIsOneArgumentAndNoShellActsOnIt) {
  const std::string marker = (dir_ / "ran").string();
  const std::string address = "https://example.org/$(touch%20" + marker + ")`touch%20" + marker + "`;|&'\"";
  // The address has to pass the address check first, so that the test is about how it is handed
  // over.
  ASSERT_EQ(webAddressRefusal(address), "");
  EXPECT_EQ(UrlOpener(recorder_.string()).open(address), "");
  // The first line is the argument count. The brackets around the argument would show it being
  // split or trimmed.
  EXPECT_EQ(recorded(), "1\n[" + address + "]\n");
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UrlOpenerTest, AMissingOpenerIsReported) {
  // One opener is given by its full path and one by a bare name. Both must give a non-empty
  // problem text, since open() answers with an empty one on success.
  EXPECT_NE(UrlOpener((dir_ / "no-such-opener").string()).open("https://example.org/"), "");
  EXPECT_NE(UrlOpener("no-such-opener-on-the-path").open("https://example.org/"), "");
}

struct AddressCase {
  const char* address;
  bool allowed;
};

class WebAddresses : public ::testing::TestWithParam<AddressCase> {};

// webAddressRefusal gives the reason for refusing, so an empty text means the address is allowed.
TEST_P(WebAddresses, OnlyHttpAndHttpsWithAHost) {
  EXPECT_EQ(webAddressRefusal(GetParam().address).empty(), GetParam().allowed) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WebAddresses,
    ::testing::Values(AddressCase{"https://example.org", true},
                      AddressCase{"http://example.org:8080/a?b#c", true},
                      AddressCase{"HtTpS://example.org/", true},
                      AddressCase{"https://example.org/a;b|c&d$(e)`f`", true}, AddressCase{"", false},
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"FILE:/etc/passwd", false},
                      AddressCase{"javascript:alert(1)", false}, AddressCase{"data:text/html,hi", false},
                      AddressCase{"mailto:a@example.org", false}, AddressCase{"ssh://example.org", false},
                      AddressCase{"https:example.org", false}, AddressCase{"https://", false},
                      AddressCase{"https:///x", false}, AddressCase{"-https://a.org", false},
                      AddressCase{"https://a.org/ b", false}, AddressCase{"https://a.org/\tb", false},
                      AddressCase{"https://a.org/\x7f", false}));

}  // namespace
}  // namespace fb
