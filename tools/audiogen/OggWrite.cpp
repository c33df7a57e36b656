/*
 * Encodes a TSound into an Ogg Vorbis file. The three Vorbis header packets are flushed onto their
 * own pages first. The samples are then fed in 4096-frame chunks, and every finished block is
 * analysed, turned into packets and paged out to the file. The loop ends once the page flagged
 * end-of-stream has been written or a write fails, and all encoder state is cleared before the
 * result is returned.
 */
#include "OggFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <vorbis/vorbisenc.h>

namespace {
struct TFileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// Succeeds only when both the page header and the page body are written in full.
bool WritePage(FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, f) == size_t(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, f) == size_t(page.body_len);
}
} // namespace

bool WriteOgg(const std::string& path, const TSound& s, float quality, const std::string& title,
              std::string& error) {
    std::unique_ptr<FILE, TFileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot create " + path;
        return false;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    // The rate is always SampleRate, so the samples must already be at that rate; on refusal only
    // vi has been initialized, so only it is cleared.
    if (vorbis_encode_init_vbr(&vi, s.Channels, SampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        error = "the Vorbis encoder refused its settings";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
    vorbis_comment_add_tag(&vc, "ALBUM", "Quillmere");

    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed serial number keeps the files identical from build to build.
    ogg_stream_init(&os, 0x51554C4C);

    bool ok = true;
    {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&os, &page) != 0) ok = ok && WritePage(file.get(), page);
    }

    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos && ok) {
        size_t count = std::min(chunk, s.Length() - pos);
        // Once every sample is in, a zero-length write tells the encoder the input has ended; this
        // repeats on each pass until the end-of-stream page comes out.
        if (count == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, int(count));
            for (size_t i = 0; i < count; ++i) {
                buffer[0][i] = s.L[pos + i];
                if (s.Channels == 2) buffer[1][i] = s.R[pos + i];
            }
            vorbis_analysis_wrote(&vd, int(count));
            pos += count;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&os, &page) != 0) {
                    ok = ok && WritePage(file.get(), page);
                    // This flag is the only normal exit from the outer loop, so the final page is
                    // always written before stopping unless a write failed.
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    if (!ok) error = "write error on " + path;
    return ok;
}
