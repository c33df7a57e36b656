/*
 * Turns a driver script's text into a list of TScriptCommand values, one for each line that holds
 * a command, checking each command's argument count and values before any frame runs. Each line is
 * split on whitespace after its '#' comment is cut, except a text line, whose payload is cut from
 * the raw line so spaces and '#' survive. The first bad line stops parsing and fills error with
 * its line number, the reason and the trimmed line; commands parsed before it stay in the output
 * vector.
 */
#include "app/shared/DriverScript.h"

#include "engine/Utf8.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace {
// Succeeds only when the whole string is a number: "12" gives 12, while "12x", " 12" and "" fail
// because end stops short or nothing parses; a value outside int range fails too.
bool ParseInt(const std::string& s, int& value) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Strips spaces, tabs and carriage returns at both ends; an all-blank string gives empty because b
// is npos. For "  ab \r", b=2 and e=3, giving "ab".
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Plain file names only: a shot or an expected file never leaves its folder.
bool PlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}
} // namespace

// Exactly four characters: island 1 to 5, a dash, two digits. "1-01" and "5-99" pass; "6-01",
// "1-1" and "1_01" fail. The two digits are not range checked, so "2-00" passes.
bool ValidLevelName(const std::string& s) {
    return s.size() == 4 && s[0] >= '1' && s[0] <= '5' && s[1] == '-' && std::isdigit((unsigned char)s[2]) &&
           std::isdigit((unsigned char)s[3]);
}

// The loop relies on DecodeUtf8 moving pos forward; code points it reports as Utf8Malformed are
// dropped, so bad bytes vanish from the result instead of failing it.
std::vector<uint32_t> DecodeUtf8Text(const std::string& text) {
    std::vector<uint32_t> out;
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = DecodeUtf8(text, pos);
        if (c != Utf8Malformed) out.push_back(c);
    }
    return out;
}

