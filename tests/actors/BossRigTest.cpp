// The puppet rigs of the bosses: every part hangs from a part of its own
// pose without a loop, the sprites the game draws are the ones the image
// manifest lists at the rig's sizes (the painter cuts each part at its
// rectangle, the game places it there), the front pose is drawn from the
// boss's front offsets, and each assembled pose stays within the boxes
// where fruits hit it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "ImageManifest.h"
#include "actors/BossMonster.h"
#include "actors/BossRigs.h"

namespace {

const char* const Monsters[5] = {"Bird", "Lizard", "Kong", "Fish", "Lion"};

// The rectangles include a few pixels of soft shadow round the painted
// monster; a pose may reach that far past the hit box.
constexpr int ShadowMargin = 12;

void ForEachPose(const std::function<void(int, const char*, const TRigPose&)>& f) {
    for (int k = 0; k < 5; ++k) {
        f(k, "_Side", BossRigs[k].Side);
        f(k, "_Front", BossRigs[k].Front);
    }
}

} // namespace

TEST(BossRig, PartsHangFromPartsOfTheirOwnPoseWithoutLoops) {
    ForEachPose([](int k, const char* form, const TRigPose& pose) {
        SCOPED_TRACE(std::string(Monsters[k]) + form);
        ASSERT_GT(pose.Count, 0);
        ASSERT_LE(pose.Count, 24);
        for (int i = 0; i < pose.Count; ++i) {
            const TRigPart& p = pose.Parts[i];
            const std::string name = p.Image;
            EXPECT_EQ(name.rfind(Monsters[k], 0), 0u) << name;
            EXPECT_EQ(name.substr(name.size() - std::string(form).size()), form) << name;
            EXPECT_GT(p.W, 2) << name;
            EXPECT_GT(p.H, 2) << name;
            int steps = 0;
            for (int j = i; j >= 0 && steps <= pose.Count; j = pose.Parts[j].Parent, ++steps)
                ASSERT_LT(j, pose.Count) << name;
            EXPECT_LE(steps, pose.Count) << name << " hangs in a loop";
        }
    });
}

TEST(BossRig, TheManifestListsEverySpriteAtItsRigSize) {
    TImageManifest manifest;
    std::vector<std::string> errors;
    ASSERT_TRUE(LoadImageManifest(QM_IMAGE_MANIFEST, manifest, errors)) << errors.front();
    std::map<std::string, std::pair<int, int>> sizes;
    int sprites = 0;
    ForEachPose([&](int k, const char* form, const TRigPose& pose) {
        for (int i = 0; i < pose.Count; ++i) {
            const TRigPart& p = pose.Parts[i];
            // A part drawn twice (the ape's legs) is one sprite of one size.
            auto [it, added] = sizes.emplace(p.Image, std::make_pair(p.W, p.H));
            EXPECT_EQ(it->second, std::make_pair(p.W, p.H)) << p.Image;
            if (!added) continue;
            ++sprites;
            const TManifestImage* row = manifest.Find(p.Image);
            ASSERT_NE(row, nullptr) << p.Image;
            EXPECT_EQ(row->Folder, std::string("Images/Monsters/") + Monsters[k]) << p.Image;
            EXPECT_EQ(row->PatternW, p.W) << p.Image;
            EXPECT_EQ(row->PatternH, p.H) << p.Image;
            // Side sprites hold the part facing left, then facing right.
            EXPECT_EQ(row->Cols, std::string(form) == "_Side" ? 2 : 1) << p.Image;
            EXPECT_EQ(row->Rows, 1) << p.Image;
        }
    });
    EXPECT_EQ(sprites, 91);
}

TEST(BossRig, PosesStandWhereTheBossDrawsThemAndWithinItsHitBoxes) {
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(Monsters[k]);
        const TBossTable& t = BossTable(TMonsterKind(k));
        const TBossRig& rig = BossRigs[k];
        EXPECT_EQ(rig.Front.OriginX, t.FrontViewAdjX);
        EXPECT_EQ(rig.Front.OriginY, t.FrontViewAdjY);
        EXPECT_EQ(rig.Side.OriginX, 0);
        EXPECT_EQ(rig.Side.OriginY, 0);
        auto span = [](const TRigPose& pose, int& left, int& right) {
            left = 1 << 20;
            right = -(1 << 20);
            for (int i = 0; i < pose.Count; ++i) {
                left = std::min(left, pose.Parts[i].X);
                right = std::max(right, pose.Parts[i].X + pose.Parts[i].W);
            }
        };
        int left = 0, right = 0;
        span(rig.Side, left, right);
        EXPECT_GE(left, t.WalkLeftHit.Left - ShadowMargin);
        EXPECT_LE(right, t.WalkLeftHit.Right + ShadowMargin);
        // Facing right the pose is mirrored and drawn from RightDirViewAdjX.
        const int mirroredLeft = t.RightDirViewAdjX + rig.Side.MirrorWidth - right;
        const int mirroredRight = t.RightDirViewAdjX + rig.Side.MirrorWidth - left;
        EXPECT_GE(mirroredLeft, t.WalkRightHit.Left - ShadowMargin);
        EXPECT_LE(mirroredRight, t.WalkRightHit.Right + ShadowMargin);
        span(rig.Front, left, right);
        EXPECT_GE(left, t.FrontHit.Left - ShadowMargin);
        EXPECT_LE(right, t.FrontHit.Right + ShadowMargin);
    }
}
