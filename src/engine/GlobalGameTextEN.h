#pragma once
// TGlobalGameTextEN: the Latin twin of TGlobalGameText, used for the Latin
// lines of the credits. Same behaviour, its own font and letter cell.

#include "engine/GlobalGameText.h"

class TGlobalGameTextEN : public TGlobalGameText {
public:
    TGlobalGameTextEN() { FontKind = fkAirStripNormalEN; }
};
