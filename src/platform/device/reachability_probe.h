#pragma once

// Whether the machine can reach the internet, as the operating system sees it: a network
// interface other than loopback that is up, running and has an address, with a default route
// through it. Mobile-data interfaces count as the carrier, any other as a local network.

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device.h"

namespace fb {

struct NetworkInterface {
  std::string name;
  bool up = false;  // up and running
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 address, or an IPv6 address beyond link-local
};

// The interfaces that carry a default route, from /proc/net/route and /proc/net/ipv6_route.
std::vector<std::string> defaultRoutesV4(std::string_view procNetRoute);
std::vector<std::string> defaultRoutesV6(std::string_view procNetIpv6Route);

Reachability classifyReachability(const std::vector<NetworkInterface>& interfaces,
                                  const std::vector<std::string>& defaultRouteInterfaces);

// Asks the operating system now (getifaddrs and the kernel's routing tables). Takes a
// fraction of a millisecond; never call it on the game thread every frame.
Reachability probeReachability();

}  // namespace fb
