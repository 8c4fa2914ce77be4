/*
 * Finds another program's X11 window by its title, copies its pixels into an Image and sends mouse
 * and key events. Open connects to the display, waits for the window and has Attach set up a
 * shared memory segment that the X server writes each picture into. Grab, MoveTo, Button, Key and
 * Focus then work on that connection, so Open must have succeeded before they are called. The
 * destructor of X releases the lot.
 */
#include "tools/screen-player/GameWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace ScreenPlayer {
namespace {
// Depth first through the window tree: the game's window may sit below a frame window.
Window FindTitled(Display* display, Window at, const std::string& title) {
    char* name = nullptr;
    // XFetchName allocates the name, so it is freed before either way out; the title must match in
    // full.
    if (XFetchName(display, at, &name) && name) {
        const bool match = title == name;
        XFree(name);
        if (match) return at;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, at, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) found = FindTitled(display, children[i], title);
    if (children) XFree(children);
    return found;
}
}  // namespace

struct GameWindow::X {
    Display* display = nullptr;
    Window window = 0;
    int width = 0, height = 0;
    int originX = 0, originY = 0;  // the window's place on the root window
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
    bool attached = false;

    bool Attach();
    void Detach();
    // Detach goes first because XShmDetach still needs the open connection.
    ~X() {
        Detach();
        if (display) XCloseDisplay(display);
    }
};

GameWindow::GameWindow() : x(std::make_unique<X>()) {}
GameWindow::~GameWindow() = default;
int GameWindow::Width() const {
    return x->width;
}
int GameWindow::Height() const {
    return x->height;
}

bool GameWindow::Open(const std::string& title, double seconds) {
    Display*& display = x->display;
    Window& window = x->window;
    display = XOpenDisplay(nullptr);
    if (!display) return false;
    int major = 0, minor = 0, event = 0, error = 0;
    // XShm serves Grab and XTest the mouse and key methods; without either, Open fails.
    if (!XShmQueryExtension(display) || !XTestQueryExtension(display, &event, &error, &major, &minor))
        return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Looks every 100 ms until the time is up; with zero seconds it never looks and Open returns
    // false.
    while (!window && std::chrono::steady_clock::now() < until) {
        window = FindTitled(display, DefaultRootWindow(display), title);
        if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return window && x->Attach();
}

bool GameWindow::X::Attach() {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable) return false;
    width = a.width;
    height = a.height;
    Window child = 0;
    // The window's corner in root coordinates, which MoveTo adds because XTest moves the pointer
    // on the whole screen.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &originX, &originY, &child);
    image = XShmCreateImage(display, a.visual, static_cast<unsigned>(a.depth), ZPixmap, nullptr, &shm,
                            static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image) return false;
    shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height,
                       IPC_CREAT | 0600);
    if (shm.shmid < 0) return false;
    shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    // Marked for removal at once: the segment goes with the last detach, even after a crash.
    shmctl(shm.shmid, IPC_RMID, nullptr);
    shm.readOnly = False;
    if (!XShmAttach(display, &shm)) return false;
    attached = true;
    XSync(display, False);
    // Grab copies four bytes per pixel, so other formats are refused.
    return image->bits_per_pixel == 32;
}

void GameWindow::X::Detach() {
    if (attached) XShmDetach(display, &shm);
    attached = false;
    if (shm.shmaddr) shmdt(shm.shmaddr);
    shm.shmaddr = nullptr;
    if (image) {
        // XDestroyImage would free the data itself, but this memory came from shmat and is already
        // detached.
        image->data = nullptr;
        XDestroyImage(image);
    }
    image = nullptr;
}

bool GameWindow::Grab(Image& into) {
    XImage* image = x->image;
    const int width = x->width, height = x->height;
    if (!image || !XShmGetImage(x->display, x->window, image, 0, 0, AllPlanes)) return false;
    into.width = width;
    into.height = height;
    into.pixels.resize(static_cast<std::size_t>(width) * height);
    // Row by row, as a source row may be longer than width * 4 bytes while the target has no gaps.
    for (int y = 0; y < height; ++y)
        std::memcpy(&into.pixels[static_cast<std::size_t>(y) * width],
                    image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                    static_cast<std::size_t>(width) * 4);
    return true;
}

void GameWindow::MoveTo(double px, double py) {
    // Adding 0.5 before the cut to int rounds: 10.6 becomes 11.
    XTestFakeMotionEvent(x->display, DefaultScreen(x->display), x->originX + static_cast<int>(px + 0.5),
                         x->originY + static_cast<int>(py + 0.5), CurrentTime);
    // Sent now; otherwise the event could wait in Xlib's buffer.
    XFlush(x->display);
}

void GameWindow::Button(bool down) {
    XTestFakeButtonEvent(x->display, 1, down ? True : False, CurrentTime);
    XFlush(x->display);
}

void GameWindow::Key(unsigned long keysym, bool down) {
    const KeyCode code = XKeysymToKeycode(x->display, keysym);
    // Zero means the keyboard has no key for this keysym, and nothing is sent.
    if (!code) return;
    XTestFakeKeyEvent(x->display, code, down ? True : False, CurrentTime);
    XFlush(x->display);
}

void GameWindow::Focus() {
    // Key events go to the window with the focus, so this comes before Key.
    XSetInputFocus(x->display, x->window, RevertToParent, CurrentTime);
    XFlush(x->display);
}
}  // namespace ScreenPlayer
