/*
 * Draws pictures, text and rectangles through an SDL renderer and caches what they need: pictures
 * by path, faces by weight and pixel size, and a limited number of rendered text lines. Drawing
 * goes through `picture` or `lay_out`, which load what is missing, and ends in `copy`, which tints
 * and draws. Decoding a picture needs no renderer and can run on another thread, while `keep`
 * makes its texture and belongs with the renderer. Open faces read from the bytes in
 * `font_files_`, and a change of output scale discards faces and lines together.
 */
#include "platform/sdl/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "platform/sdl/asset_log.h"
#include "platform/sdl/picture_size.h"
#include "platform/sdl/window.h"

namespace murk {

namespace {

constexpr int PLACEHOLDER_CELLS = 8;
constexpr Uint32 PLACEHOLDER_MAGENTA = 0xffff00ff;
constexpr Uint32 PLACEHOLDER_BLACK = 0xff000000;
// The shadow's blur and drop, as fractions of the font's pixel size, and its opacity.
constexpr double SHADOW_BLUR = 0.05;
constexpr double SHADOW_DROP = 0.06;
constexpr double SHADOW_OPACITY = 0.75;
constexpr int SHADOW_BLUR_PASSES = 2;  // two box blurs come close to a gaussian one

// Values outside 0 to 1 are clamped before scaling; 0.5 becomes 128.
Uint8 channel(double value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

SDL_FRect frect(Rect r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
          static_cast<float>(r.h)};
}

// The whole pixels that cover `r`.
SDL_Rect covering(Rect r) {
  // The width is taken from the rounded edges, not rounded by itself: x 1.5 and w 2 cover pixels 1
  // to 4, a width of 3.
  const int left = static_cast<int>(std::floor(r.x));
  const int top = static_cast<int>(std::floor(r.y));
  return {left, top, static_cast<int>(std::ceil(r.x + r.w)) - left,
          static_cast<int>(std::ceil(r.y + r.h)) - top};
}

// The smallest rectangle holding both; an empty rectangle holds nothing.
Rect bounding(Rect a, Rect b) {
  // An empty rectangle changes nothing, so `text_extent` can start from one without drawing the
  // result towards the origin.
  if (a.w <= 0.0 || a.h <= 0.0) return b;
  if (b.w <= 0.0 || b.h <= 0.0) return a;
  const double left = std::min(a.x, b.x);
  const double top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

std::string font_path(bool bold) {
  return std::string("assets/fonts/EBGaramond-") + (bold ? "Bold" : "Regular") + ".otf";
}

// Corner, middle and corner lengths along one axis.
std::array<double, 3> slice_lengths(double whole, double margin) {
  // The three add up to `whole`: 100 with a margin of 12 gives 12, 76 and 12.
  return {margin, whole - 2.0 * margin, margin};
}

// One box blur of radius `r` along the rows (or the columns) of a `w` by `h` map.
void box_blur(std::vector<float>& map, int w, int h, int r, bool rows) {
  const int lines = rows ? h : w;
  const int length = rows ? w : h;
  const std::size_t step = rows ? 1 : static_cast<std::size_t>(w);
  const std::size_t line_step = rows ? static_cast<std::size_t>(w) : 1;
  // The divisor stays the full window at the ends too, so what lies outside the map counts as
  // transparent and the blur fades out there.
  const float window = static_cast<float>(2 * r + 1);
  std::vector<float> sums(static_cast<std::size_t>(length) + 1);
  for (int l = 0; l < lines; ++l) {
    float* line = map.data() + static_cast<std::size_t>(l) * line_step;
    for (int i = 0; i < length; ++i) sums[i + 1] = sums[i] + line[i * step];
    for (int i = 0; i < length; ++i) {
      line[i * step] = (sums[std::min(length, i + r + 1)] - sums[std::max(0, i - r)]) / window;
    }
  }
}

// A black copy of white text whose alpha is blurred by `r`, with `pad` pixels of room for
// the blur on each side.
SDL_Surface* blurred_shadow(SDL_Surface* text, int r, int pad) {
  // `text` stays the caller's and only the copy is freed here; the returned shadow is the caller's
  // to free. In this format the alpha is the top byte of each pixel.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  const int w = argb->w + 2 * pad;
  const int h = argb->h + 2 * pad;
  std::vector<float> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = static_cast<const Uint32*>(argb->pixels) + y * (argb->pitch / 4);
    for (int x = 0; x < argb->w; ++x) {
      alpha[(y + pad) * w + x + pad] = static_cast<float>(row[x] >> 24);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  for (int pass = 0; pass < SHADOW_BLUR_PASSES; ++pass) {
    box_blur(alpha, w, h, r, true);
    box_blur(alpha, w, h, r, false);
  }
  SDL_Surface* shadow = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shadow) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint32*>(shadow->pixels) + y * (shadow->pitch / 4);
    for (int x = 0; x < w; ++x) {
      // Only the alpha is written, still on its scale of 0 to 255; the colour bits stay zero,
      // which is black.
      row[x] = static_cast<Uint32>(std::lround(alpha[y * w + x])) << 24;
    }
  }
  return shadow;
}

// The pixels of `surface` within its fully transparent margins: all of a picture without
// alpha, none of one that is transparent throughout. A picture of 32 bits a pixel is read as
// it is, without a converted copy of it.
Rect visible_part(SDL_Surface* surface) {
  const Rect whole{0.0, 0.0, static_cast<double>(surface->w), static_cast<double>(surface->h)};
  if (surface->format->Amask == 0) return whole;
  SDL_Surface* read = surface->format->BytesPerPixel == 4
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!read) return whole;
  // The format's own mask finds the alpha wherever its bits lie, so no particular channel order is
  // needed.
  const Uint32 alpha = read->format->Amask;
  // The bounds start inside out, so that the first visible pixel sets all four; right and bottom
  // are exclusive. A single visible pixel at (3, 5) gives 3 to 4 by 5 to 6, one pixel in size.
  int left = read->w;
  int right = 0;
  int top = read->h;
  int bottom = 0;
  SDL_LockSurface(read);
  for (int y = 0; y < read->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(read->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * read->pitch);
    for (int x = 0; x < read->w; ++x) {
      if ((row[x] & alpha) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  SDL_UnlockSurface(read);
  if (read != surface) SDL_FreeSurface(read);
  // No pixel moved the bounds: the picture is transparent throughout.
  if (right <= left) return {};
  return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
          static_cast<double>(bottom - top)};
}

// The renderer's texture format for a picture without alpha in a format it does not take
// (an RGB webp decodes to 24 bits a pixel), the one SDL would convert it to; 0 for any other.
Uint32 format_to_convert_to(SDL_Renderer* renderer, const SDL_Surface* surface) {
  SDL_RendererInfo info{};
  const Uint32 format = surface->format->format;
  // Palettes, colour keys and alpha need more than a plain conversion of pixels, so those pictures
  // are left to SDL.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || surface->format->Amask != 0 ||
      SDL_ISPIXELFORMAT_INDEXED(format) || SDL_HasColorKey(const_cast<SDL_Surface*>(surface))) {
    return 0;
  }
  const Uint32* formats = info.texture_formats;
  const Uint32* end = formats + info.num_texture_formats;
  if (std::find(formats, end, format) != end) return 0;
  const auto opaque = std::find_if(formats, end, [](Uint32 candidate) {
    return !SDL_ISPIXELFORMAT_FOURCC(candidate) && !SDL_ISPIXELFORMAT_ALPHA(candidate);
  });
  return opaque != end ? *opaque : 0;
}

// The texture of a picture. SDL would first convert a picture in a format the renderer does
// not take into a whole copy of it; that is done here a strip at a time, into the texture.
SDL_Texture* texture_of(SDL_Renderer* renderer, SDL_Surface* surface) {
  const Uint32 format = format_to_convert_to(renderer, surface);
  if (format == 0) return SDL_CreateTextureFromSurface(renderer, surface);
  constexpr int STRIP_ROWS = 64;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
  if (!texture) return nullptr;
  const int pitch = surface->w * SDL_BYTESPERPIXEL(format);
  // One strip's buffer serves the whole picture. At 1920 x 1080 and 4 bytes a pixel it takes
  // 491,520 bytes instead of 8,294,400 for a full copy, over 17 strips, the last of 56 rows.
  std::vector<Uint8> strip(static_cast<std::size_t>(pitch) * STRIP_ROWS);
  SDL_LockSurface(surface);
  bool done = true;
  for (int top = 0; top < surface->h && done; top += STRIP_ROWS) {
    const int rows = std::min(STRIP_ROWS, surface->h - top);
    const SDL_Rect part{0, top, surface->w, rows};
    // The first strip that fails ends the loop, and the half-filled texture is destroyed below
    // rather than returned.
    done = SDL_ConvertPixels(surface->w, rows, surface->format->format,
                             static_cast<const Uint8*>(surface->pixels) +
                                 static_cast<std::ptrdiff_t>(top) * surface->pitch,
                             surface->pitch, format, strip.data(), pitch) == 0 &&
           SDL_UpdateTexture(texture, &part, strip.data(), pitch) == 0;
  }
  SDL_UnlockSurface(surface);
  if (done) return texture;
  SDL_DestroyTexture(texture);
  return nullptr;
}

}  // namespace

std::array<SlicePart, 9> nine_slice(Vec2 picture, Rect dest, NineSlice slice) {
  // Picture pixels are whole; screen pixels need not be, as the screen is scaled anyway.
  const double source_x = std::min(std::round(slice.margin), std::floor(picture.x / 2.0));
  // Capped at half the picture, so that the corners cannot overlap: a margin of 40 on a side of 50
  // becomes 25 and leaves a middle of 0.
  const double source_y = std::min(std::round(slice.margin), std::floor(picture.y / 2.0));
  const double on_screen = slice.margin * slice.scale;
  // The same cap for the destination: corners of 20 in a box 30 wide shrink to 15 each, and the
  // empty middle is skipped by `draw_image`.
  const double dest_x = std::min(on_screen, dest.w / 2.0);
  const double dest_y = std::min(on_screen, dest.h / 2.0);
  const auto source_w = slice_lengths(picture.x, source_x);
  const auto source_h = slice_lengths(picture.y, source_y);
  const auto dest_w = slice_lengths(dest.w, dest_x);
  const auto dest_h = slice_lengths(dest.h, dest_y);

  std::array<SlicePart, 9> parts;
  double source_top = 0.0;
  double dest_top = dest.y;
  for (std::size_t row = 0; row < 3; ++row) {
    double source_left = 0.0;
    double dest_left = dest.x;
    for (std::size_t column = 0; column < 3; ++column) {
      // Each part starts where the one before it ended, in the picture and on the screen, so
      // neighbours share their edges. The order is row by row from the top left.
      parts[row * 3 + column] = {{source_left, source_top, source_w[column], source_h[row]},
                                 {dest_left, dest_top, dest_w[column], dest_h[row]}};
      source_left += source_w[column];
      dest_left += dest_w[column];
    }
    source_top += source_h[row];
    dest_top += dest_h[row];
  }
  return parts;
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::string asset_root)
    : renderer_(renderer), asset_root_(std::move(asset_root)) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "murkholm: cannot start the text renderer: %s\n", TTF_GetError());
    // With both fonts counted as read and empty, no text is drawn and nothing else tries.
    for (FontFile& file : font_files_) file.read = true;
  }
}

