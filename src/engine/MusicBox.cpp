/*
 * Holds the streams of the 14 tracks and crossfades between them: PlayMusic only records the
 * wanted track and starts a fade-out, and Update, once per frame, lowers the shared fade level,
 * switches tracks when it drops below zero, then raises it towards Volume. One fade level is
 * applied to every loaded stream.
 */
#include "engine/MusicBox.h"

#include "engine/SoundList.h"

#include <algorithm>
#include <iterator>

namespace {

static_assert(std::size(MusicTracks) == TMusicBox::TrackCount, "the sound list names every track");

// Requests 0..9 are tracks 0..9; 10 shares track 4; 11..14 are tracks 10..13.
const int RequestTracks[TMusicBox::RequestCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 10, 11, 12, 13};

} // namespace

TMusicBox::TMusicBox(IAudioDevice* device) : FDevice(device) {
    if (FDevice) FDevice->Open();
}

TMusicBox::~TMusicBox() {
    FreeAll();
}

int TMusicBox::TrackOfRequest(int Request) {
    return Request >= 0 && Request < RequestCount ? RequestTracks[Request] : -1;
}
std::string TMusicBox::TrackFile(int track) {
    return track >= 0 && track < TrackCount ? std::string(MusicTracks[track].Name) + ".ogg" : "";
}
bool TMusicBox::TrackLoops(int track) {
    return track >= 0 && track < TrackCount && MusicTracks[track].Loop;
}

void TMusicBox::SetVolume(int volume) {
    FVolume = std::clamp(volume, 0, 100);
}

void TMusicBox::LoadTracks() {
    if (!FDevice) return;
    for (int t = 0; t < TrackCount; ++t) {
        TAudioStream stream = FDevice->LoadMusic(Path + TrackFile(t), TrackLoops(t));
        if (!stream) continue;
        // An existing stream is replaced only once its reload has succeeded.
        if (FTracks[t]) FDevice->Free(FTracks[t]);
        FTracks[t] = stream;
        FDevice->SetVolume(stream, FFade);
    }
}

void TMusicBox::PlayMusic(int Request) {
    const int track = TrackOfRequest(Request);
    if (track < 0 || track == FPlaying) return;
    FNext = track;
    // With nothing playing yet the fade is 0, so the next Update already goes below zero and
    // starts the track.
    FFadingOut = true;
}

void TMusicBox::Update() {
    if (FFadingOut) {
        FFade -= FadeOutStep;
        // From 70 this takes 15 frames: 70 - 14 * 5 = 0 is not below zero, the fifteenth step is.
        if (FFade < 0) {
            FFade = 0;
            FFadingOut = false;
            StopAll();
            FPlaying = FNext;
            if (FDevice && FTracks[FPlaying]) {
                FDevice->SetVolume(FTracks[FPlaying], 0);
                FDevice->Play(FTracks[FPlaying]);
            }
        }
    } else {
        // Capped at FVolume, so lowering the volume cuts the fade at once; rising from 0 to 70
        // takes 35 frames.
        FFade = std::min(FFade + FadeInStep, FVolume);
    }
    if (!FDevice) return;
    for (TAudioStream s : FTracks)
        if (s) FDevice->SetVolume(s, FFade);
}

void TMusicBox::StopAll() {
    if (!FDevice) return;
    for (TAudioStream s : FTracks)
        if (s) FDevice->Stop(s);
}

void TMusicBox::FreeAll() {
    for (TAudioStream& s : FTracks) {
        if (s && FDevice) FDevice->Free(s);
        s = 0;
    }
}
