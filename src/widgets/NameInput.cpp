/*
 * Holds the typed name as code points, so the length cap counts characters, not UTF-8 bytes. Each
 * change and each frame rebuild the display string. That string drops leading characters until the
 * rest fits the field and ends with the caret when it is visible.
 */
#include "widgets/NameInput.h"

#include "engine/GameFontCode.h"
#include "engine/General.h"
#include "engine/Utf8.h"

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
        // Control characters would end up in the player's file name, and a
        // name is kept one byte a character: what has no code there (neither
        // printable ASCII nor Cyrillic) cannot be part of it.
        return Ch < 32 || Ch == 127 || CharToFontCode(Ch) == 0;
    }
}

void TNameInput::KeyPress(char32_t Ch) {
    // Backspace on an empty entry does nothing and raises no OnEntryChange.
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
    // The timer restarts at 0, so any overshoot past BlinkInterval is lost.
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
