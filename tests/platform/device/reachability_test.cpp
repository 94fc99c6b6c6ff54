// Reachability from what the operating system reports, and the monitor that keeps it fresh off
// the game thread.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/reachability_monitor.h"
#include "platform/device/reachability_probe.h"

namespace fb {
namespace {

// IPv4 rows count as default routes when the destination is all zero and the flags have the up bit
// (value 1) set. The first eth0 row passes both tests (flags 0003), the second has a non-zero
// destination, and wwan0 has a zero destination but flags 0002, so only eth0 is expected.
constexpr const char* kRoutes =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
    "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
    "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
    "wwan0\t00000000\t01010A0A\t0002\t0\t0\t700\t00000000\t0\t0\t0\n";  // not up

// An IPv6 default route needs an all-zero destination with prefix length 00. The fe80 row has
// prefix 40, and the lo row has the zero destination but the lowest flag bit clear, so only the
// first wlan0 row counts.
constexpr const char* kRoutesV6 =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fe800000000000000000000000000001 00000400 00000001 00000000 00450003     wlan0\n"
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000100 00000001 00000000 00000001     wlan0\n"
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

TEST(Reachability, DefaultRoutesAreReadFromTheKernelTables) {
  EXPECT_EQ(defaultRoutesV4(kRoutes), std::vector<std::string>{"eth0"});
  EXPECT_EQ(defaultRoutesV6(kRoutesV6), std::vector<std::string>{"wlan0"});
  // Empty text, a row that does not parse and a row with too few fields must all give an empty
  // list.
  EXPECT_TRUE(defaultRoutesV4("").empty());
  EXPECT_TRUE(defaultRoutesV4("heading\ngarbage line\n").empty());
  EXPECT_TRUE(defaultRoutesV6("too few fields\n0 00 zz\n").empty());
}

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct ReachCase {
  const char* name;
  std::vector<NetworkInterface> interfaces;
  std::vector<std::string> routes;
  Reachability expected;
};

class ReachabilityTable : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ReachabilityTable, NeedsAnUpInterfaceWithAnAddressAndADefaultRoute) {
  EXPECT_EQ(classifyReachability(GetParam().interfaces, GetParam().routes), GetParam().expected);
}

// The flags after the name are, in order: up, loopback, has an address.
const NetworkInterface kLoopback{"lo", true, true, true};
const NetworkInterface kEthernet{"eth0", true, false, true};
const NetworkInterface kMobile{"wwan0", true, false, true};

// A route counts only if its interface is in the list, up and addressed, and loopback never
// counts, even with a route. kEthernet and kMobile differ in name alone, so the name decides
// between Lan and Carrier. The last case lists mobile data first in both lists, to show that order
// does not matter.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReachabilityTable,
    ::testing::Values(
        ReachCase{"OnlyLoopback", {kLoopback}, {"lo"}, Reachability::None},
        ReachCase{"LocalNetwork", {kLoopback, kEthernet}, {"eth0"}, Reachability::Lan},
        ReachCase{"NoDefaultRoute", {kLoopback, kEthernet}, {}, Reachability::None},
        ReachCase{"RouteThroughAnotherInterface", {kEthernet}, {"eth1"}, Reachability::None},
        ReachCase{"InterfaceDown", {{"eth0", false, false, true}}, {"eth0"}, Reachability::None},
        ReachCase{"NoAddress", {{"eth0", true, false, false}}, {"eth0"}, Reachability::None},
        ReachCase{"MobileData", {kMobile}, {"wwan0"}, Reachability::Carrier},
        ReachCase{"LocalNetworkBeatsMobileData", {kMobile, kEthernet}, {"wwan0", "eth0"}, Reachability::Lan}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ReachabilityMonitor, AnswersFromMemoryAndFollowsTheProbeOnItsOwnThread) {
  // These are atomic because the probe touches them on the monitor's thread. They are declared
  // before the monitor, so they outlive it and its captured references stay valid.
  std::atomic<Reachability> network{Reachability::Lan};
  std::atomic<int> probes{0};
  const std::thread::id gameThread = std::this_thread::get_id();
  std::atomic<bool> probedOffThread{false};
  ReachabilityMonitor monitor(
      [&] {
        ++probes;
        // Once true it stays true: one probe on another thread is enough, whichever thread ran the
        // first.
        probedOffThread = probedOffThread || std::this_thread::get_id() != gameThread;
        return network.load();
      },
      std::chrono::milliseconds(2));
  EXPECT_EQ(monitor.current(), Reachability::Lan);  // asked once at start
  network = Reachability::None;
  // The limit only bounds a failing run; the loop ends as soon as the new answer shows.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (monitor.current() != Reachability::None && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(monitor.current(), Reachability::None);
  EXPECT_TRUE(probedOffThread);
  // One probe saw Lan and a later one saw None.
  EXPECT_GE(probes.load(), 2);
}

// The network of the machine running the tests is unknown, so any of the three answers passes.
TEST(Reachability, TheMachineCanBeAsked) {
  const Reachability answer = probeReachability();
  EXPECT_TRUE(answer == Reachability::None || answer == Reachability::Carrier || answer == Reachability::Lan);
}

}  // namespace
}  // namespace fb
