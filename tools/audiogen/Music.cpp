/*
 * Turns a line-based score text into audio. Parse reads the global settings, voices, drums and
 * sections into a TScore, and RenderScoreText checks that every form entry names a section before
 * Render runs. Render walks the form. For each section it turns each voice's written melody
 * (ParseMelody), a doubled melody or a chord pattern (RenderPattern), and each drum's step string,
 * into TNote entries measured in beats. It then converts beats to swung seconds and plays every
 * note with PlayNote into a dry or a reverb bus. Finally it mixes the reverb, either wraps the
 * tail for a loop or trims and fades, and masters. Every error is a TParseError thrown from
 * anywhere inside and turned into a message in RenderScoreText.
 */
#include "Music.h"

#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

// Oct is the octave for melody notes written without a digit and the octave of pattern voicings.
// Vol scales velocity and Pan passes straight to PlayNote.
struct TVoice {
    std::string Name;
    TInstrument Ins = TInstrument::Marimba;
    double Vol = 0.5, Pan = 0;
    int Oct = 4;
    std::string Pattern; // empty: plays only written notes
    bool Dry = false;    // kept off the reverb (bass, kick)
};

struct TDrum {
    TInstrument Ins;
    double Vol = 0.6, Pan = 0;
};

// A default TChord has None set and plays as silence in patterns. Root and Bass are pitch classes
// 0..11 after ParseChord. operator== lets RenderPattern detect a chord change between beats.
struct TChord {
    bool None = true;
    int Root = 0, Bass = 0;     // pitch classes
    std::vector<int> Intervals; // from the root, ascending
    bool operator==(const TChord& o) const {
        return None == o.None && Root == o.Root && Bass == o.Bass && Intervals == o.Intervals;
    }
};

// One sounding note in beats from the start of the track.
struct TNote {
    // Measured in beats from the start of the form; Render converts them to seconds.
    double Start, End;
    double Midi;
    double Vel;
    // Drum d is stored as -1 - d (drum 0 becomes -1, drum 2 becomes -3), and Render decodes it the
    // same way.
    int Voice;        // index into voices, or -1 - drum index
    double Strum = 0; // seconds after Start: the strings of a strummed chord follow each other
};

// One named block of the form. Its melodies, patterns and drum steps are appended line by line
// during Parse and expanded only in Render.
struct TSection {
    std::string Name;
    int Bars = 0;
    std::vector<TChord> Chords;                // one per beat
    std::map<std::string, std::string> Melody; // voice -> tokens
    // The score line where each voice's current melody started; ParseMelody reports errors at
    // render time against it.
    std::map<std::string, int> MelodyLine;
    std::map<std::string, std::string> Patterns;  // voice -> pattern override
    std::map<std::string, std::string> DrumSteps; // instrument -> steps
    std::vector<std::string> Muted;
    struct TDouble {
        std::string From;
        double Transpose;
    };
    std::map<std::string, TDouble> Doubles; // voice -> the voice whose written notes it also plays
    std::vector<std::string> Replaced;      // melodies already restated in a copied section
};

// Settings that apply to the whole score, plus everything Parse collects. Tempo is limited to
// 30..300, Beats to 2..8, Swing to 0..0.4 and Tail to 0.1..4 s; ReverbWet, RoomSize and Loudness
// are not limited.
struct TScore {
    double Tempo = 100;
    int Beats = 4;
    double Swing = 0;
    double ReverbWet = 0.25, RoomSize = 0.75;
    double Loudness = -11;
    double Tail = 1.5; // seconds of ring kept after a one-shot track
    std::vector<TVoice> Voices;
    std::map<std::string, TDrum> Drums;
    std::map<std::string, std::string> Groove; // default drum steps
    std::vector<TSection> Sections;
    std::vector<std::string> Form;
};

class TParseError {
public:
    std::string Message;
};

// Every parse and render error goes through here or a direct TParseError throw, and
// RenderScoreText catches them all.
[[noreturn]] void Fail(int line, const std::string& message) {
    throw TParseError{"line " + std::to_string(line) + ": " + message};
}

// The whole string must parse, so "12x" fails. Std::stod reports bad or empty text with
// invalid_argument and huge values with out_of_range; both derive from logic_error, so both become
// a line error.
double Number(const std::string& s, int line) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used != s.size()) Fail(line, "not a number: " + s);
        return v;
    } catch (const std::logic_error&) {
        Fail(line, "not a number: " + s);
    }
}

