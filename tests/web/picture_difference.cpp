// How far a browser's picture of a moment is from the desktop build's picture of it.
//
//   murkholm-picture-difference EXPECTED ACTUAL DIFFERENCE
//
// Both pictures must have the same size. It prints one line, `mean M far F`: M is the mean
// over all pixels of the largest difference of a colour channel (0 to 255), F the percentage
// of pixels whose largest difference exceeds FAR_CHANNEL_DIFFERENCE, that is pixels that show
// something else rather than the same thing rasterised a little differently. DIFFERENCE gets
// a picture of where they differ: black where equal, brighter where further apart.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int FAR_CHANNEL_DIFFERENCE = 64;
constexpr int SHOWN_GAIN = 4;  // small differences show in the difference picture too

SDL_Surface* load(const char* path) {
  SDL_Surface* loaded = IMG_Load(path);
  if (!loaded) {
    std::fprintf(stderr, "murkholm-picture-difference: cannot read %s: %s\n", path, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return converted;
}

Uint32 pixel(const SDL_Surface* surface, int x, int y) {
  return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

int largest_channel_difference(Uint32 a, Uint32 b) {
  int largest = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int one = static_cast<int>((a >> shift) & 0xff);
    const int other = static_cast<int>((b >> shift) & 0xff);
    largest = std::max(largest, std::abs(one - other));
  }
  return largest;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: murkholm-picture-difference EXPECTED ACTUAL DIFFERENCE\n");
    return 2;
  }
  SDL_Surface* expected = load(argv[1]);
  SDL_Surface* actual = load(argv[2]);
  if (!expected || !actual) return 2;
  if (expected->w != actual->w || expected->h != actual->h) {
    std::fprintf(stderr, "murkholm-picture-difference: %s is %dx%d, %s is %dx%d\n", argv[1],
                 expected->w, expected->h, argv[2], actual->w, actual->h);
    return 2;
  }
  SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, expected->w, expected->h, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
  double sum = 0.0;
  long far = 0;
  for (int y = 0; y < expected->h; ++y) {
    auto* row = static_cast<Uint32*>(shown->pixels) + y * (shown->pitch / 4);
    for (int x = 0; x < expected->w; ++x) {
      const int difference = largest_channel_difference(pixel(expected, x, y), pixel(actual, x, y));
      sum += difference;
      if (difference > FAR_CHANNEL_DIFFERENCE) ++far;
      const auto level = static_cast<Uint32>(std::min(255, difference * SHOWN_GAIN));
      row[x] = 0xff000000u | (level << 16) | (level << 8) | level;
    }
  }
  const double pixels = static_cast<double>(expected->w) * expected->h;
  std::printf("mean %.3f far %.3f\n", sum / pixels, 100.0 * static_cast<double>(far) / pixels);
  const bool written = IMG_SavePNG(shown, argv[3]) == 0;
  SDL_FreeSurface(shown);
  SDL_FreeSurface(expected);
  SDL_FreeSurface(actual);
  return written ? 0 : 2;
}
