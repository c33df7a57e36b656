/*
 * Sends each request to its test listener, if one is set, and then to the bound player, if any.
 * Binding nullptr makes the routines silent again.
 */
#include "engine/AudioRoutines.h"

#include "engine/MusicBox.h"
#include "engine/SFXPlayer.h"

std::function<void(const std::string& Name)> PlaySoundListener;
std::function<void(int Request)> PlayMusicListener;

namespace {
TSFXPlayer* BoundSfx = nullptr;
TMusicBox* BoundMusic = nullptr;
} // namespace

void BindAudioRoutines(TSFXPlayer* sfx, TMusicBox* music) {
    BoundSfx = sfx;
    BoundMusic = music;
}

void PlaySound(const std::string& Name) {
    if (PlaySoundListener) PlaySoundListener(Name);
    if (BoundSfx) BoundSfx->Play(Name);
}

void PlayMusic(int Request) {
    if (PlayMusicListener) PlayMusicListener(Request);
    if (BoundMusic) BoundMusic->PlayMusic(Request);
}