// Only lowercase letters count; anything else returns -1, which every caller treats as an error.
int PitchClass(char letter) {
    switch (letter) {
    case 'c':
        return 0;
    case 'd':
        return 2;
    case 'e':
        return 4;
    case 'f':
        return 5;
    case 'g':
        return 7;
    case 'a':
        return 9;
    case 'b':
        return 11;
    default:
        return -1;
    }
}

// Chord tokens start with an uppercase letter, then an optional single # or b, a quality and an
// optional /bass. For example, "F#m7/C#" gives root 6, intervals {0,3,7,10} and bass 1. A lone "N"
// is a no-chord beat. A flat can wrap below zero, so "Cb" becomes (−1+12)%12 = 11.
TChord ParseChord(const std::string& token, int line) {
    TChord c;
    if (token == "N") return c;
    size_t i = 0;
    int root = PitchClass(char(std::tolower(token[0])));
    if (root < 0 || !std::isupper(static_cast<unsigned char>(token[0]))) Fail(line, "bad chord: " + token);
    ++i;
    if (i < token.size() && (token[i] == '#' || token[i] == 'b')) root += token[i++] == '#' ? 1 : -1;
    std::string quality, bass;
    size_t slash = token.find('/', i);
    quality = token.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
    // Intervals in semitones above the root; 14 is the ninth an octave up. The empty quality is
    // the plain major triad.
    static const std::map<std::string, std::vector<int>> qualities = {{"", {0, 4, 7}},
                                                                      {"m", {0, 3, 7}},
                                                                      {"7", {0, 4, 7, 10}},
                                                                      {"maj7", {0, 4, 7, 11}},
                                                                      {"m7", {0, 3, 7, 10}},
                                                                      {"6", {0, 4, 7, 9}},
                                                                      {"m6", {0, 3, 7, 9}},
                                                                      {"9", {0, 4, 7, 10, 14}},
                                                                      {"add9", {0, 4, 7, 14}},
                                                                      {"sus4", {0, 5, 7}},
                                                                      {"sus2", {0, 2, 7}},
                                                                      {"7sus4", {0, 5, 7, 10}},
                                                                      {"dim", {0, 3, 6}},
                                                                      {"dim7", {0, 3, 6, 9}},
                                                                      {"aug", {0, 4, 8}},
                                                                      {"m7b5", {0, 3, 6, 10}},
                                                                      {"5", {0, 7}},
                                                                      {"maj9", {0, 4, 7, 11, 14}},
                                                                      {"m9", {0, 3, 7, 10, 14}}};
    auto q = qualities.find(quality);
    if (q == qualities.end()) Fail(line, "unknown chord quality in " + token);
    c.None = false;
    c.Root = (root + 12) % 12;
    c.Intervals = q->second;
    c.Bass = c.Root;
    // Only the bass letter and one following # or b are read; any further characters are ignored.
    // "C/Eb" gives bass 3.
    if (slash != std::string::npos) {
        std::string b = token.substr(slash + 1);
        int pc = b.empty() ? -1 : PitchClass(char(std::tolower(b[0])));
        if (pc < 0) Fail(line, "bad bass note in " + token);
        if (b.size() > 1) pc += b[1] == '#' ? 1 : b[1] == 'b' ? -1 : 0;
        c.Bass = (pc + 12) % 12;
    }
    return c;
}

// Whitespace-separated words, dropping a standalone '|' used as a bar line. A '|' joined to a word
// stays, and Steps strips it.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w)
        if (w != "|") out.push_back(w);
    return out;
}

// Step words joined; a word written as 7*x... repeats its steps that many times.
std::string Steps(const std::vector<std::string>& words, size_t from) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i) {
        std::string word;
        for (char ch : words[i])
            if (ch != '|') word += ch;
        int times = 1;
        size_t star = word.find('*');
        if (star != std::string::npos && star > 0 && star < 3 &&
            std::all_of(word.begin(), word.begin() + long(star),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            times = std::stoi(word.substr(0, star));
            word = word.substr(star + 1);
        }
        for (int t = 0; t < times; ++t) out += word;
    }
    return out;
}

