// The image manifest (data/images/manifest.tsv): its parser, and the built game folder against it:
// every shipped picture exists in its folder, in its format, at its grid and pattern size, and the
// folder holds no picture the manifest does not list.

#include <gtest/gtest.h>

#include "ImageManifest.h"
#include "TestGameDir.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Folds n bytes, most significant first; n up to 4 fits. The bytes 0x01, 0x14 give 276.
uint32_t BigEndian(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// Width and height from a PNG header or a JPEG frame marker; false when the bytes are neither.
bool PictureSize(const std::vector<unsigned char>& d, int& w, int& h) {
    // A PNG's width and height are the first two fields of IHDR, after the 8-byte signature and
    // the chunk's 4-byte length and type, so they sit at bytes 16 and 20.
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (d.size() >= 24 && std::equal(png, png + 8, d.begin())) {
        w = int(BigEndian(&d[16], 4));
        h = int(BigEndian(&d[20], 4));
        return true;
    }
    // A JPEG must begin with the start-of-image marker FF D8.
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    size_t i = 2;
    // Each segment is FF, a marker byte, then a two-byte length that counts itself but not the
    // marker. The test data traces as FF E0 with length 4 at offset 2, so the walk jumps to 8 and
    // finds FF C0 there.
    while (i + 4 <= d.size()) {
        if (d[i] != 0xFF) return false;
        unsigned char m = d[i + 1];
        // Extra FF fill bytes before a marker are skipped one at a time.
        if (m == 0xFF) {
            ++i;
            continue;
        }
        size_t len = BigEndian(&d[i + 2], 2);
        // The SOF markers C0 to CF carry the frame size; C4, C8 and CC in that range are other
        // segments. After the length come a precision byte, then height and width, hence offsets 5
        // and 7. In the test, 0x0258 gives 600 and 0x0320 gives 800.
        bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            if (i + 9 > d.size()) return false;
            h = int(BigEndian(&d[i + 5], 2));
            w = int(BigEndian(&d[i + 7], 2));
            return true;
        }
        // A length below 2 cannot cover its own two bytes, so the data is not taken for a picture.
        if (len < 2) return false;
        i += 2 + len;
    }
    return false;
}

// An unreadable file gives an empty vector, which PictureSize rejects.
std::vector<unsigned char> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::filesystem::path GameDir() {
    return TestGameDir();
}

TImageManifest Parse(const std::string& text, std::vector<std::string>& errors) {
    std::istringstream in(text);
    return ParseImageManifest(in, errors);
}

const char* const Header = "name\tfolder\tformat\tgrid\tpattern\ttable\tmaker\n";

} // namespace

TEST(Manifest, ParsesEveryKindOfRow) {
    std::vector<std::string> errors;
    // The rows cover a pinned size, a size prefixed with ~, an unpinned "-" size and a row whose
    // folder, format and maker are all "-". Around them sit a comment line, a blank line and a
    // CRLF ending.
    auto manifest = Parse(std::string("# comment\n") + Header +
                              "Fixed\tImages\tpng\t6x1\t46x46\t2\tartgen\n"
                              "Chosen\tImages/LateLoad\tjpg\t1x1\t~800x600\t-\tartgen\n"
                              "\n"
                              "Measured\tImages/Story\tpng\t49x1\t-\t1\tfontgen\r\n"
                              "Known\t-\t-\t4x2\t-\t3\t-\n",
                          errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(manifest.Images.size(), 4u);
    const TManifestImage& fixed = manifest.Images[0];
    EXPECT_EQ(fixed.Name, "Fixed");
    EXPECT_EQ(fixed.Cols, 6);
    EXPECT_EQ(fixed.Rows, 1);
    EXPECT_EQ(fixed.PatternW, 46);
    EXPECT_FALSE(fixed.PainterChoosesSize);
    EXPECT_EQ(fixed.TablePlace, 2);
    EXPECT_EQ(fixed.Line, 3);
    const TManifestImage& chosen = manifest.Images[1];
    EXPECT_EQ(chosen.Folder, "Images/LateLoad");
    EXPECT_EQ(chosen.Format, "jpg");
    EXPECT_TRUE(chosen.PainterChoosesSize);
    EXPECT_EQ(chosen.PatternH, 600);
    // A "-" table place reads as 0.
    EXPECT_EQ(chosen.TablePlace, 0);
    EXPECT_FALSE(manifest.Images[2].HasPatternSize());
    EXPECT_EQ(manifest.Images[2].Maker, "fontgen");
    const TManifestImage& known = manifest.Images[3];
    EXPECT_FALSE(known.Shipped());
    EXPECT_TRUE(known.Folder.empty());
    // Find matches names case-sensitively.
    EXPECT_EQ(manifest.Find("Known"), &known);
    EXPECT_EQ(manifest.Find("known"), nullptr);
    // TileTable orders rows by table place 1, 2, 3, not by file order, and leaves out Chosen,
    // which has no place.
    auto table = manifest.TileTable();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0]->Name, "Measured");
    EXPECT_EQ(table[1]->Name, "Fixed");
    EXPECT_EQ(table[2]->Name, "Known");
}

