#include "round/FlowingMoneyIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
// The money bag the bonus stage's ladybugs carry (frame 0 of their items).
constexpr const char* BagImage = "BonusAnimalBonus";
} // namespace

void TFlowingMoneyIcon::Start(int X, int Y, int AAmount) {
    TIcon& icon = FIcons[FNext];
    FNext = (FNext + 1) % PoolSize;
    // A bag still flying in the reused record pays before it gives way.
    if (icon.Active && OnArrive) OnArrive(icon.Amount);
    icon = TIcon{true, double(X), double(Y), StartSpeed, std::max(0, AAmount), 0};
}

void TFlowingMoneyIcon::Clear() {
    for (TIcon& icon : FIcons) icon = TIcon{};
}

int TFlowingMoneyIcon::ActiveCount() const {
    return int(std::count_if(FIcons.begin(), FIcons.end(), [](const TIcon& i) { return i.Active; }));
}

void TFlowingMoneyIcon::UpdateAndDraw() {
    for (TIcon& icon : FIcons) {
        if (!icon.Active) continue;
        ++icon.Tick;
        icon.Speed = std::min(MaxSpeed, icon.Speed + Acceleration);
        if (std::fabs(TargetPosX - icon.X) <= icon.Speed && std::fabs(TargetPosY - icon.Y) <= icon.Speed) {
            icon.Active = false;
            if (OnArrive) OnArrive(icon.Amount);
            continue;
        }
        double dx, dy;
        StepTowards(icon.X, icon.Y, TargetPosX, TargetPosY, icon.Speed, dx, dy);
        icon.X += dx;
        icon.Y += dy;
        if (OnPosUpdate) OnPosUpdate(int(std::lround(icon.X)), int(std::lround(icon.Y)));
        if (!Visible || !VrtImgList) continue;
        // The bag swings a little as it flies.
        const float angle = float(12.0 * std::sin(icon.Tick * 0.35));
        VrtImgList->DrawSmooth(BagImage, float(icon.X + PosAdjustX), float(icon.Y + PosAdjustY), angle, 0.5f,
                               0.2f, 1, 1, 255, 255, 255, 255, 0);
    }
}
