// A text node with a template into which numbered placeholders "^1", "^2", ... are filled.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "framework/CompnentNode.h"

namespace Files::Entities {
class Text : public Files::CompnentNode {
  public:
    std::string parameter;  // the template

    // Stores the template and shows it as it is.
    void SetText(const std::string& value);
    // Shows `value` on the UI text and on the text mesh, each when present; the template stays.
    void SetValue(const std::string& value);
    // Replaces "^1" with the first element, then "^2" with the second, and so on, and shows
    // the result. "^1" goes first, so with ten or more values "^10" reads as the first value
    // followed by 0; placeholders beyond the values stay in the text.
    void SetData(std::span<const std::int32_t> parameters);
    void SetData(std::initializer_list<std::int32_t> parameters);
    void SetData(const std::vector<std::string>& parameters);

  private:
    std::string filled;  // the last filled-in template, kept for its room
};
}  // namespace Files::Entities