SdlCanvas::~SdlCanvas() {
  drop_textures();
  // Faces have to be closed before `TTF_Quit` shuts down the library they belong to. An entry may
  // be null, as failed openings are cached too.
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
}

void SdlCanvas::drop_textures() {
  for (auto& [path, picture] : pictures_) {
    // Failed pictures all point to the one shared checker, which is destroyed once, below.
    if (!picture.placeholder) SDL_DestroyTexture(picture.texture);
  }
  pictures_.clear();
  if (placeholder_) SDL_DestroyTexture(placeholder_);
  placeholder_ = nullptr;
  while (!lines_.empty()) evict_oldest_line();
}

Rect SdlCanvas::shown_area(const std::string& path, Rect dst, NineSlice slice) {
  const Picture& drawn = picture(path);
  if (drawn.placeholder || slice.margin > 0.0) return dst;
  // Smooth scaling mixes each pixel from the texels around its sample, so a texel's colour
  // reaches a texel further on each side.
  const Rect texels = intersection({drawn.visible.x - 1.0, drawn.visible.y - 1.0,
                                    drawn.visible.w + 2.0, drawn.visible.h + 2.0},
                                   {0.0, 0.0, drawn.size.x, drawn.size.y});
  if (!has_area(texels)) return {};
  // From picture pixels to the destination: a picture 100 wide with pixels 20 to 60 visible takes
  // in 19 to 61, which in a destination 200 wide covers 38 to 122.
  const double x = dst.w / drawn.size.x;
  const double y = dst.h / drawn.size.y;
  return {dst.x + texels.x * x, dst.y + texels.y * y, texels.w * x, texels.h * y};
}

