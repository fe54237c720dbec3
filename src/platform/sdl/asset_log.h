// How the desktop backend reports an asset that it cannot load.
// Implements: the one line on standard error that names the file and says why.
#pragma once
#include <cstdio>
#include <string>

namespace murk {

// Callers remember what they reported, so each file is named once however often it is asked for.
inline void report_load_failure(const std::string& path, const std::string& reason) {
  std::fprintf(stderr, "murkholm: cannot load %s: %s\n", path.c_str(), reason.c_str());
}

}  // namespace murk
