#include "widgets/NameInput.h"

#include "engine/General.h"

std::u32string Utf8ToUtf32(const std::string& s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string Utf32ToUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

bool TNameInput::Refused(char32_t Ch) {
    switch (Ch) {
    case U'"':
    case U'*':
    case U'/':
    case U':':
    case U'<':
    case U'>':
    case U'?':
    case U'\\':
    case U'|':
        return true;
    default:
        // Control characters would end up in the player's file name.
        return Ch < 32 || Ch == 127 || Ch == 0xFFFD;
    }
}

void TNameInput::KeyPress(char32_t Ch) {
    if (Ch == 8) {
        if (!FEntry.empty()) {
            FEntry.pop_back();
            RebuildDisplay();
            if (OnEntryChange) OnEntryChange();
        }
        return;
    }
    if (Ch == 13) {
        if (OnEntryConfirmed) OnEntryConfirmed();
        return;
    }
    if (Refused(Ch) || FEntry.size() >= MaxLength) return;
    FEntry.push_back(Ch);
    RebuildDisplay();
    if (OnEntryChange) OnEntryChange();
}

void TNameInput::SetText(const std::string& Utf8) {
    FEntry.clear();
    for (char32_t c : Utf8ToUtf32(Utf8))
        if (!Refused(c) && FEntry.size() < MaxLength) FEntry.push_back(c);
    RebuildDisplay();
}

bool TNameInput::IsBlank() const {
    return FEntry.find_first_not_of(U' ') == std::u32string::npos;
}

std::string TNameInput::Text() const {
    return Utf32ToUtf8(FEntry);
}

void TNameInput::Update() {
    FBlinkTimer += FrameMilliseconds;
    if (FBlinkTimer >= BlinkInterval) {
        FBlinkTimer = 0;
        FCaretVisible = !FCaretVisible;
    }
    RebuildDisplay();
}

void TNameInput::RebuildDisplay() {
    size_t first = 0;
    auto width = [&](size_t from) {
        float w = 0;
        if (GlyphAdvance)
            for (size_t i = from; i < FEntry.size(); ++i) w += GlyphAdvance(FEntry[i], LetterSizeRatio);
        return w;
    };
    while (first < FEntry.size() && width(first) > float(MaxPrintEntryPixelLength)) ++first;
    FDisplayText = Utf32ToUtf8(FEntry.substr(first));
    if (FCaretVisible) FDisplayText += "|";
}
