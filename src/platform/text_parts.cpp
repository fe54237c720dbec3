#include "platform/text_parts.h"

#include <algorithm>

namespace murk {

void write_text(std::string& text, std::initializer_list<TextPart> parts) {
  std::size_t length = 0;
  for (const TextPart& part : parts) length += part.view().size();
  // Sized once, and the pieces copied over what it held: a text of the same length as
  // before, as most are, is only copied over.
  text.resize(length);
  char* end = text.data();
  for (const TextPart& part : parts) {
    const std::string_view piece = part.view();
    end = std::copy(piece.begin(), piece.end(), end);
  }
}

std::string joined_text(std::initializer_list<TextPart> parts) {
  std::string text;
  write_text(text, parts);
  return text;
}

}  // namespace murk
