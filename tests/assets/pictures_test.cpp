// Checks of the built pictures: every picture the game loads is there and decodes at the size
// its screen lays it out for, and each kind keeps the promises the screens draw on (stage
// figures stand free on a transparent ground, nine-sliced pictures stretch without smearing
// ornament, overlays leave the stage visible).
#include <gtest/gtest.h>
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace murk {
namespace {

// Reads asset files from under MURKHOLM_ASSET_ROOT and asserts on their bytes: WebP files are
// decoded in full, while icons and fonts are judged by their leading bytes or a text search. Name
// tables feed list builders such as named_pictures() and stage_pictures(), which googletest turns
// into one case per picture. Each picture test calls load_picture(), stops if the pixels are
// empty, and then measures through Picture::at() and Picture::share(). That stop has to come
// first, because neither accessor checks bounds. One file can appear in several suites, so a new
// name in a table may have to meet several rules.
struct Rgba {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;
};

struct Picture {
  int width = 0;
  int height = 0;
  // Rows run top to bottom with no padding, four bytes per pixel in the order r, g, b, a. Colour
  // is not premultiplied by alpha, so a fully transparent pixel can still carry colour values.
  std::vector<std::uint8_t> pixels;

  Rgba at(int x, int y) const {
    // In a picture 64 wide, pixel (3, 2) starts at byte 4 * (2 * 64 + 3) = 524. The casts make the
    // arithmetic run in std::size_t rather than int. The caller must keep x and y inside the
    // picture.
    const std::size_t i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x));
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }

  // The share of pixels in the box [x0, x1) x [y0, y1) that pass `keep`.
  template <typename Keep>
  double share(int x0, int y0, int x1, int y1, Keep keep) const {
    long kept = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) kept += keep(at(x, y)) ? 1 : 0;
    }
    // The box must hold at least one pixel, since its area is the divisor. When every pixel
    // passes, the division gives exactly 1.0, which is why tests may compare with EXPECT_EQ.
    return static_cast<double>(kept) / (static_cast<double>(x1 - x0) * (y1 - y0));
  }
};

std::string asset_file(const std::string& asset_path) {
  return std::string(MURKHOLM_ASSET_ROOT) + "/" + asset_path;
}

