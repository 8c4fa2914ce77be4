// Template filling for text nodes.
#include "framework/entities/Text.h"

#include <charconv>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace Files::Entities {
namespace {
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// "^N" for the N-th value, written into `out`.
std::string_view Placeholder(std::size_t number, char (&out)[24]) {
    out[0] = '^';
    const auto end = std::to_chars(out + 1, out + sizeof out, number).ptr;
    return {out, static_cast<std::size_t>(end - out)};
}
}  // namespace

void Text::SetText(const std::string& value) {
    parameter = value;
    SetValue(parameter);
}

void Text::SetValue(const std::string& value) {
    // A node filled before it woke (a counter that wakes first and fills its texts) finds its
    // text itself, so the value is not lost and the template is never what shows.
    if (!components.text && !components.textMesh) {
        components.text = gameObject->GetComponent<Engine::Text>();
        components.textMesh = gameObject->GetComponent<Engine::TextMesh>();
    }
    if (components.text) components.text->SetText(value);
    if (components.textMesh) components.textMesh->text = value;
}

// The HUD refills its texts every frame: the result is built in a buffer the node keeps, so a
// refill allocates nothing once the buffer has grown to the text's size.
void Text::SetData(std::span<const std::int32_t> parameters) {
    filled.assign(parameter);
    char mark[24];
    char number[16];
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const auto end = std::to_chars(number, number + sizeof number, parameters[i]).ptr;
        ReplaceAll(filled, Placeholder(i + 1, mark),
                   std::string_view(number, static_cast<std::size_t>(end - number)));
    }
    SetValue(filled);
}

void Text::SetData(std::initializer_list<std::int32_t> parameters) {
    SetData(std::span<const std::int32_t>(parameters.begin(), parameters.size()));
}

void Text::SetData(const std::vector<std::string>& parameters) {
    filled.assign(parameter);
    char mark[24];
    for (std::size_t i = 0; i < parameters.size(); ++i)
        ReplaceAll(filled, Placeholder(i + 1, mark), parameters[i]);
    SetValue(filled);
}
}  // namespace Files::Entities
