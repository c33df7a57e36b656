/*
 * Keeps one name list per scene group; an index outside 0..4 is ignored by Add and Clear and reads
 * as an empty list in Names.
 */
#include "engine/LoadedImageList.h"

void TLoadedImageList::Add(int Group, const std::string& Name) {
    if (Group >= 0 && Group < GroupCount) FGroups[Group].push_back(Name);
}

const std::vector<std::string>& TLoadedImageList::Names(int Group) const {
    static const std::vector<std::string> none;
    return Group >= 0 && Group < GroupCount ? FGroups[Group] : none;
}

void TLoadedImageList::Clear(int Group) {
    if (Group >= 0 && Group < GroupCount) FGroups[Group].clear();
}