std::vector<std::uint8_t> read_file(const std::string& asset_path) {
  // Binary mode prevents newline translation, and stream buffer iterators do not skip whitespace,
  // so the bytes arrive unchanged. A file that cannot be opened yields an empty vector, which each
  // caller has to recognise for itself.
  std::ifstream in(asset_file(asset_path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An empty picture when the file is missing or does not decode.
Picture load_picture(const std::string& asset_path) {
  const std::vector<std::uint8_t> bytes = read_file(asset_path);
  Picture picture;
  std::uint8_t* decoded =
      WebPDecodeRGBA(bytes.data(), bytes.size(), &picture.width, &picture.height);
  // Returning a fresh Picture also drops any width or height the decoder may have written before
  // failing, so a failed load is 0 x 0 with no pixels.
  if (decoded == nullptr) return {};
  picture.pixels.assign(decoded, decoded + 4 * static_cast<std::size_t>(picture.width) *
                                               static_cast<std::size_t>(picture.height));
  // The decoder hands over ownership of its buffer, so it is released here once the pixels have
  // been copied into the vector.
  WebPFree(decoded);
  return picture;
}

// Clear means exactly zero alpha, while solid accepts 250 to 255. A pixel with alpha 249 is
// neither, so the two shares of a picture need not add up to 1.
bool clear(Rgba p) { return p.a == 0; }
bool solid(Rgba p) { return p.a >= 250; }

// This overload must stand before case_name. Argument-dependent lookup for a std::string searches
// namespace std and would not find it later, whereas the overloads for Sized and NineSlice are
// found at instantiation through their own namespace.
const std::string& picture_of(const std::string& path) { return path; }

// A test case is named after the picture it checks, e.g. assets_ui_panel_webp.
template <typename Param>
std::string case_name(const testing::TestParamInfo<Param>& info) {
  std::string name = picture_of(info.param);
  for (char& c : name) {
    // Googletest accepts only letters, digits and underscores in a case name and requires names to
    // be unique within a suite, so two paths differing only in punctuation would collide. The cast
    // matters because std::isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

std::string with_prefix(const std::string& prefix, const char* file, const char* suffix) {
  return prefix + file + suffix;
}

// Each name stands for two files, the stage figure and its picture under button/. The figure is
// also checked by StagePicture.
constexpr std::array ENEMY_FILES = {
    "giant-rat",   "skeleton",          "rat-king", "revenant",  "skeleton-lord", "viper-bat",
    "twisted-ent", "demonic-greatwood", "mammoth",  "ice-golem", "frost-giant",   "storm-giant",
    "kraken",      "sea-king"};
// These share assets/rooms/ with ROOM_PICTURES but obey the opposite rule: backgrounds must be
// opaque everywhere, room pictures must have transparent corners. A name put in the wrong table
// fails its test.
constexpr std::array REGION_BACKGROUNDS = {"cellar", "cavern", "underground-jungle",
                                           "frozen-tundra", "endless-sea"};
constexpr std::array ROOM_PICTURES = {
    "fountain",           "treasure",           "shrine",           "rune",          "anvil",
    "fountain-corrupted", "treasure-corrupted", "shrine-corrupted", "rune-corrupted"};
constexpr std::array ITEM_PICTURES = {
    "dagger",     "shortsword",  "longsword",  "broadsword",  "claymore",   "zweihander",
    "light-mail", "chain-mail",  "scale-mail", "light-plate", "full-plate", "great-plate"};
constexpr std::array PARTICLES = {"dust", "drip",  "spore", "snow",    "bubble",
                                  "fog",  "blood", "spark", "shimmer", "sparkle"};

// ---------------------------------------------------------------------------------------------
// Every picture the game names, at the size it is laid out for (0 x 0: square, any size).

struct Sized {
  // Holds the full path under the asset root in the list that named_pictures() returns, but only
  // the bare file name in that function's interface table.
  std::string path;
  int width;
  int height;
};

std::vector<Sized> named_pictures() {
  std::vector<Sized> all;
  for (const char* file : ENEMY_FILES) {
    all.push_back({with_prefix("assets/enemies/", file, ".webp"), 1024, 1024});
    // The zero width is the marker that sends this entry into the square branch of
    // DecodesAtItsLayoutSize.
    all.push_back({with_prefix("assets/enemies/button/", file, ".webp"), 0, 0});
  }
  for (const char* file : REGION_BACKGROUNDS) {
    all.push_back({with_prefix("assets/rooms/", file, ".webp"), 1920, 1080});
  }
  for (const char* file : ROOM_PICTURES) {
    all.push_back({with_prefix("assets/rooms/", file, ".webp"), 1024, 1024});
  }
  for (const char* file : PARTICLES) {
    all.push_back({with_prefix("assets/particles/", file, ".webp"), 64, 64});
  }
  for (const char* file : ITEM_PICTURES) {
    all.push_back({with_prefix("assets/items/", file, ".webp"), 256, 256});
  }
  const std::vector<Sized> interface = {
      {"main-background", 1920, 1080},
      {"stage-frame", 1240, 715},
      {"panel", 256, 256},
      {"button", 320, 96},
      {"button-hover", 320, 96},
      {"button-pressed", 320, 96},
      {"button-disabled", 320, 96},
      {"card", 360, 480},
      {"card-hover", 360, 480},
      {"card-pressed", 360, 480},
      {"card-disabled", 360, 480},
      {"round-button", 96, 96},
      {"round-button-hover", 96, 96},
      {"round-button-pressed", 96, 96},
      {"glyph-menu", 64, 64},
      {"glyph-fog", 64, 64},
      {"glyph-skills", 64, 64},
      {"bar-back", 64, 32},
      {"bar-hp", 64, 32},
      {"bar-stamina", 64, 32},
      {"bar-xp", 64, 32},
      {"bar-enemy-hp", 64, 32},
      {"skill-quick-strike", 128, 128},
      {"skill-bash", 128, 128},
      {"skill-double-strike", 128, 128},
      {"skill-critical-strike", 128, 128},
      {"skill-whirlwind", 128, 128},
      {"indicator-crit", 256, 256},
      {"indicator-miss", 256, 256},
      {"indicator-stun", 256, 256},
      {"flash-hit", 128, 128},
      {"flash-crit", 128, 128},
      {"hit-effect", 256, 256},
      {"fog", 1200, 675},
      {"heal-glow", 256, 64},
      {"level-glow", 256, 256},
      {"dim", 64, 64},
  };
  // Directory and extension are added here, so entries in the table above must carry neither.
  for (const Sized& ui : interface) {
    all.push_back({"assets/ui/" + ui.path + ".webp", ui.width, ui.height});
  }
  return all;
}

const std::string& picture_of(const Sized& sized) { return sized.path; }
// Googletest finds this by argument-dependent lookup and prints the path in its messages instead
// of the raw bytes of the struct.
void PrintTo(const Sized& sized, std::ostream* out) { *out << sized.path; }

class NamedPicture : public testing::TestWithParam<Sized> {};

TEST_P(NamedPicture, DecodesAtItsLayoutSize) {
  const Sized& expected = GetParam();
  const Picture picture = load_picture(expected.path);
  ASSERT_FALSE(picture.pixels.empty()) << expected.path << " is missing or broken";
  // Only the width is tested, so an entry without a fixed size needs zero there; with any other
  // width, both dimensions must match exactly.
  if (expected.width == 0) {
    EXPECT_EQ(picture.width, picture.height) << "a button picture is square";
    EXPECT_GE(picture.width, 96) << "a button picture keeps its detail on a 96 px button";
  } else {
    EXPECT_EQ(picture.width, expected.width);
    EXPECT_EQ(picture.height, expected.height);
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, NamedPicture, testing::ValuesIn(named_pictures()),
                         case_name<Sized>);

// ---------------------------------------------------------------------------------------------
// Stage figures (enemies and room pictures) stand free over the region background.

std::vector<std::string> stage_pictures() {
  std::vector<std::string> all;
  for (const char* file : ENEMY_FILES) all.push_back(with_prefix("assets/enemies/", file, ".webp"));
  for (const char* file : ROOM_PICTURES) all.push_back(with_prefix("assets/rooms/", file, ".webp"));
  return all;
}

class StagePicture : public testing::TestWithParam<std::string> {};

TEST_P(StagePicture, StandsOnATransparentGround) {
  const Picture picture = load_picture(GetParam());
  ASSERT_FALSE(picture.pixels.empty()) << GetParam() << " is missing or broken";
  const int w = picture.width;
  const int h = picture.height;
  // For the expected width of 1024 this makes each corner box 64 x 64 pixels. The width sets both
  // sides of the box, so it stays square whatever the height.
  const int c = w / 16;
  for (const auto& [x, y] :
       std::array<std::array<int, 2>, 4>{{{0, 0}, {w - c, 0}, {0, h - c}, {w - c, h - c}}}) {
    EXPECT_EQ(picture.share(x, y, x + c, y + c, clear), 1.0)
        << "the corner at " << x << "," << y << " is not fully transparent";
  }
  // Only pixels with alpha 250 or more count towards the figure, so soft shadows and glows add
  // nothing. At 1024 x 1024 the lower limit of 0.12 means at least 125,830 solid pixels.
  const double figure = picture.share(0, 0, w, h, solid);
  EXPECT_GE(figure, 0.12) << "the figure fills too little of its picture to read on the stage";
  EXPECT_LE(figure, 0.85) << "the picture looks like a filled rectangle, not a figure";
}

INSTANTIATE_TEST_SUITE_P(Assets, StagePicture, testing::ValuesIn(stage_pictures()),
                         case_name<std::string>);

// ---------------------------------------------------------------------------------------------
// Full-screen backgrounds cover everything behind them.

class OpaquePicture : public testing::TestWithParam<std::string> {};

TEST_P(OpaquePicture, CoversTheWholeScreen) {
  const Picture picture = load_picture(GetParam());
  ASSERT_FALSE(picture.pixels.empty()) << GetParam() << " is missing or broken";
  // Stricter than solid(): a single pixel with alpha 254 fails the test. A WebP stored without an
  // alpha channel decodes to 255 throughout and passes.
  EXPECT_EQ(picture.share(0, 0, picture.width, picture.height, [](Rgba p) { return p.a == 255; }),
            1.0);
}

std::vector<std::string> opaque_pictures() {
  std::vector<std::string> all = {"assets/ui/main-background.webp"};
  for (const char* file : REGION_BACKGROUNDS)
    all.push_back(with_prefix("assets/rooms/", file, ".webp"));
  return all;
}

INSTANTIATE_TEST_SUITE_P(Assets, OpaquePicture, testing::ValuesIn(opaque_pictures()),
                         case_name<std::string>);

// ---------------------------------------------------------------------------------------------
// Nine-sliced pictures: the edges between the corners are stretched by the game, so anything
// that varies along them would smear; each edge line must stay one colour along its length.

struct NineSlice {
  // A bare name without directory or extension; the test builds the path from it, and it also
  // becomes the case name.
  std::string name;
  // Depth in pixels of the border on all four sides, and so also the side of each square corner
  // that the edge checks skip.
  int margin;
};

// How far two pixels of one edge line may differ: lossy WebP leaves a little noise.
constexpr int EDGE_TOLERANCE = 20;

// Alpha is compared first, so a visible pixel never matches a clear one: alphas 0 and 30 differ by
// 30 and fail at once. Alphas 10 and 28 are within tolerance, and since the lower one is under 16
// their colours are ignored. Otherwise each colour channel must be within the tolerance by itself.
bool alike(Rgba p, Rgba q) {
  if (std::abs(p.a - q.a) > EDGE_TOLERANCE) return false;
  // The colour of a nearly clear pixel is invisible and not kept by the encoder.
  if (std::min(p.a, q.a) < 16) return true;
  return std::abs(p.r - q.r) <= EDGE_TOLERANCE && std::abs(p.g - q.g) <= EDGE_TOLERANCE &&
         std::abs(p.b - q.b) <= EDGE_TOLERANCE;
}

const std::string& picture_of(const NineSlice& slice) { return slice.name; }
void PrintTo(const NineSlice& slice, std::ostream* out) { *out << slice.name; }

class NineSlicePicture : public testing::TestWithParam<NineSlice> {};

TEST_P(NineSlicePicture, EdgesStayUniformAlongTheirLength) {
  const NineSlice& slice = GetParam();
  const std::string path = "assets/ui/" + slice.name + ".webp";
  const Picture picture = load_picture(path);
  ASSERT_FALSE(picture.pixels.empty()) << path << " is missing or broken";
  const int m = slice.margin;
  const int w = picture.width;
  const int h = picture.height;
  // Both dimensions must exceed twice the margin so that a stretch remains between the corners.
  // This keeps the divisor in agreement() above zero and places the middle pixel inside the
  // stretch.
  ASSERT_GT(w, 2 * m);
  ASSERT_GT(h, 2 * m);
  // The share of one line across an edge's depth that matches the line's own middle pixel.
  const auto agreement = [&](int length, auto pixel) {
    // The middle pixel serves as the reference for its whole line, so a flaw exactly there makes
    // the rest of the line disagree. For a length of 64 and margin 12, pixel 32 is compared with
    // pixels 12 to 51.
    const Rgba middle = pixel(length / 2);
    int kept = 0;
    for (int i = m; i < length - m; ++i) kept += alike(pixel(i), middle) ? 1 : 0;
    return static_cast<double>(kept) / (length - 2 * m);
  };
  std::vector<std::string> smeared;
  const auto expect_uniform = [&](const char* edge, int line, double agree) {
    // The 2% allowance depends on length. A 256 px panel with margin 40 has 176 pixels per line,
    // so three may differ (173/176 = 0.983). A 64 px bar with margin 12 has 40, so none may (39/40
    // = 0.975).
    if (agree < 0.98) smeared.push_back(edge + std::to_string(line));
  };
  // Each depth takes one line from each of the four edges, working inwards. For the panel, d = 0
  // checks rows 0 and 255, and d = 39 checks rows 39 and 216. Lines are collected rather than
  // asserted one by one, so a failure reports all of them together.
  for (int d = 0; d < m; ++d) {
    const int far_x = w - 1 - d;
    const int far_y = h - 1 - d;
    expect_uniform("row ", d, agreement(w, [&](int x) { return picture.at(x, d); }));
    expect_uniform("row ", far_y, agreement(w, [&](int x) { return picture.at(x, far_y); }));
    expect_uniform("column ", d, agreement(h, [&](int y) { return picture.at(d, y); }));
    expect_uniform("column ", far_x, agreement(h, [&](int y) { return picture.at(far_x, y); }));
  }
  EXPECT_TRUE(smeared.empty()) << "these edge lines vary along their length (ornament belongs in "
                                  "the corners): "
                               << testing::PrintToString(smeared);
}

std::vector<NineSlice> nine_slices() {
  // A margin must cover all the ornament in the corners: one set too small brings ornament into
  // the measured stretch and fails the line.
  std::vector<NineSlice> all = {{"panel", 40}, {"bar-back", 12}};
  for (const char* look : {"", "-hover", "-pressed", "-disabled"}) {
    all.push_back({std::string("button") + look, 28});
    all.push_back({std::string("card") + look, 40});
  }
  for (const char* fill : {"hp", "stamina", "xp", "enemy-hp"}) {
    all.push_back({std::string("bar-") + fill, 12});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Assets, NineSlicePicture, testing::ValuesIn(nine_slices()),
                         case_name<NineSlice>);

// ---------------------------------------------------------------------------------------------
// Particle sprites are tinted by the game, so they are light, and they fade out before their
// edge so that no square shows around them.

class ParticleSprite : public testing::TestWithParam<std::string> {};

TEST_P(ParticleSprite, IsLightAndSoftEdged) {
  const std::string path = "assets/particles/" + GetParam() + ".webp";
  const Picture picture = load_picture(path);
  ASSERT_FALSE(picture.pixels.empty()) << path << " is missing or broken";
  const int w = picture.width;
  const int h = picture.height;
  // The limit applies to every border pixel, not to an average, and the first one with alpha 8 or
  // more ends the test.
  for (int i = 0; i < w; ++i) {
    ASSERT_LT(picture.at(i, 0).a, 8) << "top edge at " << i;
    ASSERT_LT(picture.at(i, h - 1).a, 8) << "bottom edge at " << i;
  }
  for (int i = 0; i < h; ++i) {
    ASSERT_LT(picture.at(0, i).a, 8) << "left edge at " << i;
    ASSERT_LT(picture.at(w - 1, i).a, 8) << "right edge at " << i;
  }
  // Brightness is averaged with alpha as the weight, so the colour of invisible pixels has no say.
  // A white pixel at alpha 200 and a grey 60 pixel at alpha 100 give (200 * 255 + 100 * 60) / 300
  // = 190, which passes.
  double weight = 0;
  double light = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgba p = picture.at(x, y);
      weight += p.a;
      // These are the Rec. 709 luma weights. They add up to 1, so the result stays on the 0 to 255
      // scale of the channels.
      light += p.a * (0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b);
    }
  }
  // Must precede the division below, because a fully transparent sprite has a total weight of
  // zero.
  ASSERT_GT(weight, 0) << "the sprite is empty";
  EXPECT_GE(light / weight, 150.0) << "a dark sprite cannot be tinted light";
}

INSTANTIATE_TEST_SUITE_P(Assets, ParticleSprite,
                         testing::ValuesIn(std::vector<std::string>(PARTICLES.begin(),
                                                                    PARTICLES.end())),
                         case_name<std::string>);

// ---------------------------------------------------------------------------------------------
// Overlays of the stage and the screen.

TEST(StageFrame, LeavesTheStageOpeningClearAndFramesIt) {
  const Picture frame = load_picture("assets/ui/stage-frame.webp");
  ASSERT_FALSE(frame.pixels.empty()) << "assets/ui/stage-frame.webp"
                                     << " is missing or broken";
  // The boxes here are fixed numbers for a 1240 x 715 picture, the size listed in
  // named_pictures(), so the two must change together. A border of 20 px on each side leaves an
  // opening of 1200 x 675, the size of the fog picture.
  EXPECT_EQ(frame.share(20, 20, 1220, 695, clear), 1.0) << "the frame covers part of the stage";
  EXPECT_GE(frame.share(0, 0, 1240, 8, solid), 0.95) << "the frame's top bar has gaps";
  EXPECT_GE(frame.share(0, 707, 1240, 715, solid), 0.95) << "the frame's bottom bar has gaps";
}

TEST(Dim, IsAFlatSeventyPercentBlack) {
  const Picture dim = load_picture("assets/ui/dim.webp");
  ASSERT_FALSE(dim.pixels.empty()) << "assets/ui/dim.webp"
                                   << " is missing or broken";
  // 70% of 255 is 178.5, so alpha may run from 177 to 181. Every pixel has to pass, which is what
  // makes the picture flat.
  EXPECT_EQ(
      dim.share(0, 0, dim.width, dim.height,
                [](Rgba p) { return std::abs(p.a - 179) <= 2 && p.r < 8 && p.g < 8 && p.b < 8; }),
      1.0);
}

TEST(Fog, IsTranslucentAndGathersAtTheBottom) {
  const Picture fog = load_picture("assets/ui/fog.webp");
  ASSERT_FALSE(fog.pixels.empty()) << "assets/ui/fog.webp"
                                   << " is missing or broken";
  // Mean alpha from 0 to 255 over the full width of rows y0 up to but not including y1. The range
  // must hold at least one row.
  const auto alpha_in = [&](int y0, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = 0; x < fog.width; ++x) sum += fog.at(x, y).a;
    }
    return sum / (static_cast<double>(fog.width) * (y1 - y0));
  };
  // A share of zero or less means that not one pixel may reach alpha 250.
  EXPECT_LE(fog.share(0, 0, fog.width, fog.height, solid), 0.0)
      << "the fog hides part of the stage completely";
  // The comparison is strict: with a mean of 15 in the top half, 30 below fails and 31 passes. An
  // almost empty top half would let a barely visible bottom through, so the next check sets an
  // absolute minimum. For an odd height the middle row counts as bottom.
  EXPECT_GT(alpha_in(fog.height / 2, fog.height), 2 * alpha_in(0, fog.height / 2));
  EXPECT_GT(alpha_in(fog.height / 2, fog.height), 20.0) << "the fog is too faint to see";
}

// ---------------------------------------------------------------------------------------------
// The window icon and the interface font.

std::optional<std::array<std::uint32_t, 2>> png_size(const std::vector<std::uint8_t>& bytes) {
  static constexpr std::array<std::uint8_t, 8> SIGNATURE = {0x89, 'P',  'N',  'G',
                                                            '\r', '\n', 0x1a, '\n'};
  // The 24 bytes cover the signature (8), the first chunk's length and type (4 + 4), and the width
  // and height (4 + 4). Testing the size first keeps both the comparison and the reads below
  // within the data.
  if (bytes.size() < 24 || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), bytes.begin())) {
    return std::nullopt;
  }
  const auto big_endian = [&](std::size_t at) {
    // Each byte is widened to 32 unsigned bits before shifting; otherwise it would promote to int,
    // and a high first byte would be shifted into the sign bit. The bytes 00 00 01 00 give 256.
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
  };
  return std::array<std::uint32_t, 2>{big_endian(16), big_endian(20)};
}

TEST(Icon, ComesAtEveryDesktopSize) {
  for (const std::uint32_t size : {48U, 64U, 128U, 256U}) {
    const std::string path = "assets/icon/murkholm-" + std::to_string(size) + ".png";
    const auto found = png_size(read_file(path));
    // Only the header has been read, so this proves the signature and supplies the dimensions
    // without decoding the image data.
    ASSERT_TRUE(found.has_value()) << path << " is missing or not a PNG";
    EXPECT_EQ((*found)[0], size) << path;
    EXPECT_EQ((*found)[1], size) << path;
  }
  const std::vector<std::uint8_t> svg = read_file("assets/icon/murkholm.svg");
  // A missing file reads as empty text, in which the tag is not found, so this one check covers
  // absence as well.
  EXPECT_NE(std::string(svg.begin(), svg.end()).find("<svg"), std::string::npos);
}

TEST(Font, BothWeightsAreOpenTypeFiles) {
  for (const char* weight : {"Regular", "Bold"}) {
    const std::string path = std::string("assets/fonts/EBGaramond-") + weight + ".otf";
    const std::vector<std::uint8_t> bytes = read_file(path);
    // Guards the begin() + 4 below, which would run past the end of a shorter file.
    ASSERT_GE(bytes.size(), 4U) << path << " is missing";
    // OTTO is the tag that opens an OpenType font with CFF outlines. A font with TrueType outlines
    // starts with different bytes and fails, even if it is renamed to .otf.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OTTO") << path;
  }
}

}  // namespace
}  // namespace murk
