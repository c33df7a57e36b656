// TFormMain: starting a round from its level file. The file is read whole
// and checked first, so that a missing or damaged level leaves the game as it
// was; then the board, the pipeline and the music follow the record.
#include "frame/FormMain.h"

#include "board/LevelFile.h"
#include "engine/AudioRoutines.h"
#include "engine/platform/MessageBox.h"

namespace {

// Music requests of the objectives' tracks.
int ObjectiveMusic(uint8_t objective) {
    switch (objective) {
    case goTargetFruits:
        return 3;
    case goCollectFruits:
    case goSpiderHunt:
        return 4;
    case goBeatMonster:
        return 5;
    case goFindFlowers:
        return 6;
    case goClearTiles:
        return 7;
    default:
        return 3;
    }
}

} // namespace

bool TFormMain::StartLevel(int Island, int Level) {
    // 1-2. The file, read and checked before anything changes.
    const std::string path = GameFolder + "Levels/" + LevelFileName(Island, Level);
    TLevelRecord record;
    std::string message;
    if (ReadLevelFile(path, record, message) != lrOk) {
        ShowMessageBox(message, Caption, TMessageIcon::Error);
        return false;
    }
    ApplySpiderHuntTargets(record);
    LevelRecord = record;
    // 4-5. The round's values: quick levels shorten it, and on island 1 the
    // level's new thing comes early (the tutorial restores LevelRecord's chance).
    if (QuickLevels) ApplyQuickLevels(record);
    RaiseIntroducedChance(record, Island, Level);
    RoundIsland = Island;
    RoundLevel = Level;
    RoundObjective = TGameObjective(record.Objective);

    // 3-6. The board: reset, grid, colours, chances, mode, new fruits.
    GameBoard1.ApplyLevel(record);
    if (Island == 1 && Level == 1 && TutorialEnabled) GameBoard1.ApplyTutorialPreset();

    // 7. The pipeline starts clean with the level's frames and the filler intro.
    TSimpleObjectArray frames;
    frames.Items = record.LockerFrames;
    StartRoundPipeline(record.Grid, frames);

    // 8.
    PlayMusic(ObjectiveMusic(record.Objective));
    return true;
}
