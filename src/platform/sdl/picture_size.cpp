/*
 * Reads the width and height of a PNG or WebP picture from its first bytes, without decoding it.
 * `oversized_picture` reads those bytes and passes on how many it really got, and
 * `declared_picture_size` checks that count before it looks at a field. A file that cannot be
 * opened or recognised gives no size and so no complaint here.
 */
#include "platform/sdl/picture_size.h"

#include <cstring>
#include <fstream>

namespace murk {

namespace {

// Enough for the header of every format above.
constexpr std::size_t HEADER_BYTES = 30;

// Starts from the last byte, the most significant: 0x80 0x07 gives 0x0780, which is 1920.
unsigned long little_endian(const unsigned char* at, int bytes) {
  unsigned long value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

unsigned long big_endian(const unsigned char* at, int bytes) {
  unsigned long value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | at[i];
  return value;
}

// The length is compared first, so that `memcmp` stays within the `count` bytes.
bool starts_with(const unsigned char* bytes, std::size_t count, std::size_t at, const char* tag) {
  const std::size_t length = std::strlen(tag);
  return count >= at + length && std::memcmp(bytes + at, tag, length) == 0;
}

}  // namespace

std::optional<PictureSize> declared_picture_size(const unsigned char* bytes, std::size_t count) {
  if (starts_with(bytes, count, 0, "\x89PNG\r\n\x1a\n") && count >= 24) {
    // The 8-byte signature, the chunk's length and its type take 16 bytes; then come the width and
    // the height.
    return PictureSize{static_cast<long>(big_endian(bytes + 16, 4)),
                       static_cast<long>(big_endian(bytes + 20, 4))};
  }
  if (!starts_with(bytes, count, 0, "RIFF") || !starts_with(bytes, count, 8, "WEBP")) {
    return std::nullopt;
  }
  if (starts_with(bytes, count, 12, "VP8X") && count >= 30) {
    // This form stores each side less one: 1919 in the file means 1920.
    return PictureSize{static_cast<long>(little_endian(bytes + 24, 3)) + 1,
                       static_cast<long>(little_endian(bytes + 27, 3)) + 1};
  }
  if (starts_with(bytes, count, 12, "VP8L") && count >= 25) {
    const unsigned long packed = little_endian(bytes + 21, 4);
    // Two 14-bit fields, each a side less one, share the four bytes, the width in the lower bits.
    return PictureSize{static_cast<long>(packed & 0x3fff) + 1,
                       static_cast<long>(packed >> 14 & 0x3fff) + 1};
  }
  if (starts_with(bytes, count, 12, "VP8 ") && count >= 30) {
    // The upper two bits of each field are a scaling hint, masked off; here the side is stored as
    // it is, so nothing is added.
    return PictureSize{static_cast<long>(little_endian(bytes + 26, 2) & 0x3fff),
                       static_cast<long>(little_endian(bytes + 28, 2) & 0x3fff)};
  }
  return std::nullopt;
}

std::string oversized_picture(const std::string& full_path) {
  unsigned char header[HEADER_BYTES] = {};
  std::ifstream file(full_path, std::ios::binary);
  file.read(reinterpret_cast<char*>(header), sizeof header);
  const auto size = declared_picture_size(header, static_cast<std::size_t>(file.gcount()));
  if (!size || (size->width <= LARGEST_PICTURE_SIDE && size->height <= LARGEST_PICTURE_SIDE)) {
    return "";
  }
  const std::string largest = std::to_string(LARGEST_PICTURE_SIDE);
  return "the picture declares " + std::to_string(size->width) + " x " +
         std::to_string(size->height) + " pixels, more than the " + largest + " x " + largest +
         " of any picture of the game";
}

}  // namespace murk
