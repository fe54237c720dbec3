// The recording canvas: a replay makes the same calls, and two recordings are equal only
// when every call and every argument is.
#include "platform/drawing/recording_canvas.h"

#include <gtest/gtest.h>

#include <functional>

namespace murk {
namespace {

// One frame of a small screen; `vary` changes one argument of one call.
void draw_frame(Canvas& canvas, const std::function<void(Canvas&)>& vary = {}) {
  canvas.draw_image("assets/ui/panel.webp", {10, 20, 300, 200}, WHITE, NineSlice{40, 1});
  canvas.push_clip({0, 0, 500, 400});
  canvas.draw_text("Giant Rat", TextStyle{.size = 36, .align = Align::CENTER}, {0, 0, 360, 60}, 1.0,
                   WHITE);
  canvas.fill_rect({0, 0, 1920, 1080}, {0, 0, 0, 0.5});
  // An empty function tests false and is skipped, as calling it would throw. The varied call comes
  // inside the clip, before the pop.
  if (vary) vary(canvas);
  canvas.pop_clip();
}

TEST(RecordingCanvas, ReplayMakesTheSameCalls) {
  RecordingCanvas recorded;
  draw_frame(recorded);
  RecordingCanvas replayed;
  recorded.replay(replayed);
  // Without a varied call the frame is five calls: image, clip, text, fill and the pop of the
  // clip.
  EXPECT_EQ(replayed.size(), 5u);
  EXPECT_TRUE(replayed == recorded);
  // Clearing the source after the replay shows that the copy keeps its own calls: the source drops
  // to 0 and the two are no longer equal.
  recorded.clear();
  EXPECT_EQ(recorded.size(), 0u);
  EXPECT_FALSE(replayed == recorded);
}

// Each case is drawn into the same frame as a plain one and must differ from it, while a second
// recording of the same case must be equal. Without that second check, a comparison that always
// said "different" would pass.
TEST(RecordingCanvas, AnyChangedArgumentMakesAnotherPicture) {
  struct Case {
    const char* name;
    std::function<void(Canvas&)> vary;
  };
  const Case cases[] = {
      {"another picture", [](Canvas& c) { c.draw_image("assets/ui/card.webp", {}, WHITE, {}); }},
      {"moved by a fraction",
       [](Canvas& c) {
         c.draw_image("assets/ui/panel.webp", {0.5, 0, 1, 1}, WHITE, {});
       }},
      {"faded",
       [](Canvas& c) {
         c.draw_image("assets/ui/panel.webp", {}, {1, 1, 1, 0.99}, {});
       }},
      {"sliced",
       [](Canvas& c) {
         c.draw_image("assets/ui/panel.webp", {}, WHITE, {12, 1});
       }},
      {"other text", [](Canvas& c) { c.draw_text("FPS: 61", {}, {}, 1.0, WHITE); }},
      {"bold text", [](Canvas& c) { c.draw_text("FPS: 60", {.bold = true}, {}, 1.0, WHITE); }},
      {"text scaled", [](Canvas& c) { c.draw_text("FPS: 60", {}, {}, 0.5, WHITE); }},
      {"a fill", [](Canvas& c) { c.fill_rect({}, WHITE); }},
      {"a clip",
       [](Canvas& c) {
         // The pair is balanced here, so that the pop at the end of draw_frame still closes the
         // frame's own clip.
         c.push_clip({});
         c.pop_clip();
       }},
  };
  RecordingCanvas plain;
  // The plain frame has a varied call too, a text at scale 1, so the text cases differ from it in
  // one argument each: the string, the bold style or the scale.
  draw_frame(plain, [](Canvas& c) { c.draw_text("FPS: 60", {}, {}, 1.0, WHITE); });
  for (const Case& c : cases) {
    RecordingCanvas varied;
    draw_frame(varied, c.vary);
    EXPECT_FALSE(varied == plain) << c.name;
    RecordingCanvas again;
    draw_frame(again, c.vary);
    EXPECT_TRUE(varied == again) << c.name;
  }
}

}  // namespace
}  // namespace murk
