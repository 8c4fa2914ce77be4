// The UI canvas as a subsystem: owns the event system and the default font, and turns the
// scene's canvases into the frame's UI draw list. Provided into the Runtime by the platform.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/UiEventSystem.h"

namespace Engine {
class Font;
class Input;
class Scene;

class UiSystem {
  public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    UiEventSystem& Events() { return events; }
    void Process(Input& input, Vec2 drawableSize) { events.Process(input, drawableSize); }

    // Clears `list` and fills it with every active canvas of the scene, in drawing order.
    void BuildDrawList(Scene& scene, UiDrawList& list, Vec2 drawableSize);

    // The font texts use when they name none; loaded on first use, nullptr (logged once)
    // when the file cannot be read.
    Font* DefaultFont();
    void SetDefaultFontPath(std::string path);

  private:
    void Draw(UiDrawList& list, bool prepare);

    UiEventSystem events;
    CanvasWalker walker;
    std::vector<UiItem> items;
    std::string fontPath;
    std::unique_ptr<Font> font;
    bool fontTried = false;
};
}  // namespace Engine
