/*
 * Round-trips pictures through the encoders and the decoder, and feeds hand-built PNG and JPEG
 * headers to the size probe. Files go to a folder named after the process id, which TCleanup
 * deletes when a test ends, however it ends. The PNG test compares every pixel exactly. The lossy
 * JPEG and the BMP are checked at one pixel, within a tolerance and for a full top byte.
 */
#include "engine/platform/ImageDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One folder per process keeps parallel test runs from sharing files; create_directories does
// nothing when the folder already exists.
fs::path TempFile(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("qm-decoder-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

// Each pixel packs an x-dependent top byte, x, y and a fixed 0x40 low byte, so every pixel differs
// and the top byte, which the opaque checks treat as alpha, varies: at x=5, y=3 the pixel is
// 0x28050340. Below width 32 the top byte does not wrap.
TPixelImage Gradient(int w, int h) {
    TPixelImage p;
    p.Width = w;
    p.Height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.Pixels.push_back(uint32_t(((x * 8) & 0xFF) << 24) | uint32_t(x << 16) | uint32_t(y << 8) |
                               0x40);
    return p;
}

struct TCleanup {
    // Must name the same folder as TempFile; as a destructor it removes the files even when an
    // ASSERT ends the test early.
    ~TCleanup() { fs::remove_all(fs::temp_directory_path() / ("qm-decoder-" + std::to_string(::getpid()))); }
};

} // namespace

TEST(ImageDecoder, PngKeepsEveryPixelAndItsAlpha) {
    TCleanup cleanup;
    TPixelImage in = Gradient(24, 10);
    fs::path file = TempFile("a.png");
    ASSERT_TRUE(SavePicturePng(in, file.string()));
    TPixelImage out;
    std::string error;
    ASSERT_TRUE(DecodePictureFile(file.string(), out, error)) << error;
    EXPECT_EQ(out.Width, 24);
    EXPECT_EQ(out.Height, 10);
    EXPECT_EQ(out.Pixels, in.Pixels);
}

TEST(ImageDecoder, JpegAndBmpDecodeOpaque) {
    TCleanup cleanup;
    TPixelImage in;
    in.Width = 16;
    in.Height = 8;
    in.Pixels.assign(16 * 8, 0xFF2080C0);
    for (const char* name : {"b.jpg", "c.bmp"}) {
        fs::path file = TempFile(name);
        ASSERT_TRUE(std::string(name).ends_with("jpg") ? SavePictureJpg(in, file.string(), 95)
                                                       : SavePictureBmp(in, file.string()));
        TPixelImage out;
        std::string error;
        ASSERT_TRUE(DecodePictureFile(file.string(), out, error)) << name << ": " << error;
        EXPECT_EQ(out.Width, 16);
        EXPECT_EQ(out.Height, 8);
        // Index 64 is row 4, column 0 of the 16x8 picture; the tolerance of 4 allows for JPEG's
        // lossy rounding.
        uint32_t p = out.Pixels[8 * 16 / 2];
        EXPECT_EQ(p >> 24, 0xFFu) << name;
        EXPECT_NEAR(int((p >> 16) & 0xFF), 0x20, 4) << name;
        EXPECT_NEAR(int(p & 0xFF), 0xC0, 4) << name;
    }
}

TEST(ImageDecoder, HeaderSizesAreCheckedBeforeDecoding) {
    auto png = [](uint32_t w, uint32_t h) {
        // A PNG signature and the start of an IHDR chunk, followed by width and height written
        // most significant byte first.
        std::vector<uint8_t> d = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        for (uint32_t v : {w, h})
            for (int s = 24; s >= 0; s -= 8) d.push_back(uint8_t(v >> s));
        // Padding to 40 bytes means a rejected size cannot come from a short buffer; the truncated
        // case checks that separately.
        d.resize(40, 0);
        return d;
    };
    auto jpeg = [](uint16_t w, uint16_t h) {
        // JPEG start and a short APP0 segment, then a baseline frame header whose precision byte
        // is followed by height before width.
        std::vector<uint8_t> d = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8};
        d.push_back(uint8_t(h >> 8)), d.push_back(uint8_t(h));
        d.push_back(uint8_t(w >> 8)), d.push_back(uint8_t(w));
        d.resize(40, 0);
        return d;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        bool ok;
        int w, h;
    } cases[] = {
        {"png 800x600", png(800, 600), true, 800, 600},
        {"png zero width", png(0, 600), false, 0, 0},
        {"png side above the limit", png(100000, 10), false, 0, 0},
        {"png 2^31 wide", png(0x80000000u, 1), false, 0, 0},
        {"png 16384 square exceeds the pixel budget", png(16384, 16384), false, 0, 0},
        {"jpeg 640x480", jpeg(640, 480), true, 640, 480},
        {"jpeg zero height", jpeg(640, 0), false, 0, 0},
        {"garbage", std::vector<uint8_t>(64, 0x55), false, 0, 0},
        {"truncated png", std::vector<uint8_t>{0x89, 'P', 'N', 'G'}, false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(ProbePictureSize(c.data.data(), c.data.size(), w, h), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.what;
            EXPECT_EQ(h, c.h) << c.what;
        }
        TPixelImage out;
        std::string error;
        // Only the rejected headers go to the full decoder; the accepted ones are headers without
        // image data, so their decoding is not checked.
        if (!c.ok) {
            EXPECT_FALSE(DecodePicture(c.data.data(), c.data.size(), out, error)) << c.what;
        }
    }
}
