#pragma once
// Message boxes: the text goes to stderr always (so logs keep it), and a box
// is shown on the desktop unless the program runs headless.

#include <string>

enum class TMessageIcon { None, Error };

// Blocks until the player closes the box.
void ShowMessageBox(const std::string& text, const std::string& caption,
                    TMessageIcon icon = TMessageIcon::None);

// Headless programs (the driver, tests) never open a box. Also on by itself
// when SDL_VIDEODRIVER names the offscreen or dummy driver.
void SetMessageBoxesHeadless(bool headless);
bool MessageBoxesHeadless();
