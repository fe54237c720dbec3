// Game controllers through SDL's game-controller API, played on SDL's virtual joysticks: hot
// plugging one or several, button names, the stick's dead zone and the repeat of a held
// direction.
#include "platform/sdl/pad_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace murk {
namespace {

// Drives PadEvents with virtual joysticks, so SDL's own device, button and axis events reach it
// without hardware. The helpers change a device's state and then pump the queue into
// PadEvents::handle, which adds to presses_; pressed() takes the names out and empties that list.
// Time is handed in through after(), so repeats are tested without waiting. Presses pile up until
// they are collected, so a test has to take the earlier ones before it checks a later action
// alone.
constexpr Uint16 SONY = 0x054c;
constexpr Uint16 DUALSHOCK_4 = 0x09cc;

class PadEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  // pads_ is destroyed by hand because as a member it would outlive SDL_QuitSubSystem. The
  // joysticks are closed before that call too, while their handles are still valid.
  void TearDown() override {
    for (SDL_Joystick* joystick : joysticks_) SDL_JoystickClose(joystick);
    pads_.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // Plugs in a virtual controller with every button and axis; returns its handle for setting
  // them.
  SDL_Joystick* plug_in(Uint16 vendor = 0, Uint16 product = 0) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One bit per button: 1 shifted by the count, less one, sets every bit below it, as (1 << 3) -
    // 1 = 7 would for three buttons.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.vendor_id = vendor;
    desc.product_id = product;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    joysticks_.push_back(joystick);
    // Attaching queues a device-added event; handling it here means pads_ knows the controller
    // before the test presses anything.
    pump();
    return joystick;
  }
  void pull_out(SDL_Joystick* joystick) {
    // The index is looked up first, as device_index reads the instance id from the open handle.
    // The handle also leaves joysticks_ before it is closed, or TearDown would close it a second
    // time.
    const int index = device_index(joystick);
    std::erase(joysticks_, joystick);
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    pump();
  }
  // Device indexes shift as joysticks come and go while an instance id stays the same, so the
  // index is searched for afresh. Gives -1 when no attached device has the id.
  static int device_index(SDL_Joystick* joystick) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    }
    return -1;
  }
  void button(SDL_Joystick* joystick, SDL_GameControllerButton which, bool down) {
    SDL_JoystickSetVirtualButton(joystick, which, down ? 1 : 0);
    pump();
  }
  void stick(SDL_Joystick* joystick, SDL_GameControllerAxis axis, double lean) {
    // A lean of -1 to 1 becomes the axis value: 0.6 gives 19660 and -1 gives -32767, both within
    // Sint16.
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(lean * 32767));
    pump();
  }
  // Hands every waiting event to the controllers.
  void pump() {
    // SDL_PollEvent also updates the joysticks, and that update turns a virtual button or axis set
    // beforehand into an event.
    SDL_Event event;
    while (SDL_PollEvent(&event)) pads_->handle(event, presses_);
  }
  // The names pressed since the last call.
  std::vector<std::string> pressed() {
    std::vector<std::string> names;
    for (const PadPress& press : presses_) names.push_back(press.name);
    presses_.clear();
    return names;
  }
  std::vector<std::string> after(double seconds) {
    pads_->advance(seconds, presses_);
    return pressed();
  }

  // Built with the fixture, before SetUp starts the controller subsystem, so controllers reach it
  // through later events.
  std::unique_ptr<PadEvents> pads_ = std::make_unique<PadEvents>();
  std::vector<PadPress> presses_;
  std::vector<SDL_Joystick*> joysticks_;
};

using Names = std::vector<std::string>;

