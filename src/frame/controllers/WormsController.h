#pragma once
// Fruit worms on the main window: the worms that crawl over the board and
// the board's worms inside fruits, wired together. Waves come after cleared
// fruits; the board answers which tiles are fruits a worm may burrow into and
// times the worms inside them; matches, bombs and struck tiles hit the worms
// on their tiles and drive the ones inside fruits out; a hit worm kicks up
// dust as it tumbles off the board.

#include <string>

#include "actors/FruitWorms.h"
#include "board/BoardTypes.h"

struct TLevelRecord;
class TFormMain;

class TWormsController {
public:
    explicit TWormsController(TFormMain& Form) : FForm(Form) {}

    TFruitWorms FruitWorms1;
    // Worms the player hit in this round (by matches, bombs, hammers, sprays).
    int WormsHit = 0;

    // The worms' pictures and place, and the connections between the worms
    // and the board.
    void Create();
    // Round start: every worm gone, the level's worm settings in force.
    void StartRound(const TLevelRecord& Record);
    // A collected fruit landed: it counts towards the next wave while the round runs.
    void FruitLanded();
    // The round ends or the board is shuffled: the worms leave.
    void BanAll();
    // Tiles matched or blasted: the worms standing on them are hit.
    void TilesHit(const TSimpleObjectArray& Tiles);
    // Tiles emptied by a match or a hammer: the worms standing on them are hit.
    void TilesEmptied();
    // The fairy's restoring magic: an eaten fruit whose restore was asked for
    // grows whole again, with stars over it. False when the tile holds none.
    bool RestoreEatenFruit(TPoint Tile);
    // The worms' layer of the round scene.
    void DrawWorms();

    // Every tile where a match would hit a worm: the tiles under the worms on
    // the board and the fruits with a worm inside (the bot aims at these).
    TSimpleObjectArray WormTiles() const;
    // The first broken rule of the worms, or empty (the driver checks every frame).
    std::string RuleViolation() const;

private:
    TFormMain& FForm;
};