// Where each drum sits in the stereo picture unless a score says otherwise.
TDrum DefaultDrum(TInstrument ins) {
    TDrum d{ins};
    switch (ins) {
    case TInstrument::Hat:
        d.Pan = 0.3;
        break;
    case TInstrument::OpenHat:
        d.Pan = 0.3;
        break;
    case TInstrument::Shaker:
        d.Pan = -0.35;
        break;
    case TInstrument::CongaHi:
        d.Pan = 0.3;
        break;
    case TInstrument::CongaLo:
        d.Pan = 0.15;
        break;
    case TInstrument::Bongo:
        d.Pan = -0.2;
        break;
    case TInstrument::Clave:
        d.Pan = -0.25;
        break;
    case TInstrument::Rim:
        d.Pan = -0.1;
        break;
    case TInstrument::Tambourine:
        d.Pan = 0.35;
        break;
    case TInstrument::WoodBlock:
        d.Pan = 0.25;
        break;
    case TInstrument::Cowbell:
        d.Pan = -0.2;
        break;
    default:
        break;
    }
    return d;
}

// Reads the score line by line. Settings, voices, drums and '@' step lines may come anywhere.
// Every other key needs a current section, which the latest 'section' line opens. After the loop,
// each section's length is checked and derived, and an empty form is filled in.
TScore Parse(const std::string& text) {
    TScore score;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    TSection* section = nullptr;
    while (std::getline(in, raw)) {
        ++line;
        size_t hash = raw.find('#');
        // '#' also sharpens notes; a comment starts with '#' at the line start or after a space.
        while (hash != std::string::npos && hash > 0 && raw[hash - 1] != ' ' && raw[hash - 1] != '\t')
            hash = raw.find('#', hash + 1);
        if (hash != std::string::npos) raw.resize(hash);
        std::vector<std::string> w = Split(raw);
        if (w.empty()) continue;
        const std::string& key = w[0];
        auto need = [&](size_t n) {
            if (w.size() < n) Fail(line, "'" + key + "' needs more values");
        };
        if (key == "section") {
            need(2);
            TSection fresh;
            // Copies the last earlier section with that name. Replaced is cleared so that each
            // voice's first line in the copy replaces the inherited melody, while later lines keep
            // appending.
            if (w.size() >= 4 && w[2] == "from") {
                bool found = false;
                for (const TSection& other : score.Sections)
                    if (other.Name == w[3]) fresh = other, found = true;
                if (!found) Fail(line, "no earlier section " + w[3]);
                fresh.Replaced.clear();
            } else if (w.size() != 2) {
                Fail(line, "write 'section NAME' or 'section NAME from OTHER'");
            }
            fresh.Name = w[1];
            score.Sections.push_back(fresh);
            // Taken again after each push_back, because push_back can move the sections and would
            // leave an older pointer dangling.
            section = &score.Sections.back();
        } else if (key == "tempo") {
            need(2);
            score.Tempo = Number(w[1], line);
            if (score.Tempo < 30 || score.Tempo > 300) Fail(line, "tempo out of range");
        } else if (key == "beats") {
            need(2);
            // Truncated to an integer before the range check, so "3.7" means 3 beats.
            score.Beats = int(Number(w[1], line));
            if (score.Beats < 2 || score.Beats > 8) Fail(line, "beats out of range");
        } else if (key == "swing") {
            need(2);
            score.Swing = std::clamp(Number(w[1], line), 0.0, 0.4);
        } else if (key == "reverb") {
            need(3);
            score.ReverbWet = Number(w[1], line);
            score.RoomSize = Number(w[2], line);
        } else if (key == "tail") {
            need(2);
            score.Tail = std::clamp(Number(w[1], line), 0.1, 4.0);
        } else if (key == "loudness") {
            need(2);
            score.Loudness = Number(w[1], line);
        } else if (key == "form") {
            // A bare 'form' empties the list, and it is then filled with every section in written
            // order after parsing.
            score.Form.assign(w.begin() + 1, w.end());
        } else if (key == "voice") {
            need(3);
            TVoice v;
            v.Name = w[1];
            if (!FindInstrument(w[2], v.Ins)) Fail(line, "unknown instrument " + w[2]);
            // 'dry' takes no value. 'pattern' swallows the rest of the line as steps, so it must
            // be the last option.
            for (size_t i = 3; i < w.size(); ++i) {
                if (w[i] == "dry") {
                    v.Dry = true;
                    continue;
                }
                if (i + 1 >= w.size()) Fail(line, "option " + w[i] + " needs a value");
                if (w[i] == "vol")
                    v.Vol = Number(w[++i], line);
                else if (w[i] == "pan")
                    v.Pan = Number(w[++i], line);
                else if (w[i] == "oct")
                    v.Oct = int(Number(w[++i], line));
                else if (w[i] == "pattern")
                    v.Pattern = Steps(w, ++i), i = w.size();
                else
                    Fail(line, "unknown voice option " + w[i]);
            }
            score.Voices.push_back(v);
        } else if (key == "drum") {
            need(2);
            TInstrument ins;
            if (!FindInstrument(w[1], ins) || !IsPercussion(ins)) Fail(line, "unknown drum " + w[1]);
            // A repeated drum line starts from the drum's earlier settings, or DefaultDrum the
            // first time. Options are read in pairs, and a trailing word without a value is
            // skipped.
            TDrum d = score.Drums.count(w[1]) ? score.Drums[w[1]] : DefaultDrum(ins);
            for (size_t i = 2; i + 1 < w.size(); i += 2) {
                if (w[i] == "vol")
                    d.Vol = Number(w[i + 1], line);
                else if (w[i] == "pan")
                    d.Pan = Number(w[i + 1], line);
                else
                    Fail(line, "unknown drum option " + w[i]);
            }
            score.Drums[w[1]] = d;
        } else if (key[0] == '@') {
            std::string name = key.substr(1);
            TInstrument ins;
            if (!FindInstrument(name, ins) || !IsPercussion(ins)) Fail(line, "unknown drum " + name);
            if (!score.Drums.count(name)) score.Drums[name] = DefaultDrum(ins);
            std::string steps = Steps(w, 1);
            if (steps.empty()) Fail(line, "empty drum steps");
            if (section)
                section->DrumSteps[name] += steps;
            else
                score.Groove[name] += steps;
        } else if (!section) {
            Fail(line, "unknown setting " + key);
        } else if (key == "chords") {
            for (size_t i = 1; i < w.size(); ++i) {
                if (w[i] == ".") {
                    if (section->Chords.empty()) Fail(line, "'.' before the first chord");
                    section->Chords.push_back(section->Chords.back());
                } else {
                    section->Chords.push_back(ParseChord(w[i], line));
                }
            }
        } else if (key == "bars") {
            need(2);
            section->Bars = int(Number(w[1], line));
        } else if (key == "pattern") {
            need(3);
            section->Patterns[w[1]] = Steps(w, 2);
        } else if (key == "mute") {
            section->Muted.insert(section->Muted.end(), w.begin() + 1, w.end());
        } else if (key == "double") {
            need(3);
            // The line is written 'double SOURCE VOICE [semitones]': the second word is the voice
            // whose written notes are played, and the third is the voice that plays them.
            section->Doubles[w[2]] = {w[1], w.size() > 3 ? Number(w[3], line) : 0.0};
        } else {
            // Any other key must be a voice name, and its words are melody tokens appended to that
            // voice's part in the current section.
            bool known = false;
            for (const TVoice& v : score.Voices) known = known || v.Name == key;
            if (!known) Fail(line, "unknown voice " + key);
            // In a copied section the first line of a voice restates its part.
            if (std::find(section->Replaced.begin(), section->Replaced.end(), key) ==
                section->Replaced.end()) {
                section->Replaced.push_back(key);
                section->Melody[key].clear();
                section->MelodyLine[key] = line;
            }
            for (size_t i = 1; i < w.size(); ++i) section->Melody[key] += " " + w[i];
        }
    }
    // Checks after the loop report the last line number, since the offending line is no longer
    // known.
    if (score.Voices.empty() && score.Drums.empty()) Fail(line, "no voices");
    for (TSection& s : score.Sections) {
        if (!s.Chords.empty()) {
            // Chords set the length: with 4 beats, 8 chords give 2 bars and 6 chords fail. An
            // explicit 'bars' must agree with the chords.
            if (s.Chords.size() % score.Beats != 0)
                Fail(line, "section " + s.Name + ": chords do not fill whole bars");
            int bars = int(s.Chords.size()) / score.Beats;
            if (s.Bars != 0 && s.Bars != bars)
                Fail(line, "section " + s.Name + ": bars disagree with chords");
            s.Bars = bars;
        }
        if (s.Bars <= 0) Fail(line, "section " + s.Name + " has no length (chords or bars)");
        // A section with only 'bars' gets None chords, so patterns stay silent there, but melodies
        // and drums still play.
        if (s.Chords.empty()) s.Chords.assign(size_t(s.Bars * score.Beats), TChord{});
    }
    if (score.Form.empty())
        for (const TSection& s : score.Sections) score.Form.push_back(s.Name);
    return score;
}

