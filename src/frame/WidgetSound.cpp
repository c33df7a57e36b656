/*
 * Starts empty, so PlayWidgetSound does nothing until assigned.
 */
#include "frame/WidgetSound.h"

std::function<void(const std::string& Name)> WidgetSoundPlayer;
