#include "platform/text_parts.h"

#include <charconv>
#include <iterator>

namespace murk {

TextPart::TextPart(int number) {
  figures_length_ =
      static_cast<std::size_t>(std::to_chars(figures_, std::end(figures_), number).ptr - figures_);
}

void write_text(std::string& text, std::initializer_list<TextPart> parts) {
  std::size_t length = 0;
  for (const TextPart& part : parts) length += part.view().size();
  text.clear();
  text.reserve(length);
  for (const TextPart& part : parts) text.append(part.view());
}

std::string joined_text(std::initializer_list<TextPart> parts) {
  std::string text;
  write_text(text, parts);
  return text;
}

}  // namespace murk