// Melody tokens: pitch (letter, accidentals, octave) or r, then :length, then ! ' ?
void ParseMelody(const std::string& text, const TVoice& voice, int voiceIndex, double sectionStart,
                 double sectionBeats, int line, double transpose, std::vector<TNote>& out) {
    double pos = 0;
    double length = 1; // in beats, sticky
    int octave = voice.Oct;
    std::vector<size_t> last; // the notes a '_' lengthens
    for (const std::string& token : Split(text)) {
        std::string head = token, len;
        size_t colon = token.find(':');
        if (colon != std::string::npos) {
            head = token.substr(0, colon);
            len = token.substr(colon + 1);
        }
        double vel = 0.8, gate = 0.92;
        while (!len.empty() && (len.back() == '!' || len.back() == '\'' || len.back() == '?')) {
            char m = len.back();
            len.pop_back();
            if (m == '!')
                vel = 1.0;
            else if (m == '?')
                vel = 0.55;
            else
                gate = 0.45;
        }
        while (!head.empty() && (head.back() == '!' || head.back() == '\'' || head.back() == '?')) {
            char m = head.back();
            head.pop_back();
            if (m == '!')
                vel = 1.0;
            else if (m == '?')
                vel = 0.55;
            else
                gate = 0.45;
        }
        // Parts joined by '+' are summed as 4/d beats each: "4+8" is 1 + 0.5 = 1.5 beats. A '.'
        // multiplies by 1.5 and a 't' by 2/3, so "8t" is one third of a beat.
        if (!len.empty()) {
            length = 0;
            std::istringstream parts(len);
            std::string part;
            while (std::getline(parts, part, '+')) {
                double mul = 1;
                if (!part.empty() && part.back() == '.')
                    mul = 1.5, part.pop_back();
                else if (!part.empty() && part.back() == 't')
                    mul = 2.0 / 3.0, part.pop_back();
                double d = Number(part, line);
                if (d != 1 && d != 2 && d != 4 && d != 8 && d != 16 && d != 32)
                    Fail(line, "bad length in " + token);
                length += 4.0 / d * mul;
            }
        }
        // A rest clears the notes a '_' could lengthen, so '_' after a rest, or at the start of a
        // part, fails.
        if (head == "r") {
            last.clear();
        } else if (head == "_") {
            if (last.empty()) Fail(line, "'_' without a note before it");
            // Adds the full tie length to End, so a tied note is shortened by its gate only once,
            // at its first token.
            for (size_t i : last) out[i].End += length;
        } else {
            last.clear();
            // A chord of notes is written with commas: c4,e,g:2
            std::istringstream notes(head);
            std::string n;
            bool any = false;
            while (std::getline(notes, n, ',')) {
                if (n.empty() || PitchClass(n[0]) < 0) Fail(line, "bad note " + token);
                int pc = PitchClass(n[0]);
                size_t i = 1;
                while (i < n.size() && (n[i] == '#' || n[i] == 'b')) {
                    pc += n[i] == '#' ? 1 : -1;
                    ++i;
                }
                if (i < n.size()) {
                    if (!std::isdigit(static_cast<unsigned char>(n[i]))) Fail(line, "bad note " + token);
                    octave = int(Number(n.substr(i), line));
                }
                // Standard MIDI numbering: c4 is 12*5 + 0 = 60 and a4 is 69. The transpose from a
                // 'double' line is added in semitones.
                double midi = 12.0 * (octave + 1) + pc + transpose;
                last.push_back(out.size());
                out.push_back(
                    {sectionStart + pos, sectionStart + pos + length * gate, midi, vel, voiceIndex});
                any = true;
            }
            if (!any) Fail(line, "bad note " + token);
        }
        pos += length;
    }
    // Small rounding from triplets is tolerated up to 1e-6 beats.
    if (std::fabs(pos - sectionBeats) > 1e-6)
        Fail(line, voice.Name + " has " + std::to_string(pos) + " beats, the section has " +
                       std::to_string(sectionBeats));
}