TEST_F(PadEventsTest, ButtonsAreNamedAsSdlNamesThemAndAHeldDirectionRepeats) {
  SDL_Joystick* pad = plug_in();
  ASSERT_EQ(pads_->connected(), 1u);
  button(pad, SDL_CONTROLLER_BUTTON_A, true);
  button(pad, SDL_CONTROLLER_BUTTON_A, false);
  button(pad, SDL_CONTROLLER_BUTTON_START, true);
  button(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
  EXPECT_EQ(pressed(), (Names{"a", "start", "rightshoulder"}));
  // start and rightshoulder have not been released, so both are held through this whole second.
  EXPECT_EQ(after(1.0), Names{}) << "only directions repeat";

  button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  EXPECT_EQ(pressed(), Names{"dpdown"});
  // The delay is crossed in two steps, to just short of it and then the last 0.01, so a repeat
  // that came too early or too late would fail. The interval is tested the same way.
  EXPECT_EQ(after(PadEvents::REPEAT_DELAY - 0.01), Names{});
  EXPECT_EQ(after(0.01), Names{"dpdown"});
  EXPECT_EQ(after(PadEvents::REPEAT_INTERVAL - 0.01), Names{});
  EXPECT_EQ(after(0.01), Names{"dpdown"});
  EXPECT_EQ(after(5.0), Names{"dpdown"}) << "a stalled frame repeats once";
  button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
  EXPECT_EQ(after(1.0), Names{});
  EXPECT_EQ(presses_.size(), 0u);
}

TEST_F(PadEventsTest, TheLeftStickLeansPastItsDeadZoneAndHoldsUntilItComesBack) {
  SDL_Joystick* pad = plug_in();
  struct Lean {
    const char* what;
    SDL_GameControllerAxis axis;
    double lean;
    Names pressed;
  };
  // The rows run in order on one stick, each starting from where the last left it. 0.4 presses
  // nothing from rest, and nothing after 0.6 because right is still held; 0.9 adds no second press
  // for the same reason. Y at -0.8 beats X at 0.1 and gives dpup, then X at -0.9 beats Y and gives
  // dpleft.
  const Lean leans[] = {
      {"within the dead zone", SDL_CONTROLLER_AXIS_LEFTX, 0.4, {}},
      {"past it", SDL_CONTROLLER_AXIS_LEFTX, 0.6, {"dpright"}},
      {"back, but not yet within the release", SDL_CONTROLLER_AXIS_LEFTX, 0.4, {}},
      {"further again", SDL_CONTROLLER_AXIS_LEFTX, 0.9, {}},
      {"let go", SDL_CONTROLLER_AXIS_LEFTX, 0.1, {}},
      {"up, the stronger axis", SDL_CONTROLLER_AXIS_LEFTY, -0.8, {"dpup"}},
      {"turned to the left past up", SDL_CONTROLLER_AXIS_LEFTX, -0.9, {"dpleft"}},
      {"the right stick presses nothing", SDL_CONTROLLER_AXIS_RIGHTX, 1.0, {}},
  };
  for (const Lean& lean : leans) {
    stick(pad, lean.axis, lean.lean);
    EXPECT_EQ(pressed(), lean.pressed) << lean.what;
  }
  EXPECT_EQ(after(PadEvents::REPEAT_DELAY), Names{"dpleft"}) << "a held stick repeats";
  // Y goes back first, while X at -0.9 is still the stronger axis. The other way round, Y at -0.8
  // would be left as the stronger one and could press dpup, which the check below would report.
  stick(pad, SDL_CONTROLLER_AXIS_LEFTY, 0.0);
  stick(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.0);
  EXPECT_EQ(after(1.0), Names{}) << "let go";
}

TEST_F(PadEventsTest, ControllersComeAndGoAtAnyTimeAndSeveralPlayAtOnce) {
  SDL_Joystick* first = plug_in();
  // The ids tell the two controllers apart: presses from this one must carry PLAYSTATION, those
  // from the one with zero ids XBOX.
  SDL_Joystick* second = plug_in(SONY, DUALSHOCK_4);
  ASSERT_EQ(pads_->connected(), 2u);
  button(first, SDL_CONTROLLER_BUTTON_B, true);
  button(second, SDL_CONTROLLER_BUTTON_A, true);
  // Read straight from presses_, since pressed() would keep the names and drop the families.
  ASSERT_EQ(presses_.size(), 2u);
  EXPECT_EQ(presses_[0].name, "b");
  EXPECT_EQ(presses_[0].family, ControllerFamily::XBOX);
  EXPECT_EQ(presses_[1].name, "a");
  EXPECT_EQ(presses_[1].family, ControllerFamily::PLAYSTATION);
  presses_.clear();

  button(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_EQ(pressed(), Names{"dpleft"});
  pull_out(first);
  EXPECT_EQ(pads_->connected(), 1u);
  EXPECT_EQ(after(1.0), Names{}) << "a direction held on a controller pulled out";
  button(second, SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_EQ(pressed(), Names{"x"});
  SDL_Joystick* again = plug_in();
  EXPECT_EQ(pads_->connected(), 2u);
  button(again, SDL_CONTROLLER_BUTTON_Y, true);
  EXPECT_EQ(pressed(), Names{"y"});
}

}  // namespace
}  // namespace murk
