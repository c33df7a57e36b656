/*
 * Checks that TLoadedImageList keeps names apart by group, and that Add ignores a group number
 * outside 0..GroupCount-1 while Names returns nothing for one. Clear empties a single group and
 * leaves the others.
 */
#include "engine/LoadedImageList.h"

#include <gtest/gtest.h>

TEST(LoadedImageList, GroupsKeepTheirNamesApart) {
    TLoadedImageList l;
    for (int g = 0; g < TLoadedImageList::GroupCount; ++g) EXPECT_TRUE(l.Empty(g));
    l.Add(lgTrophy, "Trophies");
    l.Add(lgMenu, "MenuPanel");
    l.Add(lgMenu, "WelcomePanel");
    l.Add(7, "Ignored");
    l.Add(-1, "Ignored");
    EXPECT_EQ(l.Names(lgMenu), (std::vector<std::string>{"MenuPanel", "WelcomePanel"}));
    EXPECT_EQ(l.Names(lgTrophy).size(), 1u);
    EXPECT_TRUE(l.Empty(lgIsland));
    EXPECT_TRUE(l.Names(9).empty());
    l.Clear(lgMenu);
    EXPECT_TRUE(l.Empty(lgMenu));
    EXPECT_FALSE(l.Empty(lgTrophy));
}
