#pragma once
// What the operating system says about the device: memory and network reachability.
namespace oj::platform {

// Total system memory in megabytes (1 MB = 1 << 20 bytes); 0 when unknown.
int SystemMemoryMegabytes();
// True when some network interface other than loopback is up and running.
bool NetworkInterfaceUp();

}  // namespace oj::platform