// The chord's tones placed inside the octave starting at C of `oct`.
std::vector<double> Voicing(const TChord& c, int oct) {
    std::vector<double> tones;
    double base = 12.0 * (oct + 1);
    for (int iv : c.Intervals) tones.push_back(base + (c.Root + iv) % 12);
    std::sort(tones.begin(), tones.end());
    tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
    return tones;
}

// A digit picks a pitch relative to the chord at octave oct. '1' plays the slash bass, and '0' is
// a fourth below the root. '3', '5' and '7' take the chord's own interval within 2..5, 6..8 or
// 9..11, falling back to 4, 7 and 12. Any other character plays the root.
double Degree(const TChord& c, char d, int oct) {
    double root = 12.0 * (oct + 1) + c.Root;
    auto interval = [&](int lo, int hi, int fallback) {
        for (int iv : c.Intervals)
            if (iv >= lo && iv <= hi) return iv;
        return fallback;
    };
    switch (d) {
    case '1':
        return 12.0 * (oct + 1) + c.Bass;
    case '0':
        return root - 5;
    case '2':
        return root + 2;
    case '3':
        return root + interval(2, 5, 4);
    case '4':
        return root + 5;
    case '5':
        return root + interval(6, 8, 7);
    case '6':
        return root + 9;
    case '7':
        return root + interval(9, 11, 12);
    case '8':
        return root + 12;
    case '9':
        return root + 14;
    default:
        return root;
    }
}

