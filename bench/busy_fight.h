// The busiest frame that a fight can show, staged on the main screen for the benchmark.
#pragma once
#include "platform/screen_host.h"

namespace murk {

class Main;

// Call it before each frame of a main screen. Once the start-up is over it shows the room
// stage with the region's air and its fog (the fog toggle's second layer off, as a fight
// starts), the enemy, its stats and the combat options,
// and a banner falling, again as soon as it has gone; then every blow sets off every
// feedback effect at once: blood, the enemy's sparks, the hit effect and the critical
// indicator swelling, both damage numbers rising, the flash labels of both sides fading,
// and the healing and level sparkles.
class BusyFight {
 public:
  void operator()(ScreenHost& host);

 private:
  void set_up(Main& main);
  void strike(Main& main);
  void animate(Main& main, double since_blow);
  void fall_banner(Main& main);

  bool staged_ = false;
  double last_blow_ = 0.0;
};

}  // namespace murk
