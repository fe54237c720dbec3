#pragma once
#include <functional>
#include <vector>

#include "platform/time/animator.h"
#include "platform/time/clock.h"
#include "platform/time/task.h"

namespace murk {

class Audio;
class Random;
class FrameRate;
class ScreenHost;

// The application's services that every screen reaches: they outlive the screens.
struct Services {
  Audio& audio;
  Random& random;
  const FrameRate& frame_rate;
  ScreenHost& host;
};

// Everything that moves in time for one build of a screen: its clock with the timed waits,
// its property animations, its flows and its per-frame steps. Destroying the world (with
// the screen) destroys all of them, so nothing of an old screen ever resumes.
class World {
 public:
  // Declared before the flows: the flows' waits unlink from these as the flows die first.
  Clock clock;
  Animator animator;
  std::vector<std::function<void(double)>> every_frame;
  Flows flows;

  // Starts a flow that nobody awaits; it belongs to this world.
  void start(Task flow) { flows.start(std::move(flow)); }
};

}  // namespace murk
