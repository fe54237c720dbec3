// The pictures of the region a run is in, loaded ahead, and those of the region it left let go.
#pragma once
#include <future>
#include <string>
#include <vector>

#include "platform/screen_host.h"
#include "platform/sdl/openal_audio.h"
#include "platform/sdl/sdl_canvas.h"

namespace murk {

// Keeps a canvas to one region's own pictures (RegionAssets): as the run enters a region it
// lets go of the pictures only the region left behind draws, and decodes the new region's on
// another thread, as the start-up decodes the first screen's, so that they are textures
// before they are first drawn. A picture drawn before its decoding is done loads as any
// other, and the decoded copy is dropped.
class RegionLoader {
 public:
  // The canvas must outlive the loader, which waits for a decoding under way as it goes.
  RegionLoader(SdlCanvas& canvas, std::string asset_root);

  // The run entered a region whose own pictures are `pictures`, to be decoded now or
  // (without `load_ahead`) as they are first drawn.
  void enter(const std::vector<std::string>& pictures, bool load_ahead = true);
  // Makes a texture of one more picture decoded ahead, so that no tick uploads a whole region;
  // on the window's thread, once a tick.
  void adopt_decoded();
  // The pictures of the region last entered.
  const std::vector<std::string>& region() const { return region_; }
  // Whether pictures of the region are still to be decoded or made textures.
  bool loading() const { return decoding_.valid() || !decoded_.empty(); }

 private:
  void decode_missing();

  SdlCanvas& canvas_;
  std::string asset_root_;
  std::vector<std::string> region_;  // the pictures of the region the run is in
  std::future<std::vector<DecodedPicture>> decoding_;
  std::vector<DecodedPicture> decoded_;  // waiting to be made textures, the last first
  bool entered_while_decoding_ = false;
};

// Has the game of `host` tell `pictures` and `sounds` each region the run enters, so that
// they keep one region's own at a time; all three must outlive the listening, which
// `host.region_assets().listen({})` ends.
void follow_regions(ScreenHost& host, RegionLoader& pictures, OpenAlAudio& sounds);

}  // namespace murk
