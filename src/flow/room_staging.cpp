// The common staging of every room: the region's stage, fog, zoom and music, then the room's
// own steps.
#include "core/records.h"
#include "effects/transitions.h"
#include "flow/main_screen.h"
#include "platform/time/animator.h"

namespace murk {

namespace {
constexpr double ZOOM = 1.1;
constexpr double ZOOM_SECONDS = 1.0;
constexpr double SET_UP_PAUSE = 0.1;
constexpr double LATEST_MUSIC_START = 60.0;
}  // namespace

void Main::show_room(int room_kind) { world_.start(show_room_flow(room_kind)); }

Task Main::show_room_flow(int room_kind) {
  tally_.rooms += 1;
  last_outcome_->hide();
  RoomStage& stage = *room_stage_;
  const int region = Global.current_region;
  stage.music().set_stream(std::string(GlobalState::region_ost[region]));
  Image& background = stage.background();
  background.picture = std::string(RoomTable::background_image[region]);
  background.pivot = {background.size.x / 2, background.size.y / 2};
  for (int r = 1; r <= RoomStage::REGIONS; ++r) stage.region_effect(r).shown = r == region;
  stage.fog().hide();
  fade_in(world_, stage);
  stage.initial_fog().set_emitting(true);
  // With reduced motion the zoom keeps its length and holds the background still.
  const double zoom = motion() == Motion::REDUCED ? 1.0 : ZOOM;
  world_.animator.start(Step::scale_to(background, {zoom, zoom}, ZOOM_SECONDS, Ease::CUBIC));
  co_await world_.clock.seconds(SET_UP_PAUSE);

  const double music_start = services_.random.randf_range(0.0, LATEST_MUSIC_START);
  stage.music().play(music_start);

  if (room_kind == RoomTable::ENEMY) {
    co_await fight_->set_up();
  } else {
    co_await encounter(room_kind);
  }
}

}  // namespace murk