TEST(Manifest, ReportsEachBadRowWithItsLine) {
    struct Case {
        const char* Rows; // after the header, which is line 1
        const char* Expected;
    } cases[] = {
        {"Short\tImages\tpng\t1x1\t-\t-\n", "line 2: expected 7 tab-separated fields"},
        {"Bad-Name\tImages\tpng\t1x1\t10x10\t-\tartgen\n", "line 2: name 'Bad-Name'"},
        {"A\tImages\tgif\t1x1\t10x10\t-\tartgen\n", "line 2: format must be png or jpg"},
        {"A\t-\tpng\t1x1\t10x10\t-\tartgen\n", "line 2: folder must be"},
        {"A\tImages\tpng\t6by1\t10x10\t1\tartgen\n", "line 2: grid must be"},
        {"A\tImages\tpng\t0x1\t10x10\t1\tartgen\n", "line 2: grid must be"},
        {"A\tImages\tpng\t1x1\t10x\t-\tartgen\n", "line 2: pattern must be"},
        {"A\tImages\tpng\t1x1\t-\t-\tartgen\n",
         "line 2: A is painted by artgen, so it needs its pattern size"},
        {"A\tImages\tpng\t1x1\t10x10\t-\tpaint\n", "line 2: maker must be"},
        {"A\tImages\tpng\t1x1\t10x10\tfirst\tartgen\n", "line 2: table must be"},
        {"A\tImages\tpng\t6x1\t10x10\t-\tartgen\n", "line 2: A is cut into 6x1 patterns but has no place"},
        {"A\tImages\tpng\t6x1\t-\t1\t-\n", "line 2: A has no maker, so its folder"},
        {"A\t-\t-\t1x1\t-\t-\t-\n", "line 2: A has no maker and no place"},
        {"A\tImages\tpng\t1x1\t10x10\t-\tartgen\nA\tMenu\tpng\t1x1\t10x10\t-\tartgen\n",
         "line 3: A is listed twice (first on line 2)"},
        {"A\tImages\tpng\t2x1\t10x10\t1\tartgen\nB\tImages\tpng\t2x1\t10x10\t1\tartgen\n",
         "line 3: table place 1 is already taken on line 2"},
        {"A\tImages\tpng\t2x1\t10x10\t1\tartgen\nB\tImages\tpng\t2x1\t10x10\t3\tartgen\n",
         "line 3: table place 3 follows place 1"},
    };
    // Only the first error is checked, and only as a prefix: rfind at position 0 is a starts-with
    // test.
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        Parse(std::string(Header) + c.Rows, errors);
        ASSERT_FALSE(errors.empty()) << c.Rows;
        EXPECT_EQ(errors[0].rfind(c.Expected, 0), 0u) << c.Rows << " gave: " << errors[0];
    }
    std::vector<std::string> errors;
    Parse("name\tfolder\tformat\tgrid\tpattern\n", errors);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("line 1: expected the header"), std::string::npos);
    errors.clear();
    Parse("# nothing but a comment\n", errors);
    // A manifest with no rows gets an error that carries no line number.
    EXPECT_EQ(errors, std::vector<std::string>{"the manifest lists no pictures"});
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

TEST(Manifest, ListIsWellFormed) {
    TImageManifest manifest;
    std::vector<std::string> errors;
    LoadImageManifest(QM_IMAGE_MANIFEST, manifest, errors);
    for (const auto& e : errors) ADD_FAILURE() << QM_IMAGE_MANIFEST << ": " << e;
    EXPECT_FALSE(manifest.Images.empty());
}

TEST(Manifest, GameFolderHoldsEveryListedImageCutByItsGrid) {
    TImageManifest manifest;
    std::vector<std::string> errors;
    ASSERT_TRUE(LoadImageManifest(QM_IMAGE_MANIFEST, manifest, errors)) << errors.front();
    std::filesystem::path game = GameDir();
    if (!std::filesystem::exists(game / "Images")) {
        GTEST_SKIP() << "no Images folder in " << game.string()
                     << ": the game's pictures were not generated in this build (QM_ASSETS=OFF); "
                        "set QM_TEST_GAME_DIR to a built game folder to check it";
    }
    std::vector<std::string> missing;
    std::set<std::filesystem::path> listed;
    for (const TManifestImage& r : manifest.Images) {
        // Rows that are not shipped are not added to listed, so a file for such a row would be
        // flagged as unlisted by the last loop.
        if (!r.Shipped()) continue;
        std::filesystem::path file = game / r.Folder / (r.Name + "." + r.Format);
        listed.insert(file);
        if (!std::filesystem::exists(file)) {
            missing.push_back(file.string());
            continue;
        }
        int w = 0, h = 0;
        if (!PictureSize(ReadFile(file), w, h)) {
            ADD_FAILURE() << file.string() << " is not a readable " << r.Format << " picture";
            continue;
        }
        // Every sheet must split evenly into its grid, even without a pinned pattern size.
        EXPECT_TRUE(w % r.Cols == 0 && h % r.Rows == 0)
            << r.Name << " is " << w << "x" << h << ", not divisible by its grid " << r.Cols << "x" << r.Rows;
        if (r.HasPatternSize()) {
            // A pinned size must match exactly: 6 x 1 patterns of 46 x 46 make 276 x 46.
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
    // The reverse check: every .png or .jpg under Images must match a path built above from game,
    // Folder, Name and Format. The extension test is case-sensitive, so files ending in .PNG or
    // .JPG are not checked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game / "Images")) {
        std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".png" || ext == ".jpg")) {
            EXPECT_TRUE(listed.count(entry.path()))
                << entry.path().string() << " is in the game folder but not in the manifest";
        }
    }
}
