#pragma once
// TCreditLines: the credits rising in their window. Each line starts at the
// bottom of the view once the one before it has risen LineGap pixels, moves
// up a pixel a frame, fades in to MaxAlpha and out again over its last
// LineGap pixels, and stops at the top; when every line has stopped, the
// list starts again. Lines are centred in HorzAreaWidth; headings are drawn
// a little smaller than the names under them.

#include <string>
#include <vector>

class TGlobalGameText;

class TCreditLines {
public:
    static constexpr int MaxLines = 40;

    TGlobalGameText* GlobGameText = nullptr;
    int Left = 0, Top = 0;
    int HorzAreaWidth = 250;
    int MaxVertPos = 175;
    int LinesPerView = 11;
    int LineGap = 12;
    int StartingAlpha = 45;
    int MaxAlpha = 240;

    // The lines (font code), a heading or a name each; at most MaxLines.
    void SetLines(const std::vector<std::string>& Texts, const std::vector<bool>& Headings);
    // Every line back below the view; the first starts at once.
    void Restart();
    void UpdateAndDraw();

    int LineCount() const { return int(FLines.size()); }
    // A line's height above the top of the view and its alpha; -1 before it starts.
    float LineY(int i) const { return FLines[i].Y; }
    int LineAlpha(int i) const { return FLines[i].Alpha; }
    bool LineRunning(int i) const { return FLines[i].State == lsRising; }

private:
    enum TLineState { lsWaiting, lsRising, lsStopped };
    struct TLine {
        std::string Text;
        bool Heading = false;
        float Y = 0;
        int Alpha = 0;
        TLineState State = lsWaiting;
    };
    void Update();
    std::vector<TLine> FLines;
};
