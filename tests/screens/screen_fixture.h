// What the screen tests share: headless sound and draws, a callback that counts its calls,
// and readers of the screen's elements by the paths the driver uses.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "platform/headless/queued_random.h"
#include "platform/headless/recording_audio.h"
#include "platform/scene/button.h"
#include "platform/scene/label.h"

namespace murk {

class ScreenTest : public ::testing::Test {
 protected:
  void TearDown() override { reset_records(); }

  // A callback for the screen: counts its calls.
  std::function<void()> counted() {
    return [this] { ++calls; };
  }

  static Button& button(Element& screen, std::string_view path) {
    Button* found = screen.at(path).as_button();
    EXPECT_NE(found, nullptr) << path << " is a button";
    return *found;
  }
  static std::string text(Element& screen, std::string_view path) {
    const auto* label = dynamic_cast<const Label*>(&screen.at(path));
    EXPECT_NE(label, nullptr) << path << " is a label";
    return label ? label->text : "";
  }
  // Opens a point screen as the game's openers do: shown, baselines recorded, redrawn.
  template <class PointScreen>
  static void open_point_screen(PointScreen& screen) {
    screen.show();
    screen.set_stat_baselines();
    screen.init();
  }
  // Presses as a pointer would: only a visible, enabled button takes it.
  static bool press(Element& screen, std::string_view path) { return button(screen, path).press(); }

  std::vector<std::string> sounds() {
    const auto started = audio.take_started();
    return {started.begin(), started.end()};
  }

  RecordingAudio audio;
  QueuedRandom random;
  int calls = 0;
};

}  // namespace murk
