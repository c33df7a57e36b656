/*
 * Steps through the sequence by a 1-based position; position 0 means not started, so the first
 * Next lands on the first character.
 */
#include "engine/AnimData.h"

#include <cctype>

void TAnimData::SetSeq(const std::string& seq) {
    FSeq = seq.substr(0, 255);
    for (char& c : FSeq) c = char(std::toupper(static_cast<unsigned char>(c)));
}

void TAnimData::Next() {
    const int length = int(FSeq.size());
    ++FPosition;
    // With "123" looped, Next from 2 reaches 3 and wraps to 1; unlooped, it stays at 3.
    if (FPosition >= length) FPosition = Looped ? 1 : length;
}

int TAnimData::CurrentFrame() {
    if (FPosition < 1) FPosition = 1;
    if (FPosition > int(FSeq.size())) return -999;
    return DecodeFrame(FSeq[FPosition - 1]);
}

void TAnimData::SetPosition(int n) {
    if (n >= 1 && n <= int(FSeq.size())) FPosition = n;
}

int TAnimData::DecodeFrame(char c) {
    if (c >= '1' && c <= '9') return c - '1';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    return -999; // "-" and anything that names no pattern
}
