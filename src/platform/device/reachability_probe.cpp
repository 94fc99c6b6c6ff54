/*
 * Tells how the machine is connected by combining two sources: the kernel's routing tables name
 * the interfaces with a default route, and getifaddrs tells which interfaces are running and have
 * an address. probeReachability reads both afresh on each call and hands them to
 * classifyReachability. The route parsers and the classifier work on their arguments alone and do
 * not touch the system. No packet is sent, so the answer says that a way out is set up, not that a
 * host answers.
 */
#include "platform/device/reachability_probe.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

namespace fb {
namespace {

constexpr unsigned kRouteUp = 0x1;  // RTF_UP

std::string readFile(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  // A file that cannot be opened gives an empty text, which the parsers turn into no routes.
  text << in.rdbuf();
  return text.str();
}

bool startsWithAny(const std::string& name, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&name](std::string_view prefix) { return name.starts_with(prefix); });
}

bool isMobileData(const std::string& name) {
  // Judged by the name prefix alone: "wwan0" and "ppp0" count as mobile data, "eth0" does not.
  return startsWithAny(name, {"wwan", "wwp", "rmnet", "ppp", "ccmni"});
}

bool usableAddress(const sockaddr* address) {
  // getifaddrs may list an interface without an address.
  if (!address) {
    return false;
  }
  if (address->sa_family == AF_INET) {
    return true;
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    // An interface can give itself a link-local address with no network behind it, so that alone
    // does not count.
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
  }
  return false;
}

std::vector<NetworkInterface> systemInterfaces() {
  std::vector<NetworkInterface> found;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    return found;
  }
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // getifaddrs gives an entry per address, so an interface with both IPv4 and IPv6 comes up
    // several times. Entries are merged by name, and a flag is true once one of them has it.
    auto it = std::find_if(found.begin(), found.end(),
                           [entry](const NetworkInterface& known) { return known.name == entry->ifa_name; });
    if (it == found.end()) {
      found.push_back({entry->ifa_name, false, false, false});
      it = std::prev(found.end());
    }
    // IFF_UP only says that the interface is switched on; IFF_RUNNING adds that its link works.
    it->up = it->up || ((entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING));
    it->loopback = it->loopback || (entry->ifa_flags & IFF_LOOPBACK);
    it->hasAddress = it->hasAddress || usableAddress(entry->ifa_addr);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace

// Iface Destination Gateway Flags RefCnt Use Metric Mask ...; a default route has destination
// and mask 0.
std::vector<std::string> defaultRoutesV4(std::string_view procNetRoute) {
  std::vector<std::string> names;
  std::istringstream lines{std::string(procNetRoute)};
  std::string line;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name, destination, gateway, mask;
    unsigned flags = 0;
    int refCount = 0, use = 0, metric = 0;
    // The flags are hexadecimal and the counts after them decimal, hence the switch and back:
    // "0003" reads as 3, which has the kRouteUp bit. A line that does not parse this far is
    // skipped.
    if (!(fields >> name >> destination >> gateway >> std::hex >> flags >> std::dec >> refCount >> use >>
          metric >> mask)) {
      continue;
    }
    if (destination == "00000000" && mask == "00000000" && (flags & kRouteUp)) {
      names.push_back(name);
    }
  }
  return names;
}

// destination, prefix length, source, source prefix length, next hop, metric, reference count,
// use, flags, interface; a default route has destination :: with prefix length 0.
std::vector<std::string> defaultRoutesV6(std::string_view procNetIpv6Route) {
  std::vector<std::string> names;
  std::istringstream lines{std::string(procNetIpv6Route)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::array<std::string, 10> field;
    bool complete = true;
    for (auto& value : field) {
      // After one failed read `complete` stays false, so a line with fewer than ten fields is
      // dropped.
      complete = complete && static_cast<bool>(fields >> value);
    }
    if (!complete) {
      continue;
    }
    unsigned flags = 0;
    const std::string& flagText = field[8];
    if (std::from_chars(flagText.data(), flagText.data() + flagText.size(), flags, 16).ec != std::errc()) {
      continue;
    }
    // The table writes an address as 32 hex digits without colons, so :: is 32 zeros. A default
    // route on lo does not lead out of the machine.
    if (field[0] == std::string(32, '0') && field[1] == "00" && (flags & kRouteUp) && field[9] != "lo") {
      names.push_back(field[9]);
    }
  }
  return names;
}

Reachability classifyReachability(const std::vector<NetworkInterface>& interfaces,
                                  const std::vector<std::string>& defaultRouteInterfaces) {
  Reachability best = Reachability::None;
  for (const NetworkInterface& candidate : interfaces) {
    const bool routed = std::find(defaultRouteInterfaces.begin(), defaultRouteInterfaces.end(),
                                  candidate.name) != defaultRouteInterfaces.end();
    // One interface has to meet all the conditions: an address on one and a default route on
    // another do not add up to a connection.
    if (!candidate.up || candidate.loopback || !candidate.hasAddress || !routed) {
      continue;
    }
    if (!isMobileData(candidate.name)) {
      // A usable interface that is not mobile data settles the answer, while a mobile one is only
      // remembered. With wwan0 and eth0 both usable the result is Lan in either order; with wwan0
      // alone it is Carrier.
      return Reachability::Lan;
    }
    best = Reachability::Carrier;
  }
  return best;
}

Reachability probeReachability() {
  std::vector<std::string> routes = defaultRoutesV4(readFile("/proc/net/route"));
  // An interface with default routes in both tables is listed twice, which changes nothing: the
  // classifier only asks whether the name is there.
  for (auto& name : defaultRoutesV6(readFile("/proc/net/ipv6_route"))) {
    routes.push_back(std::move(name));
  }
  return classifyReachability(systemInterfaces(), routes);
}

}  // namespace fb