bool SdlCanvas::draws_opaque(const std::string& path, Color tint, NineSlice slice) {
  // A fade lets what is beneath show through, and a sliced picture is not counted as opaque,
  // whatever its pixels. Both are settled before the picture is looked up, which may load it.
  if (tint.a < 1.0 || slice.margin > 0.0) return false;
  const Picture& drawn = picture(path);
  return drawn.opaque && !drawn.placeholder;
}

void SdlCanvas::draw_image(const std::string& path, Rect dst, Color tint, NineSlice slice) {
  // Fully faded, it is not even loaded.
  if (tint.a <= 0.0) return;
  const Picture& drawn = picture(path);
  // Blending reads every pixel beneath; an opaque picture skips it unless it is being faded.
  SDL_SetTextureBlendMode(drawn.texture, drawn.opaque && tint.a >= 1.0 ? SDL_BLENDMODE_NONE
                                                                        : SDL_BLENDMODE_BLEND);
  if (slice.margin <= 0.0 || drawn.placeholder) {
    copy(drawn.texture, nullptr, dst, tint);
    return;
  }
  for (const SlicePart& part : nine_slice(drawn.size, dst, slice)) {
    if (part.source.w <= 0.0 || part.source.h <= 0.0 || part.dest.w <= 0.0 || part.dest.h <= 0.0) {
      continue;
    }
    // `nine_slice` cuts at whole picture pixels, so this only changes the type and does not widen
    // the part.
    const SDL_Rect source = covering(part.source);
    copy(drawn.texture, &source, part.dest, tint);
  }
}

