#pragma once
// TGardenCreatures: what lives in the heroine's garden once bought: pink and
// blue butterflies fluttering from flower to flower and resting on them, and
// small fairies drifting round the trees with a twinkle. Decoration: it
// changes nothing and reports nothing. It has its own random numbers, so
// watching the garden never changes what a round rolls.

#include <array>
#include <cstddef>
#include <cstdint>

class TVortanImageList;

class TGardenCreatures {
public:
    static constexpr int ButterfliesPerKind = 3;
    static constexpr int FairyCount = 3;
    static constexpr int CreatureCount = 2 * ButterfliesPerKind + FairyCount;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    // Where they fly: the garden below the sky.
    int AreaLeft = 30, AreaTop = 150, AreaRight = 770, AreaBottom = 540;

    TGardenCreatures();

    // Which of them are about (the shop's bought kinds); newcomers start
    // from the edges of the garden.
    void SetPresent(bool PinkButterflies, bool BlueButterflies, bool SmallFairies);
    bool PinkPresent() const { return FPresent[0]; }
    bool BluePresent() const { return FPresent[1]; }
    bool FairiesPresent() const { return FPresent[2]; }
    void UpdateAndDraw();

    // The creature's state (tests): index 0..CreatureCount-1, butterflies pink
    // first, then blue, then the fairies.
    double CreatureX(int I) const { return FCreatures[size_t(I)].X; }
    double CreatureY(int I) const { return FCreatures[size_t(I)].Y; }
    bool CreatureActive(int I) const { return FCreatures[size_t(I)].Active; }

private:
    struct TCreature {
        bool Active = false;
        int Kind = 0; // 0 pink, 1 blue, 2 fairy
        double X = 0, Y = 0, TargetX = 0, TargetY = 0;
        double Speed = 1;
        int Frame = 0, FrameTimer = 0;
        int Rest = 0; // frames left sitting on a flower
        int Phase = 0;
        bool FacingLeft = false;
    };
    int Rand(int n);
    void PickTarget(TCreature& C);
    void Start(TCreature& C, int Kind, int Index);
    void Step(TCreature& C);
    void Draw(const TCreature& C);

    std::array<TCreature, CreatureCount> FCreatures{};
    std::array<bool, 3> FPresent{};
    uint32_t FSeed = 0x2545F491u;
    int FFrame = 0;
};
