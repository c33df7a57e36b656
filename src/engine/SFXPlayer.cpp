/*
 * Turns the .ogg files of Path into numbered slots and plays them by name. LoadAll fills the slots
 * once, in name order, giving a multi-voice sound consecutive slots that all hold the same file;
 * Play finds a name's first slot and, for such a sound, scans its run of slots for a voice that is
 * not playing. The slots and their count are the shared state, emptied by FreeAll.
 */
#include "engine/SFXPlayer.h"

#include "engine/SoundList.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The sound list gives each effect one voice or the multi-voice count.
static_assert(std::all_of(std::begin(SoundEffects), std::end(SoundEffects), [](const TSoundEffectInfo& e) {
    // Every effect must have one voice or exactly VoicesPerMultiVoiceSound, the two counts that
    // loading and playing handle.
    return e.Voices == 1 || e.Voices == TSFXPlayer::VoicesPerMultiVoiceSound;
}));

bool IsOgg(const std::string& file) {
    // A name must have something before the extension, so ".ogg" alone is refused; the test
    // ignores case, so "Pop.OGG" passes.
    if (file.size() <= 4) return false;
    std::string ext = file.substr(file.size() - 4);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ogg";
}

} // namespace

TSFXPlayer::TSFXPlayer(IAudioDevice* device) : FDevice(device) {
    if (FDevice) FDevice->Open();
}

TSFXPlayer::~TSFXPlayer() {
    FreeAll();
}

bool TSFXPlayer::IsMultiVoice(const std::string& Name) {
    return std::any_of(std::begin(SoundEffects), std::end(SoundEffects),
                       [&](const TSoundEffectInfo& e) { return e.Voices > 1 && Name == e.Name; });
}

void TSFXPlayer::SetVolume(int volume) {
    FVolume = std::clamp(volume, 0, 100);
    if (!FDevice) return;
    for (int i = 0; i < FCount; ++i) FDevice->SetVolume(FSlots[i].Stream, FVolume);
}

void TSFXPlayer::LoadAll() {
    if (!FDevice) return;
    std::vector<std::string> files;
    std::error_code ec;
    // An empty Path lists the current folder; a listing error ends the loop quietly, keeping
    // whatever was collected.
    for (fs::directory_iterator it(Path.empty() ? "." : Path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && IsOgg(it->path().filename().string()))
            files.push_back(it->path().filename().string());
    }
    // Sorting fixes the slot order, which the directory listing does not guarantee.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        // Drops the four-character extension, then keeps at most 40 characters; Play must be given
        // this shortened name.
        const std::string name = file.substr(0, file.size() - 4).substr(0, MaxNameLength);
        const int voices = IsMultiVoice(name) ? VoicesPerMultiVoiceSound : 1;
        // Example: with 70 slots taken, a five-voice sound gets slots 70 to 72 and loading ends.
        for (int v = 0; v < voices && FCount < SlotCount; ++v) {
            TAudioStream stream = FDevice->LoadEffect(Path + file);
            if (!stream) break; // the slot stays free for the next file
            FDevice->SetVolume(stream, FVolume);
            FSlots[FCount].Stream = stream;
            FSlots[FCount].Name = name;
            ++FCount;
        }
        if (FCount >= SlotCount) break;
    }
}

void TSFXPlayer::Play(const std::string& Name) {
    if (!FDevice) return;
    int first = -1;
    for (int i = 0; i < FCount; ++i)
        if (FSlots[i].Name == Name) {
            first = i;
            break;
        }
    if (first < 0) return;
    int chosen = first;
    if (IsMultiVoice(Name)) {
        // Only the voices this sound really got (loading may have cut them short).
        for (int i = first; i < first + VoicesPerMultiVoiceSound && i < FCount && FSlots[i].Name == Name; ++i)
            if (!FDevice->IsPlaying(FSlots[i].Stream)) {
                chosen = i;
                break;
            }
    }
    if (FSlots[chosen].Stream) FDevice->Play(FSlots[chosen].Stream);
}

void TSFXPlayer::StopAll() {
    if (!FDevice) return;
    for (int i = 0; i < FCount; ++i) FDevice->Stop(FSlots[i].Stream);
}

void TSFXPlayer::FreeAll() {
    for (int i = 0; i < FCount; ++i) {
        if (FDevice) FDevice->Free(FSlots[i].Stream);
        FSlots[i] = TSlot{};
    }
    FCount = 0;
}
