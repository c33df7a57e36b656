#pragma once
// The headless driver's input scripts: one command a line, '#' starts a
// comment. Parsing is separate from running so that a broken script is
// refused before any frame runs.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/PlatformWindow.h"
#include "frame/GameScene.h"

enum TScriptCommandKind {
    scFrames,      // frames N
    scClick,       // click X Y [left|right]: press and release
    scPress,       // press X Y [left|right]
    scMove,        // move X Y
    scRelease,     // release X Y
    scKey,         // key escape|space|enter|backspace|C
    scText,        // text STRING: every character typed in turn
    scShot,        // shot NAME.png
    scExpectScene, // expect-scene gsName
    scWaitScene,   // wait-scene gsName [MAXFRAMES]
    scExpectFile,  // expect-file NAME (in the save folder)
    scClickHint,   // click-hint: play the move the board hints at
    scClickButton, // click-button NAME: the visible, enabled button drawn from image NAME
    scClickIsland, // click-island N: island N (1..6) of the map
    scClickDot,    // click-dot N: the dot of level N (1..30) of the shown island
    scExpectDrawn, // expect-drawn NAME [PATTERN]: the last frame drew image NAME (that pattern)
    scPlay,        // play I-LL: start a level at once, as --play does
    scWaitDrawn,   // wait-drawn NAME [MAXFRAMES]: run frames until one draws image NAME (NAME* any it starts)
    scClickBug,    // click-ladybug: the ladybug of the bonus stage best clicked now
};

struct TScriptCommand {
    TScriptCommandKind Kind = scFrames;
    int Line = 0;       // 1-based line of the script
    std::string Source; // the line as written, without comment
    int X = 0, Y = 0;
    int Count = 0; // frames; most frames to wait; the island or level to click; the pattern (-1: any)
    TMouseButton Button = mbLeft;
    std::vector<uint32_t> Keys; // key and text: the characters
    std::string Name; // shot and expect-file; play: the level "I-LL"; click-button, expect-drawn: the image
    TGameSceneValues Scene = gsCompanyLogos;
};

inline constexpr int DefaultWaitSceneFrames = 1000;

// False with "line N: what is wrong" in error.
bool ParseDriverScript(const std::string& text, std::vector<TScriptCommand>& commands, std::string& error);

// A level as the driver names it: I-LL, island 1..5 and two digits.
bool ValidLevelName(const std::string& s);

// UTF-8 to code points; malformed bytes are skipped.
std::vector<uint32_t> DecodeUtf8Text(const std::string& text);
