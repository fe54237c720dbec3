// The size a picture file declares, read from its header in each format the game's pictures
// come in, and the refusal of a file that declares more than any picture of the game.
#include "platform/sdl/picture_size.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace murk {
namespace {

// Feeds declared_picture_size hand-made headers, and oversized_picture a small file on disk, to
// pin down how the sides are decoded and where the limit lies. Each header in the table ends with
// the last byte its size needs, so the same header one byte shorter must give nothing. The limit
// is tried from both sides, with declared widths of 4096 and 4097.
struct Header {
  const char* format;
  std::vector<unsigned char> bytes;
  long width;
  long height;
};

TEST(PictureSize, EachFormatDeclaresItsSizeInItsHeader) {
  // PNG stores a side high byte first, 0x07 0x80 being 7 * 256 + 128 = 1920; lossy WebP stores the
  // same two bytes low first. The lossless bytes 7f c7 0d 01 form 0x010dc77f, with 1919 in the low
  // 14 bits and 1079 in the next 14. The extended header also stores each side less one: 0x752f is
  // 29999, so 30000.
  const Header cases[] = {
      {"PNG", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
               0, 0, 0x07, 0x80, 0, 0, 0x04, 0x38},
       1920, 1080},
      {"lossy WebP", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', ' ',
                      0, 0, 0, 0, 0, 0, 0, 0x9d, 0x01, 0x2a, 0x80, 0x07, 0x38, 0x04},
       1920, 1080},
      // 14 bits each of width - 1 and height - 1 after the signature byte 0x2f.
      {"lossless WebP", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'L',
                         0, 0, 0, 0, 0x2f, 0x7f, 0xc7, 0x0d, 0x01},
       1920, 1080},
      {"extended WebP", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'X',
                         10, 0, 0, 0, 0, 0, 0, 0, 0x2f, 0x75, 0, 0x2f, 0x75, 0},
       30000, 30000},
  };
  for (const Header& c : cases) {
    const auto size = declared_picture_size(c.bytes.data(), c.bytes.size());
    ASSERT_TRUE(size) << c.format;
    EXPECT_EQ(size->width, c.width) << c.format;
    EXPECT_EQ(size->height, c.height) << c.format;
    EXPECT_FALSE(declared_picture_size(c.bytes.data(), c.bytes.size() - 1))
        << c.format << ": a header cut short tells nothing";
  }
  // At 32 bytes this is longer than any header above, so the signature has to be the reason for
  // the refusal, not the length.
  const unsigned char garbage[32] = {'G', 'I', 'F', '8', '9', 'a'};
  EXPECT_FALSE(declared_picture_size(garbage, sizeof garbage));
}

TEST(PictureSize, AFileThatDeclaresMoreThanAnyPictureOfTheGameIsRefused) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("murkholm-oversized-" + std::to_string(getpid()));
  for (const long side : {4096L, 4097L}) {
    // The header holds the width less one, low byte first: 4097 is stored as 4096, bytes 0x00 and
    // 0x10. The height bytes stay zero, which means a height of 1.
    const long less = side - 1;
    const unsigned char header[] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P',
                                    '8', 'X', 10, 0, 0, 0, 0, 0, 0, 0,
                                    static_cast<unsigned char>(less & 0xff),
                                    static_cast<unsigned char>(less >> 8), 0, 0, 0, 0};
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before oversized_picture opens the file.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    EXPECT_EQ(oversized_picture(file.string()),
              side == 4096 ? "" : "the picture declares 4097 x 1 pixels, more than the 4096 x 4096 "
                                  "of any picture of the game");
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace murk
