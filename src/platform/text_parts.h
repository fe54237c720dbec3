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
  TextPart(std::string_view words) : words_(words) {}
  TextPart(const char* words) : words_(words) {}
  TextPart(const std::string& words) : words_(words) {}
  TextPart(int number)
      : figures_length_(static_cast<std::size_t>(
            std::to_chars(figures_, figures_ + sizeof figures_, number).ptr - figures_)) {}
  // A character would pass for its code: write it as words ("/").
  TextPart(char) = delete;

  std::string_view view() const {
    return figures_length_ > 0 ? std::string_view(figures_, figures_length_) : words_;
  }

 private:
  std::string_view words_;
  char figures_[12];  // every digit of an int and its sign
  std::size_t figures_length_ = 0;
};

// Writes the pieces one after another over `text`, in the room it has: a text written anew
// many times a level needs no new room once it has grown to its length. No piece may view
// `text` itself.
void write_text(std::string& text, std::initializer_list<TextPart> parts);
// The pieces one after another, in a string made at its whole length at once.
std::string joined_text(std::initializer_list<TextPart> parts);

}  // namespace murk
