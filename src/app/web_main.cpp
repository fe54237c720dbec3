// Murkholm in a browser tab. Like the desktop game, it reads no command line, settings or
// environment: the page only shows it.
#include <memory>

#include "flow/main_screen.h"
#include "platform/sdl/web_page.h"

int main() {
  return murk::start_in_page(
      [](murk::Services& services) { return std::make_unique<murk::Main>(services); });
}
