// The size a picture file declares in its header, read before any decoder is asked, so that a
// file that declares a huge canvas is refused before the decoder reserves memory for it.
// Implemented: PNG, and WebP in its three forms (lossy VP8, lossless VP8L, extended VP8X).
// Missing: any other format, whose size is left to its decoder.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace murk {

struct PictureSize {
  long width = 0;
  long height = 0;
};

// The larger side no picture of the game comes near: its largest is 1920 x 1080.
constexpr long LARGEST_PICTURE_SIDE = 4096;

// The size declared by the first `count` bytes of a picture file, or nothing for a format
// above or a header too short to tell.
std::optional<PictureSize> declared_picture_size(const unsigned char* bytes, std::size_t count);

// Why the picture file at `full_path` is too large to load, or an empty string.
std::string oversized_picture(const std::string& full_path);

}  // namespace murk
