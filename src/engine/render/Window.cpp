/*
 * Opens an SDL window with an OpenGL ES 3 context and shows finished frames in it. Construction
 * follows the order of the members: SDL's video starts, the window opens, the context is made;
 * destruction undoes this in reverse. If a step throws, the members already built are released. An
 * offscreen window takes the same steps on a driver that shows nothing.
 */
#include "engine/render/Window.h"

#include "engine/platform/MutedStandardError.h"
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace {

constexpr glm::ivec2 SmallestSize{320, 240};
constexpr const char* NoDisplay = "There is no display to open a window on";

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

// Only a first test: a variable may be set with no working display behind it, so Video checks the
// driver again once SDL has started.
bool MayHaveDisplay() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (options.Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.Size.x, options.Size.y, flags);
    if (!window)
        Fail("Cannot open a window with OpenGL ES 3");
    return window;
}

} // namespace

Window::Video::Video(bool offscreen) {
    if (!offscreen && !MayHaveDisplay())
        throw std::runtime_error(NoDisplay);
    const MutedStandardError muted;
    // The override priority beats SDL_VIDEODRIVER in the environment. The hint is reset after the
    // start, so that it does not decide the driver of a later Video.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        Fail(NoDisplay);
    if (!offscreen && FellBackOnInvisibleDriver()) {
        // The destructor does not run for a constructor that throws, so the subsystem is stopped
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(NoDisplay);
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : _offscreen(options.Offscreen), _video(options.Offscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context)
        Fail("OpenGL ES 3 is not available");
    if (_offscreen)
        return;
    SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
    // Acts on the current context, so it must follow the context's creation. It asks
    // SDL_GL_SwapWindow to wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::Resize(glm::ivec2 size) {
    SDL_SetWindowSize(_window.get(), size.x, size.y);
}

bool Window::IsFullscreen() const {
    // The desktop flag that SetFullscreen passes includes this bit.
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN;
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(_window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::ShowErrorBox(const std::string& text) const {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(_window.get()), text.c_str(),
                             _window.get());
}

bool Window::IsSoftwareDriven() const {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void Window::Present(const RenderTarget& frame) {
    if (_offscreen) {
        // There is no swap to wait for, so this returns once all the drawing is done.
        glFinish();
        return;
    }
    frame.CopyToWindow();
    SDL_GL_SwapWindow(_window.get());
}