// Walks the lines of `text` downwards and hands each one that can be drawn to `each_line`, with
// its place and its shadow's, empty when it has none. Drawing and measuring both go through here,
// so they agree on the places.
template <class EachLine>
void SdlCanvas::lay_out(const std::string& text, const TextStyle& style, Rect box, double scale,
                        EachLine each_line) {
  if (text.empty()) return;
  // Rendered at the pixels it covers on the output, not stretched to them: measures in output
  // pixels are divided by `output` to give logical ones.
  const double output = output_scale();
  // At least one pixel. A size of 32 at scale 1 on an output scaled by 1.5 uses a face of 48
  // pixels.
  const int pixel_size = std::max(1, static_cast<int>(std::lround(style.size * scale * output)));
  // `output_scale` has to run before this: it closes the cached faces when the scale changes,
  // which would leave a face fetched earlier dangling.
  TTF_Font* face = font(style.bold, pixel_size);
  if (!face) return;
  const double line_skip = TTF_FontLineSkip(face) / output;
  const double drop = std::max(1.0, SHADOW_DROP * pixel_size) / output;

  double top = box.y;
  // The step down is in the loop's header, so `continue` still takes it and an empty line keeps
  // its height: in "a\n\nb" the b stands two skips below the a.
  for (std::size_t start = 0; start != std::string::npos; top += line_skip) {
    const std::size_t end = text.find('\n', start);
    const std::string part = text.substr(start, end == std::string::npos ? end : end - start);
    start = end == std::string::npos ? end : end + 1;
    if (part.empty()) continue;
    // The entry is used at once and not kept, since a later call may evict it from the cache.
    const Line* laid = line(part, face, pixel_size, style.bold, style.shadow);
    if (!laid) continue;
    const Vec2 size{laid->size.x / output, laid->size.y / output};
    double left = box.x;
    // Aligned by the width of the text alone, so a shadow does not shift it.
    if (style.align == Align::CENTER) left += (box.w - size.x) / 2.0;
    if (style.align == Align::RIGHT) left += box.w - size.x;
    const double pad = laid->shadow_pad / output;
    const bool shadowed = style.shadow && laid->shadow;
    // The shadow's texture has `pad` extra on each side, so its corner moves back by that much for
    // the blurred letters to land exactly `drop` away from the sharp ones.
    each_line(*laid, Rect{left, top, size.x, size.y},
              shadowed ? Rect{left + drop - pad, top + drop - pad, size.x + 2 * pad, size.y + 2 * pad}
                       : Rect{});
  }
}

