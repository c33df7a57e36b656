#pragma once
// THammeredObjectsEffect: the tiles a hammer blow struck. Each struck object
// (a locker, or the content of an opened box with its bomb, worm and web)
// shakes in place for MaxShakeCounter frames; then OnFinish is raised once
// for the blow (the main window turns the struck tiles into holes) and the
// objects tumble off the board down to GroundVertPos, where they land with
// "LockerBounce", bounce once and fade away. An object a monster absorbs on
// its way down fades by 95 alpha a frame instead. The board takes no clicks
// while the effect runs.
//
// Fixed pools: objects in a ring (a new one replaces the oldest), and blows
// taken by the first free one. A blow with no object still shakes its time
// and finishes, since its hammer tile was struck too. When every blow is
// still shaking a new one joins the latest, whose OnFinish then covers both.

#include <array>
#include <cstdint>
#include <functional>

#include "board/BoardTypes.h"

class TVortanImageList;

class THammeredObjectsEffect {
public:
    static constexpr int ObjectCount = 40;
    static constexpr int BlowCount = 8;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90; // the board's top-left pixel
    int LockerXAdjust = -6, LockerYAdjust = -3;
    int MaxShakeCounter = 14;
    int GroundVertPos = 550;
    int ResizedEatingWormWidth = 50, ResizedEatingWormHeight = 50;
    // The board's uni-fruit colour and flower when the blow starts, so a
    // struck bubble or flower looks as it did on the board.
    int UniFruitColor = 1;
    int FlowerIdx = 1;
    std::function<void()> OnFinish;
    std::function<void(TPoint ObjectPos, bool& Hitting, bool& Absorbing)> OnMonsterHitCheck;

    // The masked tiles of data start shaking.
    void Start(const TBoardData& data, const TSimpleObjectArray& mask);
    void ClearAll();
    void UpdateAndDraw();
    // A blow is shaking or an object is on its way down.
    bool Active() const;
    int ActiveCount() const; // objects shaking, falling or fading

private:
    enum TPhase : uint8_t { phShaking, phFalling, phBounced, phFading };

    struct TObject {
        bool Active = false;
        int Blow = 0;
        TPhase Phase = phShaking;
        TTileRecord Tile;
        double X = 0, Y = 0; // the tile's top-left pixel
        double Dx = 0, Dy = 0;
        double Angle = 0, Spin = 0;
        int ShakeX = 0, ShakeY = 0;
        int Alpha = 255;
        bool StopMonsterQuestion = false;
        bool Absorbed = false;
    };
    struct TBlow {
        bool Shaking = false;
        int Counter = 0;
    };

    void FallOff(TObject& o);
    void Advance(TObject& o);
    void Draw(const TObject& o);
    void DrawPart(const TObject& o, const char* name, float dx, float dy, int pattern, float scaleX = 1,
                  float scaleY = 1);

    std::array<TObject, ObjectCount> FObjects{};
    int FNext = 0;
    std::array<TBlow, BlowCount> FBlows{};
    int FLatestBlow = 0;
};
