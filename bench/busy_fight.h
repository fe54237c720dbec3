// The busiest frame that a fight can show, staged on the main screen for the benchmark.
#pragma once
#include "platform/screen_host.h"

namespace murk {

class Main;

// Call it before each frame of a main screen. Once the start-up is over it sets up a fight
// with a Giant Rat as taking an enemy offer does (the room stage with the region's air and
// fog, the enemy coming in, both stats panels, the combat options) and lets a banner fall,
// again as soon as it has gone; then every blow sets off every feedback effect at once:
// blood, the enemy's sparks and the hit effect, the critical and stun indicators swelling,
// both damage numbers rising, the flash labels of both sides fading, and the healing and
// level sparkles.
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
