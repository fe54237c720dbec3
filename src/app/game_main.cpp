// Murkholm in a desktop window. The game reads no command line, settings or environment.
#include <memory>

#include "flow/main_screen.h"
#include "platform/sdl/desktop.h"

int main() {
  return murk::run_desktop(
      [](murk::Services& services) { return std::make_unique<murk::Main>(services); });
}