void SdlCanvas::draw_text(const std::string& text, const TextStyle& style, Rect box, double scale,
                          Color tint) {
  if (tint.a <= 0.0) return;
  lay_out(text, style, box, scale, [&](const Line& laid, Rect place, Rect shadow) {
    // The shadow is drawn first, to lie beneath its own text, and fades with it: a tint alpha of
    // 0.5 gives it 0.375.
    if (shadow.w > 0.0) {
      copy(laid.shadow, nullptr, shadow, {0.0, 0.0, 0.0, tint.a * SHADOW_OPACITY});
    }
    copy(laid.text, nullptr, place, tint);
  });
}

Rect SdlCanvas::text_extent(const std::string& text, const TextStyle& style, Rect box,
                            double scale) {
  Rect extent;
  lay_out(text, style, box, scale, [&extent](const Line&, Rect place, Rect shadow) {
    extent = bounding(bounding(extent, place), shadow);
  });
  return extent;
}

double SdlCanvas::output_scale() {
  float x = 1.0f;
  float y = 1.0f;
  SDL_RenderGetScale(renderer_, &x, &y);
  // The horizontal scale stands for both axes; a scale that is not positive counts as 1, as it is
  // divided by later.
  const double scale = x > 0.0f ? static_cast<double>(x) : 1.0;
  if (scale != text_scale_) {
    // Text of the old scale is not drawn again: a window resized by dragging leaves no trail
    // of faces and lines behind.
    while (!lines_.empty()) evict_oldest_line();
    for (auto& [key, font] : fonts_) {
      if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
    text_scale_ = scale;
  }
  return scale;
}

void SdlCanvas::fill_rect(Rect dst, Color color) {
  if (color.a <= 0.0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b),
                         channel(color.a));
  const SDL_FRect area = frect(dst);
  SDL_RenderFillRectF(renderer_, &area);
}

void SdlCanvas::push_clip(Rect area) {
  SDL_Rect clip = covering(area);
  if (!clips_.empty()) {
    // What is stored is the clip already cut by those around it, so popping only has to return to
    // the entry before. Disjoint clips still push an entry, an empty one, to keep pushes and pops
    // paired.
    SDL_Rect both;
    if (!SDL_IntersectRect(&clips_.back(), &clip, &both)) both = {clip.x, clip.y, 0, 0};
    clip = both;
  }
  clips_.push_back(clip);
  apply_clip();
}

