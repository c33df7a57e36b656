#pragma once
// TGameTexts: the game's texts by role. The build converts the UTF-8 sources
// of data/text/<language>/ into the font code (engine/GameFontCode.h) and
// writes them into the game folder's Text/ folder, one file per subject; the
// game reads them all at start-up and looks a text up by "Subject.Key"
// (the file name without ".txt", a dot, the key), e.g. "Comments.Go".
//
// File syntax (the same for the UTF-8 sources and the converted files):
//   # a comment line
//   [font fkAirstripComment]   the font the following texts are drawn with
//   Key = text                 key: letters, digits and '_'; the text runs to
//                              the end of the line, spaces around it trimmed

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TTextEntry {
    std::string Key;
    std::string Text;
    std::string Font; // the kind name of the last [font ...] line, "" before any
    int Line = 0;
};

// Parses one text file; false with error ("line N: ...") on a syntax error or
// a repeated key.
bool ParseTextFile(std::string_view content, std::vector<TTextEntry>& entries, std::string& error);

class TGameTexts {
public:
    // Reads every *.txt of folder. Bad files are reported in errors (one line
    // each, with the file name) and skipped; true when all were read.
    bool LoadFolder(const std::string& folder, std::string& errors);
    // Adds the texts of one file under its subject.
    bool AddFile(std::string_view subject, std::string_view content, std::string& error);
    void Clear() { FTexts.clear(); }

    bool Has(std::string_view key) const;
    // The text of "Subject.Key"; an empty text when there is none.
    const std::string& Text(std::string_view key) const;
    int Count() const { return int(FTexts.size()); }
    std::vector<std::string> Keys() const;

private:
    // Looked up by string_view so that a lookup allocates nothing.
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, THash, std::equal_to<>> FTexts;
};

// The process-wide texts and a shorthand for a lookup in them.
TGameTexts& GameTexts();
const std::string& GameText(std::string_view key);
