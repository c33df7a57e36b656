#pragma once
// The widgets' click and hover sounds go through this one routine, which the
// main window points at its sound-effect player once that exists. Unset (in
// tests and before start-up finishes) the widgets are silent.

#include <functional>
#include <string>

extern std::function<void(const std::string& Name)> WidgetSoundPlayer;

inline void PlayWidgetSound(const std::string& Name) {
    if (WidgetSoundPlayer) WidgetSoundPlayer(Name);
}
