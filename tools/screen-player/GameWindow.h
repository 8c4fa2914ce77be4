// The game window as the player's eyes and hands meet it: its pixels through the X
// shared-memory extension, and the mouse and keys through XTest, as if a person pressed them.
#pragma once
#include <memory>
#include <string>

#include "tools/screen-player/Image.h"

namespace ScreenPlayer {
class GameWindow {
  public:
    GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // Opens the display and waits up to `seconds` for a top-level window with this title.
    bool Open(const std::string& title, double seconds);
    // Copies the window's current pixels; false once the window is gone.
    bool Grab(Image& into);

    int Width() const;
    int Height() const;

    // The pointer in window pixels; the button is the left one.
    void MoveTo(double x, double y);
    void Button(bool down);
    // An X keysym (XK_Left, XK_space, ...).
    void Key(unsigned long keysym, bool down);
    // Gives the window the keyboard, as clicking into it does under a window manager.
    void Focus();

  private:
    struct X;
    std::unique_ptr<X> x;
};
}  // namespace ScreenPlayer