// Each pattern character is one sixteenth step (4 per beat), and the pattern cycles to fill the
// section. '.' is silence and '-' sustains. 'c' strums the voicing, 'a' steps through an arpeggio,
// and other characters are Degree pitches. An uppercase character plays at velocity 1.0. New notes
// get End equal to Start until a later step ends them.
void RenderPattern(const std::string& pattern, const TSection& sec, int beats, int oct, int voiceIndex,
                   double sectionStart, std::vector<TNote>& out) {
    if (pattern.empty()) return;
    int steps = sec.Bars * beats * 4;
    std::vector<size_t> sounding;
    char lastOnset = 0;
    int arp = 0;
    auto end = [&](int step) {
        for (size_t i : sounding) out[i].End = sectionStart + step / 4.0;
        sounding.clear();
    };
    auto start = [&](char ch, int step) {
        const TChord& chord = sec.Chords[size_t(step / 4)];
        if (chord.None) return;
        double at = sectionStart + step / 4.0;
        double vel = std::isupper(static_cast<unsigned char>(ch)) ? 1.0 : 0.8;
        char lower = char(std::tolower(ch));
        if (lower == 'c') {
            int string = 0;
            for (double m : Voicing(chord, oct)) {
                sounding.push_back(out.size());
                // Each higher chord tone sounds 7 ms after the one below it: 0, 7, 14 ms and so
                // on.
                out.push_back({at, at, m, vel, voiceIndex, 0.007 * string++});
            }
        } else if (lower == 'a') {
            // Up through the voicing, the bottom tone an octave higher, then back down without the
            // bottom tone. Tones a, b, c give a b c a+12 c b, and the sequence restarts on each
            // chord change.
            std::vector<double> t = Voicing(chord, oct);
            std::vector<double> seq = t;
            seq.push_back(t[0] + 12);
            for (size_t i = t.size() - 1; i >= 1; --i) seq.push_back(t[i]);
            double m = seq[size_t(arp++) % seq.size()];
            sounding.push_back(out.size());
            out.push_back({at, at, m, vel, voiceIndex});
        } else {
            sounding.push_back(out.size());
            out.push_back({at, at, Degree(chord, ch, oct), vel, voiceIndex});
        }
    };
    for (int step = 0; step < steps; ++step) {
        char ch = pattern[size_t(step) % pattern.size()];
        // Chords can change only on a beat, which is every fourth step.
        bool chordChange =
            step % 4 == 0 && step > 0 && !(sec.Chords[size_t(step / 4)] == sec.Chords[size_t(step / 4 - 1)]);
        if (chordChange) arp = 0;
        if (ch == '.') {
            end(step);
        } else if (ch == '-') {
            // A note held with '-' across a chord change is struck again with its last onset
            // character, so it follows the new harmony.
            if (chordChange && !sounding.empty() && lastOnset) {
                end(step);
                start(lastOnset, step);
            }
        } else {
            end(step);
            start(ch, step);
            lastOnset = ch;
        }
    }
    // Notes still sounding end at the section's last step.
    end(steps);
}

