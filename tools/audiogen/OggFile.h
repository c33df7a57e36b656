#pragma once
// Ogg Vorbis files: encoding a synthesized sound with libvorbisenc and
// decoding a file back into float samples with libvorbisfile.

#include "Synth.h"

#include <string>

// Encodes the sound at SampleRate with the given VBR quality (-0.1 .. 1.0).
bool WriteOgg(const std::string& path, const TSound& s, float quality, const std::string& title,
              std::string& error);

// Decodes a whole file. Rate receives the file's sample rate.
bool ReadOgg(const std::string& path, TSound& s, long& rate, std::string& error);
