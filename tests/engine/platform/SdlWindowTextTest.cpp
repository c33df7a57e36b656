// Typed text reaches the game as one character event per code point.
#include "engine/platform/SdlWindow.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

TEST(SdlWindowText, ATextEventBecomesOneCharacterPerCodePoint) {
    TSdlWindow window;
    std::string error;
    if (!window.Open(error)) GTEST_SKIP() << "no display: " << error;
    TPlatformEvent drained;
    // Events queued when the window opened are drained first, so only the pushed text event is
    // counted.
    while (window.PollEvent(drained)) {}
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The literal is split because a \x escape takes every following hex digit, and 'a' is one.
    std::strcpy(e.text.text, "\xD0\x96"
                             "a\xE2\x80\xA6");
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    std::vector<uint32_t> chars;
    TPlatformEvent event;
    while (window.PollEvent(event))
        if (event.Kind == TPlatformEventKind::Char) chars.push_back(event.Char);
    EXPECT_EQ(chars, (std::vector<uint32_t>{0x0416, 'a', 0x2026}));
}