bool Muted(const TSection& sec, const std::string& name) {
    return std::find(sec.Muted.begin(), sec.Muted.end(), name) != sec.Muted.end();
}

void Render(const TScore& score, bool loop, TSound& out) {
    std::vector<TNote> notes;
    std::map<std::string, const TSection*> byName;
    for (const TSection& s : score.Sections) byName[s.Name] = &s;
    std::vector<std::string> drumNames;
    for (const auto& d : score.Drums) drumNames.push_back(d.first);

    double pos = 0;
    for (const std::string& name : score.Form) {
        // Relies on RenderScoreText having checked the form names; at() would otherwise throw an
        // exception that is not a TParseError. If sections share a name, the last one wins.
        const TSection& sec = *byName.at(name);
        double sectionBeats = double(sec.Bars * score.Beats);
        for (size_t v = 0; v < score.Voices.size(); ++v) {
            const TVoice& voice = score.Voices[v];
            if (Muted(sec, voice.Name)) continue;
            auto dbl = sec.Doubles.find(voice.Name);
            // The source voice's written melody is played on this voice's instrument, in the
            // source's octave plus the transpose. A voice with its own melody plays both; a voice
            // with only the double skips its pattern.
            if (dbl != sec.Doubles.end()) {
                auto source = sec.Melody.find(dbl->second.From);
                if (source == sec.Melody.end())
                    throw TParseError{"section " + sec.Name + ": " + dbl->second.From +
                                      " has no notes to double"};
                TVoice as = voice;
                for (const TVoice& other : score.Voices)
                    if (other.Name == dbl->second.From) as.Oct = other.Oct;
                ParseMelody(source->second, as, int(v), pos, sectionBeats,
                            sec.MelodyLine.at(dbl->second.From), dbl->second.Transpose, notes);
            }
            auto melody = sec.Melody.find(voice.Name);
            if (melody != sec.Melody.end()) {
                ParseMelody(melody->second, voice, int(v), pos, sectionBeats, sec.MelodyLine.at(voice.Name),
                            0, notes);
                continue;
            }
            if (dbl != sec.Doubles.end()) continue;
            auto over = sec.Patterns.find(voice.Name);
            RenderPattern(over != sec.Patterns.end() ? over->second : voice.Pattern, sec, score.Beats,
                          voice.Oct, int(v), pos, notes);
        }
        for (size_t d = 0; d < drumNames.size(); ++d) {
            const std::string& dn = drumNames[d];
            // 'mute drums' silences the whole kit, and 'mute @name' silences one drum.
            if (Muted(sec, "drums") || Muted(sec, "@" + dn)) continue;
            auto own = sec.DrumSteps.find(dn);
            std::string steps;
            if (own != sec.DrumSteps.end())
                steps = own->second;
            else if (score.Groove.count(dn))
                steps = score.Groove.at(dn);
            if (steps.empty()) continue;
            int count = sec.Bars * score.Beats * 4;
            for (int s = 0; s < count; ++s) {
                char ch = steps[size_t(s) % steps.size()];
                // X plays at 1.0, x at 0.78 and o at 0.5; any other character is silent. Each hit
                // lasts a sixteenth.
                double vel = ch == 'X' ? 1.0 : ch == 'x' ? 0.78 : ch == 'o' ? 0.5 : 0;
                if (vel > 0) notes.push_back({pos + s / 4.0, pos + s / 4.0 + 0.25, 0, vel, -1 - int(d)});
            }
        }
        pos += sectionBeats;
    }
    double totalBeats = pos;
    const double secondsPerBeat = 60.0 / score.Tempo;
    // Within each beat, the first half is stretched to p = 0.5 + swing/2. With swing 0.2, p is
    // 0.6, so the off-beat eighth lands at 0.6 of the beat and f = 0.75 lands at 0.6 + 0.25*0.8 =
    // 0.8. Ends are swung too.
    auto timeOf = [&](double beats) {
        double b = std::floor(beats + 1e-9);
        double f = beats - b;
        double p = 0.5 + score.Swing * 0.5;
        double w = f < 0.5 ? f * (p / 0.5) : p + (f - 0.5) * ((1 - p) / 0.5);
        return (b + w) * secondsPerBeat;
    };
    double length = totalBeats * secondsPerBeat;
    // A loop keeps 4 s of ring, which is later folded back over its start.
    const double tail = loop ? 4.0 : score.Tail;
    TSound dry(2, length + tail), wet(2, length + tail);
    // Fixed seed for the timing and velocity variation of every render.
    TNoise human(977);
    for (size_t i = 0; i < notes.size(); ++i) {
        const TNote& n = notes[i];
        double start = timeOf(n.Start), end = timeOf(n.End);
        // A touch of human timing and touch; never before the start of the track.
        double jitter = 0.004 * human.Next();
        double vel = n.Vel * (1.0 + 0.07 * human.Next());
        // The strum offset is added after clamping at zero, so chord strings stay spread even at
        // time 0.
        start = std::max(0.0, start + jitter) + n.Strum;
        // Measured from the jittered, strummed start, with a floor of 20 ms.
        double hold = std::max(0.02, end - start);
        // Each note gets a distinct seed from its index: i*7919 + 17.
        uint32_t seed = uint32_t(i * 7919 + 17);
        if (n.Voice >= 0) {
            const TVoice& v = score.Voices[size_t(n.Voice)];
            PlayNote(v.Dry ? dry : wet, v.Ins, start, hold, n.Midi, vel * v.Vol, v.Pan, seed);
        } else {
            const TDrum& d = score.Drums.at(drumNames[size_t(-1 - n.Voice)]);
            // The kick, like voices marked dry, stays out of the reverb input.
            bool keepDry = d.Ins == TInstrument::Kick;
            PlayNote(keepDry ? dry : wet, d.Ins, start, hold, 0, vel * d.Vol, d.Pan, seed);
        }
    }
    // The reverb runs sample by sample, so the mix is built in place in the
    // dry bus: a long track keeps only two buffers alive.
    TReverb reverb(score.RoomSize, 0.35);
    const float level = float(score.ReverbWet);
    for (size_t i = 0; i < dry.Length(); ++i) {
        float l, r;
        // The reverb hears the wet bus plus 30% of the dry bus. The mix is dry plus wet plus
        // ReverbWet times the reverb output.
        reverb.Process(wet.L[i] + 0.3f * dry.L[i], wet.R[i] + 0.3f * dry.R[i], l, r);
        dry.L[i] += wet.L[i] + level * l;
        dry.R[i] += wet.R[i] + level * r;
    }
    wet = TSound();
    out = std::move(dry);
    // Samples in the musical length, without the tail.
    size_t n = SecondsToSamples(length);
    if (loop) {
        // What rings past the end sounds again over the start of the next pass.
        for (size_t i = n; i < out.Length(); ++i) {
            out.L[i - n] += out.L[i];
            out.R[i - n] += out.R[i];
        }
        out.Resize(n);
    } else {
        TrimTail(out, -66, 0.05);
        // The fade-out is no longer than 0.4 s or the score's tail, whichever is shorter.
        ApplyFades(out, 0.002, std::min(0.4, score.Tail));
    }
    Master(out, score.Loudness, -1.5);
}

} // namespace

// Parses, checks that every form entry names a section, then renders. Any TParseError becomes
// false, with the error prefixed by sourceName.
bool RenderScoreText(const std::string& text, const std::string& sourceName, bool loop, TSound& out,
                     std::string& error) {
    try {
        TScore score = Parse(text);
        for (const std::string& name : score.Form) {
            bool found = false;
            for (const TSection& s : score.Sections) found = found || s.Name == name;
            if (!found) throw TParseError{"form names an unknown section " + name};
        }
        Render(score, loop, out);
        return true;
    } catch (const TParseError& e) {
        error = sourceName + ": " + e.Message;
        return false;
    }
}

// Reads the whole file and reports errors under the file name alone, without its directory.
bool RenderScoreFile(const std::filesystem::path& path, bool loop, TSound& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the score " + path.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return RenderScoreText(text.str(), path.filename().string(), loop, out, error);
}
