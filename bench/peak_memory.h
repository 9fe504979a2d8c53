#pragma once

#include <fstream>
#include <string>

namespace bench {

// The high-water mark of this process's resident memory, in kilobytes. Unlike
// ru_maxrss it starts afresh at exec, so a launcher's own pages do not count.
inline long peakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace bench