void SdlCanvas::pop_clip() {
  assert(!clips_.empty() && "pop_clip without push_clip: pair each push with one pop");
  clips_.pop_back();
  apply_clip();
}

void SdlCanvas::limit_to_pixels(std::optional<Rect> scissor) {
  // Kept apart from the stack of clips, so it stays in force across pushes and pops until it is
  // replaced or cleared.
  pixel_limit_ = scissor;
  apply_clip();
}

void SdlCanvas::apply_clip() {
  if (clips_.empty() && !pixel_limit_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Turned into output pixels here rather than by SDL, so that a limit in pixels meets the
  // clip on exactly the pixels that the frame painter reckons with; an empty rectangle, as
  // disjoint clips make, hides all.
  const OutputPixels pixels = output_pixels(renderer_);
  // With no limit set, the clip is cut from the whole output.
  Rect scissor = pixel_limit_.value_or(pixels.whole());
  if (!clips_.empty()) {
    const SDL_Rect& clip = clips_.back();
    scissor = intersection(scissor, pixels.clip({static_cast<double>(clip.x),
                                                 static_cast<double>(clip.y),
                                                 static_cast<double>(clip.w),
                                                 static_cast<double>(clip.h)}));
  }
  const SDL_Rect whole = sdl_rect(scissor);
  const AtOutputPixels at(renderer_);
  SDL_RenderSetClipRect(renderer_, &whole);
}

DecodedPicture decode_picture(const std::string& asset_root, const std::string& path) {
  DecodedPicture decoded;
  decoded.path = path;
  const std::string file = asset_root + path;
  // The cheap checks come first: the size has to be judged before `IMG_Load` reserves memory for
  // the canvas the file declares.
  decoded.error = unreadable_file(file);
  if (decoded.error.empty()) decoded.error = oversized_picture(file);
  if (!decoded.error.empty()) return decoded;
  decoded.surface.reset(IMG_Load(file.c_str()));
  if (decoded.surface) {
    decoded.visible = visible_part(decoded.surface.get());
  } else {
    // Taken here because SDL keeps its error text per thread, and `keep` may report it from
    // another one.
    decoded.error = IMG_GetError();
  }
  return decoded;
}

std::vector<DecodedPicture> decode_pictures(const std::string& asset_root,
                                            const std::vector<std::string>& paths,
                                            std::size_t most_pixels) {
  std::vector<DecodedPicture> decoded;
  std::size_t pixels = 0;
  for (const std::string& path : paths) {
    // Checked before each picture, so the last one may pass the limit: with 3,000,000 allowed, two
    // pictures of 1920 x 1080 are decoded and a third is not. A limit of 0 decodes nothing.
    if (pixels >= most_pixels) break;
    if (std::any_of(decoded.begin(), decoded.end(),
                    [&path](const DecodedPicture& picture) { return picture.path == path; })) {
      continue;
    }
    // A failed picture is returned as well, with its error and without counting any pixels, so
    // that adopting it can report it.
    decoded.push_back(decode_picture(asset_root, path));
    if (const SDL_Surface* surface = decoded.back().surface.get()) {
      pixels += static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h);
    }
  }
  return decoded;
}

const SdlCanvas::Picture& SdlCanvas::picture(const std::string& path) {
  if (const auto found = pictures_.find(path); found != pictures_.end()) return found->second;
  if (still_arriving_ && !unreadable_file(asset_root_ + path).empty() && still_arriving_(path)) {
    return not_yet_;
  }
  return keep(decode_picture(asset_root_, path));
}

void SdlCanvas::adopt(std::vector<DecodedPicture>& decoded) {
  for (DecodedPicture& picture : decoded) {
    // A picture drawn in the meantime has its texture already and keeps it; the decoded pixels are
    // released either way.
    if (pictures_.count(picture.path) == 0) keep(picture);
    picture.surface.reset();
  }
}