// lineNumber counts every line read, blank and comment lines included, so c.Line and error
// messages point at the line as it stands in the file.
bool ParseDriverScript(const std::string& text, std::vector<TScriptCommand>& commands, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string line = raw;
        std::string word;
        {
            std::istringstream first(line);
            first >> word;
        }
        // "text" keeps everything after it, '#' included; other lines lose their comment.
        if (word != "text") {
            if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        }
        // Trimming after the comment is cut makes a line holding only blanks or a comment empty,
        // so it is skipped without becoming a command.
        line = Trim(line);
        if (line.empty()) continue;
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNumber) + ": " + what + ": " + line;
            return false;
        };
        std::istringstream words(line);
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        TScriptCommand c;
        c.Line = lineNumber;
        c.Source = line;
        // args always has a first word here because the trimmed line is non-empty; n counts only
        // the words after the command.
        const std::string& cmd = args[0];
        size_t n = args.size() - 1;
        if (cmd == "frames") {
            c.Kind = scFrames;
            if (n != 1 || !ParseInt(args[1], c.Count) || c.Count < 0) return fail("expected: frames N");
        } else if (cmd == "click" || cmd == "press" || cmd == "move" || cmd == "release") {
            c.Kind = cmd == "click" ? scClick : cmd == "press" ? scPress : cmd == "move" ? scMove : scRelease;
            bool buttonAllowed = c.Kind == scClick || c.Kind == scPress;
            // The limit lets a fourth word, the button, through only for click and press; move and
            // release take exactly X and Y. Negative coordinates parse.
            if (n < 2 || n > (buttonAllowed ? 3u : 2u) || !ParseInt(args[1], c.X) || !ParseInt(args[2], c.Y))
                return fail("expected: " + cmd + " X Y" + (buttonAllowed ? " [left|right]" : ""));
            // Without a button word the command keeps the default mbLeft.
            if (n == 3) {
                if (args[3] == "left")
                    c.Button = mbLeft;
                else if (args[3] == "right")
                    c.Button = mbRight;
                else
                    return fail("the button is left or right");
            }
        } else if (cmd == "key") {
            c.Kind = scKey;
            if (n != 1) return fail("expected: key escape|space|enter|backspace|C");
            const std::string& k = args[1];
            if (k == "escape")
                c.Keys = {KeyEscape};
            else if (k == "space")
                c.Keys = {KeySpace};
            else if (k == "enter")
                c.Keys = {KeyEnter};
            else if (k == "backspace")
                c.Keys = {KeyBackspace};
            else if (auto chars = DecodeUtf8Text(k); chars.size() == 1)
                c.Keys = chars;
            else
                return fail("a key is escape, space, enter, backspace or one character");
        } else if (cmd == "text") {
            c.Kind = scText;
            // The first "text" in the raw line is the command word, since it is the line's first
            // word; only one following space or tab is dropped, so "text  hi" types " hi".
            std::string rest = raw.substr(raw.find("text") + 4);
            if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
            // Drops the carriage return of a CRLF line; trailing spaces are kept and typed.
            if (!rest.empty() && rest.back() == '\r') rest.pop_back();
            c.Keys = DecodeUtf8Text(rest);
            // A bare "text", or a payload whose bytes are all malformed, is refused.
            if (c.Keys.empty()) return fail("expected: text STRING");
        } else if (cmd == "shot" || cmd == "expect-file") {
            c.Kind = cmd == "shot" ? scShot : scExpectFile;
            if (n != 1 || !PlainFileName(args[1]))
                return fail("expected: " + cmd + " NAME (a plain file name)");
            c.Name = args[1];
        } else if (cmd == "play") {
            c.Kind = scPlay;
            if (n != 1 || !ValidLevelName(args[1])) return fail("expected: play I-LL, like 1-01");
            c.Name = args[1];
        } else if (cmd == "expect-scene" || cmd == "wait-scene") {
            c.Kind = cmd == "expect-scene" ? scExpectScene : scWaitScene;
            bool countAllowed = c.Kind == scWaitScene;
            if (n < 1 || n > (countAllowed ? 2u : 1u))
                return fail("expected: " + cmd + " gsName" + (countAllowed ? " [MAXFRAMES]" : ""));
            if (!GameSceneFromName(args[1], c.Scene)) return fail("no scene is called " + args[1]);
            // The default is set before the optional argument is read, so a wait-scene without
            // MAXFRAMES waits DefaultWaitSceneFrames; expect-scene gets the same count.
            c.Count = DefaultWaitSceneFrames;
            if (n == 2 && (!ParseInt(args[2], c.Count) || c.Count < 0)) return fail("MAXFRAMES is a number");
        } else if (cmd == "click-button") {
            c.Kind = scClickButton;
            if (n != 1) return fail("expected: click-button NAME");
            c.Name = args[1];
        } else if (cmd == "click-island" || cmd == "click-dot") {
            const bool island = cmd == "click-island";
            c.Kind = island ? scClickIsland : scClickDot;
            const int most = island ? 6 : 30;
            if (n != 1 || !ParseInt(args[1], c.Count) || c.Count < 1 || c.Count > most)
                return fail("expected: " + cmd + " N, N from 1 to " + std::to_string(most));
        } else if (cmd == "expect-drawn") {
            c.Kind = scExpectDrawn;
            // Without a pattern Count stays -1; a given pattern must be 0 or more.
            c.Count = -1;
            if (n < 1 || n > 2 || (n == 2 && (!ParseInt(args[2], c.Count) || c.Count < 0)))
                return fail("expected: expect-drawn NAME [PATTERN]");
            c.Name = args[1];
        } else if (cmd == "wait-drawn") {
            c.Kind = scWaitDrawn;
            c.Count = DefaultWaitSceneFrames;
            if (n < 1 || n > 2 || (n == 2 && (!ParseInt(args[2], c.Count) || c.Count < 0)))
                return fail("expected: wait-drawn NAME [MAXFRAMES]");
            c.Name = args[1];
        } else if (cmd == "click-ladybug") {
            c.Kind = scClickBug;
            if (n != 0) return fail("expected: click-ladybug");
        } else if (cmd == "click-hint") {
            c.Kind = scClickHint;
            if (n != 0) return fail("expected: click-hint");
        } else {
            return fail("unknown command " + cmd);
        }
        // Reached only by a command that passed every check; any failure has already returned
        // false.
        commands.push_back(std::move(c));
    }
    return true;
}
