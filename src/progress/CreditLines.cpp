/*
 * Moves a list of credit lines upward through a view one after another, keeping each line's own
 * state, height and alpha. SetLines copies at most MaxLines texts and restarts the list. Update
 * moves each rising line once per frame and starts waiting lines in order. UpdateAndDraw calls
 * Update, then draws only rising lines with some alpha, centred in HorzAreaWidth.
 */
#include "progress/CreditLines.h"

#include <algorithm>
#include <cmath>

#include "engine/GlobalGameText.h"

namespace {
constexpr int AlphaRise = 15, AlphaFall = 20;
constexpr float HeadingScale = 0.75f, BodyScale = 0.8f;
} // namespace

void TCreditLines::SetLines(const std::vector<std::string>& Texts, const std::vector<bool>& Headings) {
    FLines.clear();
    for (size_t i = 0; i < Texts.size() && i < size_t(MaxLines); ++i) {
        TLine line;
        line.Text = Texts[i];
        // When Headings is shorter than Texts, the extra lines are drawn as names.
        line.Heading = i < Headings.size() && Headings[i];
        FLines.push_back(line);
    }
    Restart();
}

void TCreditLines::Restart() {
    for (TLine& line : FLines) {
        line.State = lsWaiting;
        line.Y = float(MaxVertPos);
        line.Alpha = StartingAlpha;
    }
    if (!FLines.empty()) FLines[0].State = lsRising;
}

void TCreditLines::Update() {
    if (FLines.empty()) return;
    for (size_t i = 0; i < FLines.size(); ++i) {
        TLine& line = FLines[i];
        if (line.State == lsWaiting && i > 0 && FLines[i - 1].State != lsWaiting &&
            FLines[i - 1].Y <= float(MaxVertPos - LineGap))
            line.State = lsRising;
        if (line.State != lsRising) continue;
        line.Y -= 1;
        // Starting at 45 and rising 15 a frame, alpha reaches the 240 cap after 13 frames. Falling
        // 20 a frame, it reaches 0 within the last 12 pixels.
        if (line.Y <= float(LineGap))
            line.Alpha = std::max(line.Alpha - AlphaFall, 0);
        else
            line.Alpha = std::min(line.Alpha + AlphaRise, MaxAlpha);
        if (line.Y <= 0) {
            line.Y = 0;
            line.State = lsStopped;
        }
    }
    bool anyLeft = false;
    for (const TLine& line : FLines) anyLeft = anyLeft || line.State != lsStopped;
    // The list restarts only after every line has stopped, so the last line always finishes first.
    if (!anyLeft) Restart();
}

void TCreditLines::UpdateAndDraw() {
    Update();
    if (!GlobGameText) return;
    for (const TLine& line : FLines) {
        if (line.State != lsRising || line.Alpha <= 0) continue;
        const float scale = line.Heading ? HeadingScale : BodyScale;
        const int width = GlobGameText->TextWidth(line.Text, -1, scale);
        // The text's point is the middle of its first letter cell.
        const int halfCell = int(std::nearbyint(double(scale) / 2 * GlobGameText->OrigLetterWidth));
        GlobGameText->DrawText(float(Left + (HorzAreaWidth - width) / 2 + halfCell), float(Top) + line.Y,
                               line.Text, scale, -1, uint8_t(std::min(line.Alpha, 255)), 0,
                               line.Heading ? 1 : 0);
    }
}