void SdlCanvas::let_go(const std::string& path) {
  const auto found = pictures_.find(path);
  if (found == pictures_.end()) return;
  // The checker may still serve other failed pictures, so only a texture of the picture's own is
  // destroyed. Without its entry, the path is loaded anew when next asked for.
  if (!found->second.placeholder) SDL_DestroyTexture(found->second.texture);
  pictures_.erase(found);
}

const SdlCanvas::Picture& SdlCanvas::keep(const DecodedPicture& decoded) {
  Picture loaded;
  SDL_Surface* surface = decoded.surface.get();
  // A picture that was not decoded and one whose texture could not be made both end in the
  // placeholder, each with its own error.
  if (SDL_Texture* texture = surface ? texture_of(renderer_, surface) : nullptr) {
    Uint32 format = 0;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, &format, nullptr, &w, &h);
    loaded = {texture, {static_cast<double>(w), static_cast<double>(h)}, false,
              !SDL_ISPIXELFORMAT_ALPHA(format), decoded.visible};
  } else {
    report_load_failure(decoded.path, surface ? SDL_GetError() : decoded.error);
    loaded = {placeholder(), {PLACEHOLDER_CELLS, PLACEHOLDER_CELLS}, true, false,
              {0.0, 0.0, PLACEHOLDER_CELLS, PLACEHOLDER_CELLS}};
  }
  // A failure is stored like a success, so a broken file is neither read nor reported again at
  // each drawing while its entry lasts.
  return pictures_.emplace(decoded.path, loaded).first->second;
}

