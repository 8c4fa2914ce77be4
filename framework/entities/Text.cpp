// Template filling for text nodes.
#include "framework/entities/Text.h"

#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace Files::Entities {
namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

template <typename Values, typename Format>
std::string Fill(std::string text, const Values& values, Format format) {
    for (std::size_t i = 0; i < values.size(); ++i)
        ReplaceAll(text, "^" + std::to_string(i + 1), format(values[i]));
    return text;
}
}  // namespace

void Text::SetText(const std::string& value) {
    parameter = value;
    SetValue(parameter);
}

void Text::SetValue(const std::string& value) {
    if (components.text) components.text->SetText(value);
    if (components.textMesh) components.textMesh->text = value;
}

void Text::SetData(const std::vector<std::int32_t>& parameters) {
    SetValue(Fill(parameter, parameters, [](std::int32_t v) { return std::to_string(v); }));
}

void Text::SetData(const std::vector<std::string>& parameters) {
    SetValue(Fill(parameter, parameters, [](const std::string& v) { return v; }));
}
}  // namespace Files::Entities
