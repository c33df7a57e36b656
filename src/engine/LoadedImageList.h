#pragma once
// TLoadedImageList: the names of the images loaded per scene group, so that
// leaving a scene can free exactly what entering it loaded.

#include <array>
#include <string>
#include <vector>

// The groups, in their fixed order (a load kind 6..10 is group kind - 6).
enum TLoadedImageGroup { lgTrophy, lgIsland, lgMonster, lgMenu, lgBonusStage };

class TLoadedImageList {
public:
    static constexpr int GroupCount = 5;

    // Appends a name to a group 0..4; other groups are ignored.
    void Add(int Group, const std::string& Name);
    const std::vector<std::string>& Names(int Group) const;
    bool Empty(int Group) const { return Names(Group).empty(); }
    void Clear(int Group);

private:
    std::array<std::vector<std::string>, GroupCount> FGroups;
};
