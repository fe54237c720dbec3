// How the desktop backend reports an asset that it cannot load.
// Implements: the one line on standard error that names the file and says why, and the
// checks that come before any decoder's (a missing or empty file), whose own messages for
// those say little.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace murk {

// Callers remember what they reported, so each file is named once however often it is asked for.
inline void report_load_failure(const std::string& path, const std::string& reason) {
  std::fprintf(stderr, "murkholm: cannot load %s: %s\n", path.c_str(), reason.c_str());
}

// Why the file at `full_path` cannot be read at all, or an empty string when it is a file
// with something in it for a decoder to judge.
inline std::string unreadable_file(const std::string& full_path) {
  std::error_code error;
  const auto status = std::filesystem::status(full_path, error);
  if (!std::filesystem::exists(status)) {
    return std::make_error_code(std::errc::no_such_file_or_directory).message();
  }
  if (!std::filesystem::is_regular_file(status)) return "not a file";
  const auto size = std::filesystem::file_size(full_path, error);
  if (error) return error.message();
  return size == 0 ? "the file is empty" : "";
}

}  // namespace murk
