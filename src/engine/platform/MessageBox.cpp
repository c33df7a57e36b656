/*
 * Sends every message to stderr and, unless headless, also shows a blocking SDL box. Headless
 * means either the explicit flag or an offscreen or dummy video driver.
 */
#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool GHeadless = false;

bool HeadlessVideoDriver() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}
} // namespace

void SetMessageBoxesHeadless(bool headless) {
    GHeadless = headless;
}

bool MessageBoxesHeadless() {
    // The environment is read on every call, so SDL_VIDEODRIVER set later still takes effect.
    return GHeadless || HeadlessVideoDriver();
}

void ShowMessageBox(const std::string& text, const std::string& caption, TMessageIcon icon) {
    // The text is written and flushed before the box blocks, so the log has it either way.
    std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
    std::fflush(stderr);
    if (MessageBoxesHeadless()) return;
    Uint32 flags = icon == TMessageIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr);
}
