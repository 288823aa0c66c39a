#pragma once

#include <glm/ext/vector_int2.hpp>

#include <memory>
#include <string>

class RenderTarget;
struct SDL_Window;

struct WindowOptions {
    std::string Title;
    glm::ivec2 Size{1280, 720};
    bool Fullscreen = false;
    // Draws without showing anything, and so needs no display.
    bool Offscreen = false;
};

// A resizable window with an OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    // Throws std::runtime_error, with one line fit for the player, if there is no display or no context.
    explicit Window(const WindowOptions& options);
    ~Window();

    // In pixels. It follows the player's resizing once the events of the frame have been read.
    glm::ivec2 Size() const;
    void Resize(glm::ivec2 size);

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

    // True if the processor does the drawing, for want of a graphics card.
    bool IsSoftwareDriven() const;

    // Returns when the player has dismissed it.
    void ShowErrorBox(const std::string& text) const;

    // Shows a finished frame.
    void Present(const RenderTarget& frame);

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    bool _offscreen;
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};
