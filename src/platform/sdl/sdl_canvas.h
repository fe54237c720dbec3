// The scene's canvas on an SDL_Renderer.
// Implements: pictures (.webp, .png through SDL2_image) cached by asset path until let go, a
// magenta and black placeholder for a picture that cannot be loaded, nothing for one still
// arriving, tint and opacity through colour and alpha modulation, nine-slice drawing, filled
// rectangles, a stack of intersected clips, and text through SDL2_ttf (EB Garamond, regular
// and bold, each standing in for the other when its file is missing or broken) rendered at the
// output's pixel scale with alignment, several lines, a soft shadow and a bounded cache of
// rendered lines.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/drawing/canvas.h"

namespace murk {

// One of the nine parts of a nine-sliced picture: where it comes from in the picture and
// where it goes on the screen.
struct SlicePart {
  Rect source;
  Rect dest;
};

// The nine parts, row by row, of a picture of size `picture` drawn into `dest` with corners
// `slice.margin` pixels wide in the picture and that times `slice.scale` on the screen. Each
// margin shrinks to half of its rectangle, so corners never overlap; parts may then have no
// width or height.
std::array<SlicePart, 9> nine_slice(Vec2 picture, Rect dest, NineSlice slice);

// A picture as it comes from its file, with its visible part, or why it cannot be had.
struct DecodedPicture {
  struct FreeSurface {
    void operator()(SDL_Surface* freed) const { SDL_FreeSurface(freed); }
  };
  std::string path;
  std::unique_ptr<SDL_Surface, FreeSurface> surface;
  Rect visible;
  std::string error;
};

// Decodes the picture at `path` under `asset_root` (which ends in a '/'). It needs no
// renderer, so that it can run on another thread while the window opens.
DecodedPicture decode_picture(const std::string& asset_root, const std::string& path);
// Decodes each of `paths` once, in their order, until the pictures decoded hold
// `most_pixels` or more: decoded pictures wait whole in memory for the window's thread.
std::vector<DecodedPicture> decode_pictures(const std::string& asset_root,
                                            const std::vector<std::string>& paths,
                                            std::size_t most_pixels);

class SdlCanvas final : public Canvas {
 public:
  // Draws through `renderer`, which must outlive the canvas. Asset paths are relative to
  // `asset_root`, which ends in a '/'.
  SdlCanvas(SDL_Renderer* renderer, std::string asset_root);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void draw_image(const std::string& path, Rect dst, Color tint, NineSlice slice) override;
  void draw_text(const std::string& text, const TextStyle& style, Rect box, double scale,
                 Color tint) override;
  void fill_rect(Rect dst, Color color) override;
  void push_clip(Rect area) override;
  void pop_clip() override;

  // Keeps every draw within `scissor`, output pixels of the viewport, under whatever clip is
  // pushed; nothing lifts the limit. A clip's own pixels are those OutputPixels::clip gives.
  void limit_to_pixels(std::optional<Rect> scissor);

  // Where `draw_text` with these arguments puts pixels, shadows included; empty when it
  // draws nothing.
  Rect text_extent(const std::string& text, const TextStyle& style, Rect box, double scale);

  // The part of `dst` where `draw_image` with these arguments can change pixels: all of it
  // but the picture's fully transparent margins, which leave the pixels beneath exactly as
  // they were.
  Rect shown_area(const std::string& path, Rect dst, NineSlice slice);

  // Whether `draw_image` with these arguments writes every pixel it covers whatever was
  // there, as an opaque picture does unless it is faded or sliced.
  bool draws_opaque(const std::string& path, Color tint, NineSlice slice);

  // Keeps the pictures decoded beforehand that are not loaded yet, as their textures.
  void adopt(std::vector<DecodedPicture>& decoded);
  // Whether the picture at `path` is kept (a texture, or the placeholder of a broken file).
  bool holds(const std::string& path) const { return pictures_.count(path) != 0; }
  // Forgets the picture at `path`; it is loaded again should it be drawn again.
  void let_go(const std::string& path);

  // Forgets every texture (after the renderer lost them with its device); pictures and text
  // are made again as they are drawn.
  void drop_textures();

  // A picture that is missing while `still_arriving` names its path (a file that a browser is
  // fetching as the game runs) is drawn as nothing, with no word of a failure, and looked for
  // again at each draw until it is there.
  void set_still_arriving(std::function<bool(const std::string& path)> still_arriving) {
    still_arriving_ = std::move(still_arriving);
  }

  // How many rendered lines of text are kept; it never exceeds LINE_CACHE_SIZE.
  std::size_t cached_lines() const { return lines_.size(); }
  static constexpr std::size_t LINE_CACHE_SIZE = 512;

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;
    Vec2 size;
    bool placeholder = false;
    bool opaque = false;  // no alpha channel: drawn without blending while fully opaque
    Rect visible;         // its pixels within the fully transparent margins
  };
  struct Line {
    SDL_Texture* text = nullptr;
    SDL_Texture* shadow = nullptr;  // made the first time a shadow is asked for
    Vec2 size;
    int shadow_pad = 0;  // the blur's reach on each side of the shadow texture
  };
  struct FontFile {
    std::vector<char> bytes;  // read once; every pixel size opens from them
    bool read = false;
  };

  const Picture& picture(const std::string& path);
  // Makes the texture of `decoded`, or the placeholder, and keeps it.
  const Picture& keep(const DecodedPicture& decoded);
  SDL_Texture* placeholder();
  FontFile& font_file(bool bold);
  TTF_Font* open_face(bool bold, int pixel_size);
  TTF_Font* font(bool bold, int pixel_size);
  Line* line(const std::string& text, TTF_Font* font, int pixel_size, bool bold, bool shadow);
  void evict_oldest_line();
  // Calls `each_line(line, where, shadow)` for each line `draw_text` draws, in logical
  // pixels; the shadow's rectangle is empty when the line has none.
  template <class EachLine>
  void lay_out(const std::string& text, const TextStyle& style, Rect box, double scale,
               EachLine each_line);
  // Output pixels per logical pixel: the letterbox scale, HiDPI included. When it changes,
  // the faces and lines of the old scale are let go.
  double output_scale();
  void copy(SDL_Texture* texture, const SDL_Rect* source, Rect dest, Color tint);
  void apply_clip();

  SDL_Renderer* renderer_;
  std::string asset_root_;
  std::unordered_map<std::string, Picture> pictures_;
  SDL_Texture* placeholder_ = nullptr;
  std::function<bool(const std::string&)> still_arriving_;
  const Picture not_yet_{};  // what a picture that is still arriving shows meanwhile

  std::array<FontFile, 2> font_files_;  // regular, bold
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;  // by weight and output pixel size
  double text_scale_ = 1.0;                          // the output scale they were made for

  // Least recently drawn at the back; the map finds a line's place in the list.
  std::list<std::pair<std::string, Line>> lines_;
  std::unordered_map<std::string, std::list<std::pair<std::string, Line>>::iterator> line_index_;

  std::vector<SDL_Rect> clips_;  // logical pixels, each within the one before
  std::optional<Rect> pixel_limit_;
};

}  // namespace murk