SDL_Texture* SdlCanvas::placeholder() {
  // Made at the first failure and shared from then on. If it cannot be made the result is null,
  // which `copy` ignores.
  if (placeholder_) return placeholder_;
  SDL_Surface* checker = SDL_CreateRGBSurfaceWithFormat(0, PLACEHOLDER_CELLS, PLACEHOLDER_CELLS, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (!checker) return nullptr;
  for (int y = 0; y < PLACEHOLDER_CELLS; ++y) {
    auto* row = static_cast<Uint32*>(checker->pixels) + y * (checker->pitch / 4);
    for (int x = 0; x < PLACEHOLDER_CELLS; ++x) {
      row[x] = (x + y) % 2 == 0 ? PLACEHOLDER_MAGENTA : PLACEHOLDER_BLACK;
    }
  }
  placeholder_ = SDL_CreateTextureFromSurface(renderer_, checker);
  SDL_FreeSurface(checker);
  if (placeholder_) {
    // Sharp cells at any size: a blurred checker would read as a purple smear.
    SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
  }
  return placeholder_;
}

SdlCanvas::FontFile& SdlCanvas::font_file(bool bold) {
  FontFile& file = font_files_[bold ? 1 : 0];
  if (file.read) return file;
  // Set before the attempt, so that a missing font is tried and reported once, not for each size.
  file.read = true;
  const std::string path = font_path(bold);
  const std::string file_name = asset_root_ + path;
  if (const std::string unreadable = unreadable_file(file_name); !unreadable.empty()) {
    report_load_failure(path, unreadable);
    return file;
  }
  std::size_t size = 0;
  void* bytes = SDL_LoadFile(file_name.c_str(), &size);
  if (!bytes) {
    report_load_failure(path, SDL_GetError());
    return file;
  }
  const char* first = static_cast<const char*>(bytes);
  file.bytes.assign(first, first + size);
  SDL_free(bytes);
  return file;
}

TTF_Font* SdlCanvas::open_face(bool bold, int pixel_size) {
  FontFile& file = font_file(bold);
  if (file.bytes.empty()) return nullptr;
  // The face reads from these bytes without a copy of its own, so they have to stay in place while
  // it is open. The 1 lets the font close the reader along with itself.
  TTF_Font* opened = TTF_OpenFontRW(
      SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1, pixel_size);
  // A file that is there but broken fails at every size: say so once and let it go.
  if (!opened) {
    report_load_failure(font_path(bold), TTF_GetError());
    file.bytes.clear();
  }
  return opened;
}

TTF_Font* SdlCanvas::font(bool bold, int pixel_size) {
  const auto key = std::make_pair(bold, pixel_size);
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  // Without its own face a text takes the other weight's: the wrong weight, but legible.
  TTF_Font* opened = open_face(bold, pixel_size);
  if (!opened) opened = open_face(!bold, pixel_size);
  // A null is cached as well, so a size that failed with both weights is not tried again at each
  // line.
  fonts_.emplace(key, opened);
  return opened;
}

SdlCanvas::Line* SdlCanvas::line(const std::string& text, TTF_Font* face, int pixel_size, bool bold,
                                 bool shadow) {
  // The letter ends the digits of the size, so a text that begins with a digit cannot pass for
  // another size: "12b3" is size 12 with the text "3".
  const std::string key = std::to_string(pixel_size) + (bold ? 'b' : 'r') + text;
  Line* cached = nullptr;
  if (const auto found = line_index_.find(key); found != line_index_.end()) {
    // Moves the line to the front as the latest used. Splicing keeps list iterators valid, so
    // `line_index_` needs no update.
    lines_.splice(lines_.begin(), lines_, found->second);
    cached = &found->second->second;
    // A line first drawn without a shadow goes on to be rendered again for the shadow alone; its
    // text texture is kept.
    if (!shadow || cached->shadow) return cached;
  }
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  // Text without its shadow is better than none, so a cached line is still returned.
  if (!rendered) return cached;
  if (!cached) {
    if (lines_.size() >= LINE_CACHE_SIZE) evict_oldest_line();
    Line made;
    // Rendered in white, so that the colour set in `copy` can give it any tint and one texture
    // serves them all.
    made.text = SDL_CreateTextureFromSurface(renderer_, rendered);
    made.size = {static_cast<double>(rendered->w), static_cast<double>(rendered->h)};
    lines_.emplace_front(key, made);
    line_index_.emplace(key, lines_.begin());
    cached = &lines_.front().second;
  }
  if (shadow) {
    const int blur = std::max(1, static_cast<int>(std::lround(SHADOW_BLUR * pixel_size)));
    // Each pass spreads the alpha by `blur` pixels, so the room needed is their sum: at 48 pixels
    // the radius is 2 and the room 4.
    cached->shadow_pad = blur * SHADOW_BLUR_PASSES;
    if (SDL_Surface* blurred = blurred_shadow(rendered, blur, cached->shadow_pad)) {
      cached->shadow = SDL_CreateTextureFromSurface(renderer_, blurred);
      SDL_FreeSurface(blurred);
    }
  }
  SDL_FreeSurface(rendered);
  return cached->text ? cached : nullptr;
}

void SdlCanvas::evict_oldest_line() {
  // There must be a line to evict: the callers check that the cache is not empty or is full.
  Line& oldest = lines_.back().second;
  if (oldest.text) SDL_DestroyTexture(oldest.text);
  if (oldest.shadow) SDL_DestroyTexture(oldest.shadow);
  // The index entry goes first, as its key is read from the list node that the next line destroys.
  line_index_.erase(lines_.back().first);
  lines_.pop_back();
}

void SdlCanvas::copy(SDL_Texture* texture, const SDL_Rect* source, Rect dest, Color tint) {
  if (!texture) return;
  // Colour and alpha stay set on a texture, and one texture serves many drawings, so both are set
  // anew each time.
  SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
  SDL_SetTextureAlphaMod(texture, channel(tint.a));
  const SDL_FRect area = frect(dest);
  SDL_RenderCopyF(renderer_, texture, source, &area);
}

}  // namespace murk
