#pragma once
// TShuffleBubbleEffect: small bubbles rising through the shuffle button's
// potion. They are born near the bottom of the round vessel, wobble upwards
// and burst at the liquid's surface or where they would leave the glass.
// The shuffle button owns one and tells it each frame where its liquid is.

#include <array>

class TVortanImageList;

class TShuffleBubbleEffect {
public:
    static constexpr int PoolSize = 12;

    struct TBubble {
        bool Active = false;
        double X = 0, Y = 0;
        double Speed = 0;
        float Scale = 1;
        int Pattern = 0;
        int Tick = 0;
    };

    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int SpawnInterval = 7; // frames between two new bubbles
    int BubbleAlpha = 190;

    void Clear();
    // One frame in a round vessel of centre (ACenterX, ACenterY) and radius
    // ARadius filled up to ASurfaceY; no liquid (ASurfaceY at or below the
    // bottom) lets the bubbles burst and makes no new ones.
    void UpdateAndDraw(double ACenterX, double ACenterY, double ARadius, double ASurfaceY);

    int ActiveCount() const;
    const TBubble& Bubble(int i) const { return FBubbles[i]; }

private:
    std::array<TBubble, PoolSize> FBubbles{};
    int FSpawnTimer = 0;
};
