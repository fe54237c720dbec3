#include "platform/text/text_parts.h"

#include <algorithm>

namespace murk {

namespace {
std::size_t length_of(std::initializer_list<TextPart> parts) {
  std::size_t length = 0;
  for (const TextPart& part : parts) length += part.view().size();
  return length;
}
}  // namespace

void write_text(std::string& text, std::initializer_list<TextPart> parts) {
  // Resized once, and the pieces copied in place: a text of the same length as before, as
  // most are, allocates nothing.
  text.resize(length_of(parts));
  char* end = text.data();
  for (const TextPart& part : parts) {
    const std::string_view piece = part.view();
    end = std::copy(piece.begin(), piece.end(), end);
  }
}

std::string joined_text(std::initializer_list<TextPart> parts) {
  // Room made once for the whole length, and the pieces appended, with no filling first.
  std::string text;
  text.reserve(length_of(parts));
  for (const TextPart& part : parts) text.append(part.view());
  return text;
}

}  // namespace murk
