#pragma once
// The general routines through which components make sound: PlaySound(Name)
// plays an effect on the main window's sound-effect player, PlayMusic(Request)
// asks its music box for a track. The main window binds its two players at
// creation; until then (and in unit tests) the routines play nothing.

#include <functional>
#include <string>

class TSFXPlayer;
class TMusicBox;

void PlaySound(const std::string& Name);
void PlayMusic(int Request);

// The players the routines reach (nullptr: none).
void BindAudioRoutines(TSFXPlayer* sfx, TMusicBox* music);

// Every call of the routines is also reported here (tests check which sounds
// and music a component asked for).
extern std::function<void(const std::string& Name)> PlaySoundListener;
extern std::function<void(int Request)> PlayMusicListener;
