// The still layers of a window's frames, kept in a texture.
// Implements: the picture of a frame's first calls, read back from the window once they have
// stayed the same for a while, copied back to the pixel onto the parts of later frames that
// draw those calls the same, and let go when one draws them otherwise.
#pragma once
#include <SDL.h>

#include <array>
#include <cstddef>

#include "platform/drawing/output_pixels.h"

namespace murk {

// Most of a busy frame's changed pixels lie over layers that stand still: the backdrop, the
// stage and its background, the panels. Drawn again through every layer, each changed pixel
// costs several scaled and filtered pictures; copied from a picture of the still layers at the
// output's own pixels it costs one plain copy, with only the layers above drawn over it. The
// picture is read back from the window itself, so it holds the very pixels that drawing
// those calls makes there; a copy of whole pixels at a scale of 1, without filtering or
// blending, puts each back as it was.
class StillLayers {
 public:
  // Reads from and draws on `renderer`, which must outlive it.
  explicit StillLayers(SDL_Renderer* renderer);
  ~StillLayers();
  StillLayers(const StillLayers&) = delete;
  StillLayers& operator=(const StillLayers&) = delete;

  // How many of a frame's first calls (clips among them) the kept picture shows; 0 when it
  // shows none.
  std::size_t calls() const { return calls_; }
  // A frame is painted whose first `same` calls equal those of the frame painted before it:
  // a picture of more calls than that no longer shows it, and goes.
  void follow(std::size_t same);
  // How many first calls every one of the last SETTLING frames followed kept the same; 0
  // until that many have been followed, or when pictures cannot be read back here.
  std::size_t settled() const;
  // Keeps what the viewport shows now as the picture of the frame's first `calls` calls.
  void keep(std::size_t calls, const OutputPixels& pixels);
  // Copies the kept picture onto `pixels` of the viewport, with no clip set.
  void restore(Rect pixels);
  // Forgets the picture and the frames followed, as after the window lost its picture.
  void drop();

  // Enough frames to tell layers that stand still from ones that move now and then, and
  // few enough that a fight's background is kept within a second of its zoom's end.
  static constexpr std::size_t SETTLING = 30;

 private:
  static constexpr int READ_BACK_ROWS = 64;
  // Copies the viewport's `w` by `h` pixels into the texture (read back from the window, or in
  // a browser copied within the GPU); false when it cannot.
  bool take_picture(int w, int h);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  OutputPixels size_of_texture_;
  std::size_t calls_ = 0;
  std::array<std::size_t, SETTLING> same_;  // the last frames' same first calls, in a ring
  std::size_t followed_ = 0;
  bool unreadable_ = false;  // the renderer cannot read its pictures back
};

}  // namespace murk
