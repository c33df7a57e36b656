#pragma once
// TAnimData: a frame sequence written as a string, one character per tick,
// for animations that are not a plain count. "1".."9" are patterns 0..8, a
// letter is its distance from "A" (A = 0, B = 1, ...) and "-" is a blank tick
// (-999, which every draw treats as nothing).
//
// A looped sequence goes back to its first character when it reaches its
// length, so its last character is never shown; an unlooped one holds its
// last character.

#include <string>

class TAnimData {
public:
    // Published.
    bool Looped = true;

    // Stored upper-cased (and cut to 255 characters).
    void SetSeq(const std::string& seq);
    const std::string& Seq() const { return FSeq; }

    int Position() const { return FPosition; }

    void Next();
    // The pattern at the current position; a position below 1 is first raised
    // to 1. -999 for a blank tick, an empty sequence or a character that names
    // no pattern.
    int CurrentFrame();
    bool AtEnd() const { return FPosition == int(FSeq.size()); }
    bool IsBlank() { return CurrentFrame() == -999; }
    void Restart() { FPosition = 0; }
    // Taken only when 1 <= n <= the sequence length.
    void SetPosition(int n);

    // The pattern a sequence character stands for.
    static int DecodeFrame(char c);

private:
    std::string FSeq = "1";
    int FPosition = 0;
};
