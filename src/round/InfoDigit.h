#pragma once
// TInfoDigit: a small number on the round's side panel; the main window keeps
// two, the island number and the level number of the round. The figures are
// frames 0..9 of DigitImg drawn left to right from (Left, Top), with leading
// zeros up to MinDigits places.

#include <string>

class TVortanImageList;

class TInfoDigit {
public:
    static constexpr int MaxDigits = 10;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    std::string DigitImg = "LevelInfoDigit";
    int Left = 0, Top = 0;
    int DigitWidth = 14;
    int MinDigits = 1;
    int Value = 0; // a negative value shows as 0

    void Draw() const;
    void UpdateAndDraw() { Draw(); }
    // The figures drawn, most significant first, and how many there are.
    int Figures(int (&AFigures)[MaxDigits]) const;
};
