// The image manifest (data/images/manifest.tsv) against the built game folder: every listed picture
// exists in its folder, in its format, and its size is cut exactly by its grid and pinned pattern.

#include <gtest/gtest.h>

#include "TestGameDir.h"
#include "tools/ImageManifest.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

uint32_t BigEndian(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// Width and height from a PNG header or a JPEG frame marker; false when the bytes are neither.
bool PictureSize(const std::vector<unsigned char>& d, int& w, int& h) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (d.size() >= 24 && std::equal(png, png + 8, d.begin())) {
        w = int(BigEndian(&d[16], 4));
        h = int(BigEndian(&d[20], 4));
        return true;
    }
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= d.size()) {
        if (d[i] != 0xFF) return false;
        unsigned char m = d[i + 1];
        if (m == 0xFF) {
            ++i;
            continue;
        }
        size_t len = BigEndian(&d[i + 2], 2);
        bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            if (i + 9 > d.size()) return false;
            h = int(BigEndian(&d[i + 5], 2));
            w = int(BigEndian(&d[i + 7], 2));
            return true;
        }
        if (len < 2) return false;
        i += 2 + len;
    }
    return false;
}

std::vector<unsigned char> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::filesystem::path GameDir() {
    return TestGameDir();
}

std::filesystem::path ManifestPath() {
    return ManifestFilePath();
}

} // namespace

TEST(Manifest, ParsesRowsAndReportsBadOnes) {
    std::istringstream text("# comment\n"
                            "name\tfolder\tformat\tgrid\tpattern\n"
                            "Good\tImages\tpng\t6x1\t46x46\n"
                            "Open\tImages/LateLoad\tjpg\t1x1\t-\n"
                            "BadGrid\tImages\tpng\t6by1\t-\n"
                            "BadFormat\tImages\tgif\t1x1\t-\n"
                            "Short\tImages\tpng\n");
    std::vector<std::string> errors;
    auto rows = ParseManifest(text, errors);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Name, "Good");
    EXPECT_EQ(rows[0].Cols, 6);
    EXPECT_EQ(rows[0].PatternW, 46);
    EXPECT_EQ(rows[1].PatternW, 0);
    EXPECT_EQ(rows[1].Folder, "Images/LateLoad");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("line 5"), std::string::npos);
}

TEST(Manifest, ReadsPngAndJpegSizes) {
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,    0,    1,    0x14, 0, 0, 0, 0x2E};
    std::vector<unsigned char> jpg = {0xFF, 0xD8, 0xFF, 0xE0, 0,    4,    0,    0,   0xFF,
                                      0xC0, 0,    11,   8,    0x02, 0x58, 0x03, 0x20};
    int w = 0, h = 0;
    ASSERT_TRUE(PictureSize(png, w, h));
    EXPECT_EQ(w, 276);
    EXPECT_EQ(h, 46);
    ASSERT_TRUE(PictureSize(jpg, w, h));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_FALSE(PictureSize({'G', 'I', 'F', '8'}, w, h));
}

TEST(Manifest, ListIsWellFormedWithoutDuplicates) {
    std::ifstream in(ManifestPath());
    ASSERT_TRUE(in) << "cannot open " << ManifestPath();
    std::vector<std::string> errors;
    auto rows = ParseManifest(in, errors);
    for (const auto& e : errors) ADD_FAILURE() << ManifestPath().string() << " " << e;
    EXPECT_FALSE(rows.empty());
    std::set<std::string> seen;
    for (const auto& r : rows)
        EXPECT_TRUE(seen.insert(r.Folder + "/" + r.Name).second)
            << "line " << r.Line << ": " << r.Folder << "/" << r.Name << " is listed twice";
}

TEST(Manifest, GameFolderHoldsEveryListedImageCutByItsGrid) {
    std::ifstream in(ManifestPath());
    ASSERT_TRUE(in) << "cannot open " << ManifestPath();
    std::vector<std::string> errors;
    auto rows = ParseManifest(in, errors);
    std::filesystem::path game = GameDir();
    if (!std::filesystem::exists(game / "Images")) {
        GTEST_SKIP() << "no Images folder in " << game.string()
                     << ": the game's pictures were not generated in this build (QM_ASSETS=OFF); "
                        "set QM_TEST_GAME_DIR to a built game folder to check it";
    }
    std::vector<std::string> missing;
    for (const auto& r : rows) {
        std::filesystem::path file = game / r.Folder / (r.Name + "." + r.Format);
        if (!std::filesystem::exists(file)) {
            missing.push_back(file.string());
            continue;
        }
        int w = 0, h = 0;
        if (!PictureSize(ReadFile(file), w, h)) {
            ADD_FAILURE() << file.string() << " is not a readable " << r.Format << " picture";
            continue;
        }
        EXPECT_TRUE(w % r.Cols == 0 && h % r.Rows == 0)
            << r.Name << " is " << w << "x" << h << ", not divisible by its grid " << r.Cols << "x" << r.Rows;
        if (r.PatternW > 0) {
            EXPECT_TRUE(w == r.Cols * r.PatternW && h == r.Rows * r.PatternH)
                << r.Name << " is " << w << "x" << h << ", but " << r.Cols << "x" << r.Rows << " patterns of "
                << r.PatternW << "x" << r.PatternH << " make " << r.Cols * r.PatternW << "x"
                << r.Rows * r.PatternH;
        }
    }
    if (!missing.empty()) {
        std::string list;
        for (const auto& m : missing) list += "\n  " + m;
        ADD_FAILURE() << missing.size() << " listed picture(s) missing from the game folder:" << list;
    }
}
