#pragma once
// The instruments of the band: tuned voices (mallets, steel pan, plucked
// strings, flute, bass, pads, strings, brass, a chip lead) and a percussion
// kit. Scores name them; effects borrow them for chimes and plings.

#include "Synth.h"

#include <cstdint>
#include <string_view>

enum class TInstrument {
    Marimba,
    SteelPan,
    Kalimba,
    Bell,
    Glock,
    Pluck,
    Pizz,
    Flute,
    Bass,
    Pad,
    Strings,
    Brass,
    Chip,
    Organ,
    Kick,
    Snare,
    Hat,
    OpenHat,
    Shaker,
    CongaHi,
    CongaLo,
    Bongo,
    Clave,
    Rim,
    Clap,
    Crash,
    Tom,
    Timpani,
    Tambourine,
    Cowbell,
    WoodBlock
};

bool FindInstrument(std::string_view name, TInstrument& out);
// Percussion ignores the pitch unless it is tuned (tom, timpani, congas follow it when given).
bool IsPercussion(TInstrument ins);

// Renders one note: `hold` seconds held, MIDI pitch (fractions allowed),
// velocity 0..1, pan -1..1. The seed varies noise and strings from note to note.
void PlayNote(TSound& s, TInstrument ins, double start, double hold, double midi, double velocity, double pan,
              uint32_t seed);
