#pragma once
#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace murk {

// One piece of a text put together from pieces: words as they stand, or a whole number
// written in decimal.
class TextPart {
 public:
  TextPart(std::string_view words) : data_(words.data()), size_(words.size()) {}
  TextPart(const char* words) : TextPart(std::string_view(words)) {}
  TextPart(const std::string& words) : TextPart(std::string_view(words)) {}
  TextPart(int number)
      : data_(figures_),
        size_(static_cast<std::size_t>(
            std::to_chars(figures_, figures_ + sizeof figures_, number).ptr - figures_)) {}
  // A character would pass for its code: write it as words ("/").
  TextPart(char) = delete;
  // A number's piece views its own figures: a copy would view the original's.
  TextPart(const TextPart&) = delete;
  TextPart& operator=(const TextPart&) = delete;

  std::string_view view() const { return {data_, size_}; }

 private:
  const char* data_;
  std::size_t size_;
  char figures_[12];  // every digit of an int and its sign
};

// Writes the pieces one after another into `text` in place, reusing its capacity: a text
// written anew many times a level allocates nothing once it has grown to its length. No
// piece may view `text` itself.
void write_text(std::string& text, std::initializer_list<TextPart> parts);
// The pieces one after another, in a string made at its whole length at once.
std::string joined_text(std::initializer_list<TextPart> parts);

}  // namespace murk
