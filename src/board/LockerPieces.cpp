/*
 * Throws six door pieces out of every masked locker and lets them fall and fade: Start fills pool
 * slots round-robin, overwriting older pieces when more than 120 are live, and UpdateAndDraw
 * moves, spins, fades and draws each active piece.
 */
#include "board/LockerPieces.h"

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr double PieceGravity = 1.1;
constexpr int ScreenBottom = 620;
// Where each of the six pieces sits on the closed doors (pixels from the
// tile's top-left) and which way it is thrown.
// The 34 x 34 pattern of a piece is drawn this far up and left of where its
// middle is thrown from (home + 9).
constexpr int PieceCentre = 8;
constexpr TPoint PieceHome[TLockerPieces::PiecesPerLocker] = {{4, 4},  {22, 2},  {38, 6},
                                                              {2, 26}, {20, 28}, {36, 24}};
} // namespace

void TLockerPieces::Start(const TBoardData& data, const TSimpleObjectArray& mask) {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            if (!mask.At(X, Y)) continue;
            int colour = data.At(X, Y).LockerColor;
            // Tiles without a locker colour in 1..LockerColors throw nothing.
            if (colour < 1 || colour > LockerColors) continue;
            for (int k = 0; k < PiecesPerLocker; ++k) {
                TPiece& p = FPool[FNext];
                FNext = (FNext + 1) % PoolSize;
                p.Active = true;
                // Each colour owns six consecutive images; colour 2, piece 3 uses image 9.
                p.Pattern = (colour - 1) * PiecesPerLocker + k;
                p.X = Left + TileWidth * (X - 1) + PieceHome[k].X - PieceCentre;
                p.Y = Top + TileHeight * (Y - 1) + PieceHome[k].Y - PieceCentre;
                // Pieces on the left half fly and spin leftwards, the rest rightwards, and every
                // piece starts upwards.
                bool leftSide = PieceHome[k].X < TileWidth / 2 - 4;
                p.Dx = (leftSide ? -1 : 1) * (1.5 + Random(25) / 10.0);
                p.Dy = -(5 + Random(40) / 10.0);
                p.Angle = 0;
                p.Spin = (leftSide ? -1 : 1) * (6 + Random(8));
                p.Alpha = 255;
            }
        }
}

void TLockerPieces::ClearAll() {
    for (TPiece& p : FPool) p.Active = false;
    FNext = 0;
}

int TLockerPieces::ActiveCount() const {
    int n = 0;
    for (const TPiece& p : FPool) n += p.Active ? 1 : 0;
    return n;
}

void TLockerPieces::UpdateAndDraw() {
    for (TPiece& p : FPool) {
        if (!p.Active) continue;
        p.X += p.Dx;
        p.Y += p.Dy;
        // Gravity is added after the move, so the first step uses the thrown speed unchanged.
        p.Dy += PieceGravity;
        p.Angle += p.Spin;
        // Alpha falls 6 per update from 255, so a piece is dropped on its 43rd update at the
        // latest, even while still on screen.
        if (p.Alpha > 0) p.Alpha -= 6;
        if (p.Y > ScreenBottom || p.Alpha <= 0) {
            p.Active = false;
            continue;
        }
        if (Visible && VrtImgList)
            VrtImgList->DrawSmooth("LockerPieces", float(p.X), float(p.Y), float(p.Angle), 0.5f, 0.5f, 1, 1,
                                   255, 255, 255, uint8_t(p.Alpha), p.Pattern);
    }
}
