/*
 * Decodes an Ogg Vorbis file into a TSound: it opens the file with libvorbisfile, accepts only one
 * or two channels, then reads float blocks until end of stream, releasing the decoder with
 * ov_clear on every path after opening.
 */
#include "OggFile.h"

#include <vorbis/vorbisfile.h>

bool ReadOgg(const std::string& path, TSound& s, long& rate, std::string& error) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        error = "not an Ogg Vorbis file (or missing): " + path;
        return false;
    }
    vorbis_info* vi = ov_info(&vf, -1);
    if (!vi || vi->channels < 1 || vi->channels > 2) {
        ov_clear(&vf);
        error = "unexpected channel layout in " + path;
        return false;
    }
    s = TSound();
    s.Channels = vi->channels;
    rate = vi->rate;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Reads at most 4096 frames per call, and pcm points into decoder memory, so each block is
        // copied out before the next read.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            ov_clear(&vf);
            error = "decoding error in " + path;
            return false;
        }
        for (long i = 0; i < n; ++i) {
            s.L.push_back(pcm[0][i]);
            if (s.Channels == 2) s.R.push_back(pcm[1][i]);
        }
    }
    ov_clear(&vf);
    return true;
}
