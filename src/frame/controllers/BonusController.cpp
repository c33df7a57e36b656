/*
 * Runs the bonus stage within the round scenes. StartIfDue and StartStage clear the round's HUD
 * state and set up the ladybugs, clock and letters. EnterScene begins play when the objective
 * window goes. The clock's time-up shows the clear comment, and the end of that comment's waving
 * calls StageOver, which fills the result figures and switches to the results scene.
 * ResultWindowShown then starts the counting, and EndStage resets everything once a scene away
 * from the rounds opens. FActive and BonusStageManager1.Scene (initial info, playing, scoring)
 * gate each step. Hits arrive through AnimalHit, and tool and letter flights credit the player
 * when they arrive.
 */
#include "frame/controllers/BonusController.h"

#include <algorithm>
#include <string>

#include "board/BoardTypes.h"
#include "engine/AudioRoutines.h"
#include "engine/GameTexts.h"
#include "frame/FormMain.h"
#include "round/ResultMedal.h"

namespace {

// The money counter in its panel, as in a round.
constexpr TPoint MoneyOnPanel{92, 20};
// The side panel's contents, from its top-left, as in a round.
constexpr TPoint ShuffleAt{26, 369};
// Where a hit ladybug's shine, words and money show, from its top-left.
constexpr TPoint ShineAt{15, 15}, WordAt{25, 10}, MoneyAt{15, 30}, BagMoneyAt{0, 30};
// The results window: the figures' column and first row, and the word's
// letters where a round's medal stands (their middle on the medal's).
constexpr int FiguresX = 214, FiguresY = 170;
// The half-sizes put the middle of the letter row where a medal's middle would be. WordTop lifts
// the letters by their own half so that their centre matches the medal's centre.
constexpr int MedalHalf = 35, LetterHalf = 15, WordLetterStep = 27;
constexpr int WordCentreX = TResultMedal::InWindowX + MedalHalf,
              WordTop = TResultMedal::InWindowY + MedalHalf - LetterHalf;
constexpr int ResultTitleCentreX = 165, ResultTitleY = 26;
// Only the side panel's strip is kept clear of clicks.
constexpr int SidePanelWidth = 140;
// The highest count of any one tool a ladybug may still offer.
constexpr int MaxToolsHeld = 9;

} // namespace

// Every stage part takes the form's image list and text. The tool flights credit their own tool
// codes on arrival.
void TBonusController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    TGlobalGameText* text = &FForm.Media.GlobalGameText1;
    BonusAnimals1.VrtImgList = images;
    BonusStageTimer1.VrtImgList = images;
    AcquiredBonusLetters1.VrtImgList = images;
    FlowingBonusLetters1.VrtImgList = images;
    BonusResultStats1.VrtImgList = images;
    BonusResultStats1.GlobGameText = text;
    BonusShine1.VrtImgList = images;
    HitWord1.GlobGameText = text;
    HitWord2.GlobGameText = text;
    HitWord2.ColorKind = 0;
    for (TFlowingTool* tool : {&FlowingMagicKey1, &FlowingBroom1, &FlowingAerosol1})
        tool->VrtImgList = images;
    FlowingMagicKey1.OnArrive = [this] { ToolArrived(fcMagicKey); };
    FlowingBroom1.OnArrive = [this] { ToolArrived(fcBroom); };
    FlowingAerosol1.OnArrive = [this] { ToolArrived(fcAerosol); };
    // The clock starts in its restarted state, before any stage is set up.
    BonusStageTimer1.Restart();

    BonusAnimals1.OnHit = [this](TPoint pos, TBonusKind kind, int amount, char letter) {
        AnimalHit(pos, kind, amount, letter);
    };
    // A ladybug carries no tool the player could not take: nine is the most.
    BonusAnimals1.OnMayAddToolQuestion = [this](TBonusKind tool, bool& may) {
        // The count read is the one for the tool asked about. Any kind other than the magic key or
        // broom reads AerosolCount.
        const TPlayerSaveRecord& r = FForm.Profiles.Progress1.Record;
        const int held = tool == boMagicKey ? r.MagicKeyCount
                         : tool == boBroom  ? r.BroomCount
                                            : r.AerosolCount;
        // With 8 held, a ladybug may carry one more; with 9, it may not.
        may = held < MaxToolsHeld;
    };
    // A letter is marked acquired only when its flight lands.
    FlowingBonusLetters1.OnArrive = [this](char letter) {
        PlaySound("BonusLetter");
        AcquiredBonusLetters1.Acquire(letter);
    };
    // Time-up only stops new ladybugs and shows the comment. The stage ends when that comment's
    // waving finishes.
    BonusStageTimer1.OnTimeUp = [this] {
        BonusAnimals1.StopSpawning();
        FForm.Rules.GameComment1.Show(coBonusRoundClear);
    };
    // The round comment's end: the stage's own comment leads to its results;
    // the round's go on as before.
    TGameComment& comment = FForm.Rules.GameComment1;
    // The handler already set on the comment is captured by value here. A handler assigned after
    // Create would replace this wrapper instead.
    comment.OnWavingFinished = [this, roundFinished = comment.OnWavingFinished](TGameCommentType type) {
        if (type == coBonusRoundClear) {
            // The clear comment ends the stage only while it is active and still playing. At any
            // other time it is dropped, and the round's handler never sees it.
            if (FActive && BonusStageManager1.Scene == bsPlaying) StageOver();
            return;
        }
        if (roundFinished) roundFinished(type);
    };
}

void TBonusController::ResolveSizes() {
    BonusStageTimer1.ReadDigitWidth();
}

// ----- Into the stage ------------------------------------------------------------

bool TBonusController::StartIfDue() {
    // Returns false without starting when the round's objective is already the bonus stage or the
    // manager says none is due.
    const int island = FForm.Round.RoundIsland(), level = FForm.Round.RoundLevel();
    if (FForm.Round.RoundObjective() == goBonusStage || !BonusStageManager1.IsDue(island, level))
        return false;
    StartStage(island, level);
    return true;
}

// The round's state is cleared (its objective becomes the stage), the
// ladybugs take the island's values and the player's tools, the clock is
// set, and the objective window rises over the empty field.
void TBonusController::StartStage(int Island, int Level) {
    FIsland = Island;
    FLevel = Level;
    FActive = true;
    FResultShowing = false;
    // The stage is marked played at its start. The scene is set to initial info, which EnterScene
    // waits for.
    BonusStageManager1.MarkPlayed(Island, Level);
    BonusStageManager1.Scene = bsInitialInfo;

    TRulesController& rules = FForm.Rules;
    // The round is unpaused before its objective becomes the stage.
    FForm.Round.SetPaused(false);
    rules.CurrentObjective = goBonusStage;
    rules.ObjectiveLogo1.ObjectiveKind = goBonusStage;
    rules.GameComment1.Clear();
    rules.GameComment2.Clear();
    rules.Combos1.Clear();
    rules.MoneyEffect1.Clear();
    rules.FlowingMoneyIcon1.Clear();
    rules.TubeTimer1.Reset();
    // The round's tube, fruit gather and flower collection are hidden through pointers to their
    // Visible flags.
    for (bool* shown :
         {&rules.ProgressTube1.Visible, &rules.FruitGather1.Visible, &rules.FlowerCollection1.Visible})
        *shown = false;
    // The board is kept from drawing, so the field stays empty.
    FForm.Board.GameBoard1.CanDraw = false;
    // The panel and the money panel are shown only if hidden or hiding. One already shown or
    // showing is left alone.
    if (rules.SidePanel1.Phase() == mwHidden || rules.SidePanel1.Phase() == mwHiding) rules.SidePanel1.Show();
    if (rules.MoneyPanelMover1.Phase() == pmHidden || rules.MoneyPanelMover1.Phase() == pmHiding)
        rules.MoneyPanelMover1.Show();

    // The stage's images are loaded before ReadAnimalSize and ReadDigitWidth run.
    FForm.Media.ImageLoader1.LoadBonusStageImages();
    BonusAnimals1.ResetAnimals();
    // The ladybugs may carry tools up to the highest kind the profile has unlocked.
    BonusAnimals1.UseLadybugs(FForm.Profiles.MaxUnlockedToolKind());
    BonusAnimals1.ApplyIsland(Island);
    BonusAnimals1.ReadAnimalSize();
    BonusStageTimer1.ReadDigitWidth();
    BonusStageTimer1.Restart();
    AcquiredBonusLetters1.ResetLetters();
    FlowingBonusLetters1.Clear();
    for (TFlowingTool* tool : {&FlowingMagicKey1, &FlowingBroom1, &FlowingAerosol1}) tool->StopFlight();
    BonusShine1.ClearAll();
    HitWord1.ClearAll();
    HitWord2.ClearAll();
    HitWord1.Text = GameText("Bonus.HitWord1");
    HitWord2.Text = GameText("Bonus.HitWord2");
    BonusResultStats1.Reset();
    // The result counter's money step is taken per island from the round's own results.
    BonusResultStats1.ProgressingMoneyStep = FForm.Results.ResultStats1.ProgressingMoneyStepFor(Island);

    FForm.Round.ShowObjectiveInfo(Island, Level, goBonusStage);
    PlayMusic(9);
}

bool TBonusController::Playing() const {
    // All three must hold: the stage is active, it is in its playing phase, and the scene on
    // screen is the bonus stage.
    return FActive && BonusStageManager1.Scene == bsPlaying && FForm.GameScene.Value() == gsBonusStage;
}

void TBonusController::SetPaused(bool APaused) {
    FPaused = APaused;
    // The clock pauses when the stage does, and also stays paused while it is not running.
    // Unpausing before play starts therefore leaves it paused.
    BonusStageTimer1.SetPaused(APaused || !BonusStageTimer1.Running());
}

// ----- During the stage -------------------------------------------------------------

void TBonusController::AnimalHit(TPoint HitPos, TBonusKind Kind, int Amount, char Letter) {
    TRulesController& rules = FForm.Rules;
    const int money = BonusAnimals1.MoneyPerAnimal;
    // One of the two hit words is picked at random for each hit. Every hit pays ScorePerAnimal and
    // MoneyPerAnimal.
    BonusShine1.Start(HitPos.X + ShineAt.X, HitPos.Y + ShineAt.Y);
    (Random(2) == 0 ? HitWord1 : HitWord2).Start(HitPos.X + WordAt.X, HitPos.Y + WordAt.Y);
    rules.Score1.Add(ScorePerAnimal);
    rules.Money1.Add(money);
    // Non-bag hits show MoneyPerAnimal. A bag instead shows its own Amount at BagMoneyAt and sends
    // a money icon flying. Both amounts are paid, since Money1 got only MoneyPerAnimal above.
    if (Kind != boMoney) rules.MoneyEffect1.Show(money, HitPos.X + MoneyAt.X, HitPos.Y + MoneyAt.Y);
    switch (Kind) {
    case boMoney:
        rules.MoneyEffect1.Show(Amount, HitPos.X + BagMoneyAt.X, HitPos.Y + BagMoneyAt.Y);
        rules.FlowingMoneyIcon1.Start(HitPos.X, HitPos.Y, Amount);
        break;
    case boMagicKey:
        FlowingMagicKey1.StartFlightFrom(HitPos.X, HitPos.Y, 1);
        break;
    case boBroom:
        FlowingBroom1.StartFlightFrom(HitPos.X, HitPos.Y, 2);
        break;
    case boAerosol:
        FlowingAerosol1.StartFlightFrom(HitPos.X, HitPos.Y, 3);
        break;
    case boLetter:
        // The letter flies from the hit point to its own slot among the acquired letters.
        FlowingBonusLetters1.StartLetter(Letter, HitPos, TAcquiredBonusLetters::LetterTarget(Letter));
        break;
    default:
        break;
    }
}

void TBonusController::ToolArrived(int ToolCode) {
    // The profile's tool count rises only when the flight arrives, not at the hit.
    PlaySound("ToolAcquired");
    FForm.Profiles.ToolAcquired(ToolCode);
}

// The side panel leaves, the clock fades, the word pays, and the results
// window comes down over the field.
void TBonusController::StageOver() {
    TRulesController& rules = FForm.Rules;
    rules.SidePanel1.Hide();
    PlayMusic(11);
    BonusStageTimer1.FadeOut();
    // The word pays only when every letter has been acquired. Otherwise BONUSMoney stays 0, and
    // ResultWindowShown reads that.
    const bool word = AcquiredBonusLetters1.AllAcquired();
    if (word) rules.Money1.Add(BonusAnimals1.BONUSLettersMoney);
    BonusStageManager1.Scene = bsScoring;
    BonusResultStats1.AnimalsHit = BonusAnimals1.AnimalsHit();
    BonusResultStats1.Accuracy = BonusAnimals1.Accuracy();
    BonusResultStats1.AcquiredMoney = BonusAnimals1.MoneyTotal();
    BonusResultStats1.BONUSMoney = word ? BonusAnimals1.BONUSLettersMoney : 0;
    BonusResultStats1.Reset();
    FResultShowing = true;
    // The medal shine is set to silver here and is drawn only when the word was completed.
    FForm.Results.MedalShine1.MedalKind = mdSilver;
    FForm.GameScene.SetValue(gsStageResult);
}

void TBonusController::ResultWindowShown() {
    // The sound is chosen by whether BONUSMoney is above 0. If BONUSLettersMoney were 0, the low
    // sound would play even for a full word.
    const bool word = BonusResultStats1.BONUSMoney > 0;
    PlaySound(word ? "NotifyHigh" : "NotifyLow");
    BonusResultStats1.StartCounting();
    TResultsController& results = FForm.Results;
    results.VevuScoring1.Start(results.StageResultWindow1.X(), results.StageResultWindow1.Y());
}

void TBonusController::EndStage() {
    // Returns every flag and part to the state that StartStage expects.
    FActive = false;
    FResultShowing = false;
    FPaused = false;
    BonusStageManager1.Scene = bsInitialInfo;
    BonusAnimals1.ResetAnimals();
    BonusStageTimer1.Restart();
    FlowingBonusLetters1.Clear();
    for (TFlowingTool* tool : {&FlowingMagicKey1, &FlowingBroom1, &FlowingAerosol1}) tool->StopFlight();
    // Restores the money popups' scale, which EnterScene raised to 1.0 for play.
    FForm.Rules.MoneyEffect1.ScaleFactor = 0.7f;
    FForm.Media.ImageLoader1.FreeBonusStageImages();
}

bool TBonusController::BestLadybugCentre(int& X, int& Y) const {
    // No target is given while not playing or while paused.
    if (!Playing() || FPaused) return false;
    // The search covers x 140 to 800 and y 0 to 600, leaving the side panel's strip out.
    return BonusAnimals1.BestClickPoint(X, Y, TRect{SidePanelWidth, 0, 800, 600});
}

std::string TBonusController::RuleViolation() const {
    // An inactive stage breaks no rule.
    if (!FActive) return {};
    const TBonusAnimals& animals = BonusAnimals1;
    int plain = 0, carriers = 0;
    // Counts active non-carrier ladybugs per bonus kind, indexed by the kind's value.
    int toolCarriers[6] = {};
    for (int i = 0; i < TBonusAnimals::PoolSize; ++i) {
        const TBonusAnimals::TAnimal& a = animals.Animal(i);
        const std::string which = "bonus animal " + std::to_string(i);
        // asFalling is the last valid state, so any larger value is invalid. Free slots are not
        // checked further.
        if (a.State > TBonusAnimals::asFalling) return which + " has no valid state";
        if (a.State == TBonusAnimals::asFree) continue;
        if (a.Alpha < 0 || a.Alpha > 255) return which + " has alpha " + std::to_string(a.Alpha);
        // Special must be true exactly when the bonus is a letter.
        if (a.Special != (a.Bonus == boLetter)) return which + " carries a letter without being a carrier";
        if (a.Special && TBonusAnimals::LetterIndex(a.Letter) < 0)
            return which + " carries no letter of the word";
        if (a.State == TBonusAnimals::asFalling && a.Y > animals.DisappearVertPosY)
            return which + " fell past the bottom and is still there";
        // Only active ladybugs must lie in the field and count toward the limits. Falling ones
        // only must not pass DisappearVertPosY.
        if (a.State != TBonusAnimals::asActive) continue;
        if (a.X < TBonusAnimals::FieldLeft || a.X > TBonusAnimals::FieldRight ||
            a.Y < TBonusAnimals::FieldTop || a.Y > TBonusAnimals::FieldBottom)
            return which + " is outside the field";
        if (a.Special)
            ++carriers;
        else
            ++plain;
        ++toolCarriers[a.Bonus];
    }
    if (plain > animals.MaxActiveAnimals) return std::to_string(plain) + " ladybugs at once";
    if (carriers > animals.MaxActiveSpecialAnimals)
        return std::to_string(carriers) + " letter carriers at once";
    // Each tool may be carried by at most one ladybug at a time.
    for (TBonusKind tool : {boMagicKey, boBroom, boAerosol})
        if (toolCarriers[tool] > 1) return "two ladybugs carry the same tool";
    // Tools won are capped per kind by the stage's maxima.
    if (animals.ToolsWon(boMagicKey) > animals.MaxAcqMagicKeys ||
        animals.ToolsWon(boBroom) > animals.MaxAcqBrooms ||
        animals.ToolsWon(boAerosol) > animals.MaxAcqAerosols)
        return "more tools won than the stage gives";
    // Each letter must be in exactly one place: still to find, flying, or acquired. A letter in
    // flight counts 0 + 1 + 0 = 1. One both flying and acquired counts 2 and fails.
    for (int i = 0; i < TBonusAnimals::WordLength; ++i) {
        const char letter = TBonusAnimals::Word[i];
        const size_t toFind =
            std::count(animals.LettersToFind().begin(), animals.LettersToFind().end(), letter);
        const int places = int(toFind) + (FlowingBonusLetters1.Flying(letter) ? 1 : 0) +
                           (AcquiredBonusLetters1.Acquired(letter) ? 1 : 0);
        if (places != 1)
            return std::string("the letter ") + letter + " is in " + std::to_string(places) + " places";
    }
    if (animals.LettersToFind().size() > size_t(TBonusAnimals::WordLength)) return "too many letters to find";
    const int left = BonusStageTimer1.TimeLeft();
    // TimeLeft is checked against Time × 1000. With Time 60, anything below 0 or above 60000
    // fails, and a negative Time allows only 0.
    if (left < 0 || left > std::max(0, BonusStageTimer1.Time) * 1000)
        return "the bonus clock is out of its time";
    return {};
}

// ----- Scenes -------------------------------------------------------------------------

void TBonusController::TransitionStarting(TGameSceneValues OldScene, TGameSceneValues) {
    // The money panel leaves with the bonus stage scene.
    if (OldScene == gsBonusStage) FForm.Rules.MoneyPanelMover1.Hide();
}

// The objective window has gone: the minute of clicking begins. Coming back
// from the in-game menu changes nothing. Any scene away from the rounds ends
// the stage, played or left.
void TBonusController::EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    if (NewScene == gsBonusStage && FActive && OldScene == gsObjectiveInfo &&
        BonusStageManager1.Scene == bsInitialInfo) {
        // Play starts by showing the money panel, setting popups to full scale, releasing the
        // ladybugs and starting the restarted clock. The stage's pause flag is then reapplied, so
        // a pause made before entry still holds.
        BonusStageManager1.Scene = bsPlaying;
        TRulesController& rules = FForm.Rules;
        if (rules.MoneyPanelMover1.Phase() == pmHidden || rules.MoneyPanelMover1.Phase() == pmHiding)
            rules.MoneyPanelMover1.Show();
        rules.MoneyEffect1.ScaleFactor = 1.0f;
        BonusAnimals1.StartAnimals();
        BonusStageTimer1.Restart();
        BonusStageTimer1.Start();
        BonusStageTimer1.SetPaused(FPaused);
        return;
    }
    // Leaving for the map, level select or menu ends an active stage, whether it was played or
    // not.
    if (FActive && (NewScene == gsMap || NewScene == gsLevelSel || NewScene == gsMenu)) EndStage();
}

void TBonusController::PlaceFlowingTools() {
    // The tools' targets are recomputed every frame from the side panel's position, so they follow
    // the panel as it moves.
    const int x = FForm.Rules.SidePanelX(), y = FForm.Rules.SidePanelY();
    const struct {
        TFlowingTool* Tool;
        TPoint Spot;
    } tools[] = {
        {&FlowingMagicKey1, MagicKeyHangs}, {&FlowingBroom1, BroomHangs}, {&FlowingAerosol1, AerosolHangs}};
    for (const auto& t : tools) {
        t.Tool->TargetPosX = x + t.Spot.X;
        t.Tool->TargetPosY = y + t.Spot.Y;
    }
}

// The side panel and what it carries, as the round shows it.
void TBonusController::DrawRoundPanel() {
    TRulesController& rules = FForm.Rules;
    rules.SidePanel1.UpdateAndDraw();
    // A hidden panel draws none of its contents.
    if (rules.SidePanel1.IsHidden()) return;
    rules.IslandDigit1.Draw();
    rules.LevelDigit1.Draw();
    rules.ObjectiveLogo1.UpdateAndDraw();
    // The shuffle button is placed relative to the panel before it is drawn.
    FForm.Shuffle.PlaceButton(rules.SidePanelX() + ShuffleAt.X, rules.SidePanelY() + ShuffleAt.Y);
    FForm.Shuffle.DrawShuffleButton();
    rules.Score1.UpdateAndDraw();
    rules.MenuButton1.UpdateAndDraw();
}

void TBonusController::DrawBonusStageScene() {
    TRulesController& rules = FForm.Rules;
    TVortanImageList& images = *FForm.VortanImageList1;
    // The island is clamped to 1..5, so the background is GameBG1 to GameBG5.
    const int island = std::clamp(FIsland, 1, 5);
    FForm.Media.ImageLoader1.DrawBackground("GameBG" + std::to_string(island), 0, 0);
    // Paused, the ladybugs and the comment are hidden and stand still.
    if (!FPaused) {
        BonusAnimals1.UpdateAndDraw();
        BonusShine1.UpdateAndDraw();
        rules.GameComment1.UpdateAndDraw();
    }
    DrawRoundPanel();
    // The popups, hit words and letter flights also freeze and hide while paused.
    if (!FPaused) {
        rules.MoneyEffect1.UpdateAndDraw();
        HitWord1.UpdateAndDraw();
        HitWord2.UpdateAndDraw();
        FlowingBonusLetters1.UpdateAndDraw();
    }
    // The acquired letters, tool flights, clock and money are drawn even while paused.
    AcquiredBonusLetters1.UpdateAndDraw();
    PlaceFlowingTools();
    for (TFlowingTool* tool : {&FlowingMagicKey1, &FlowingBroom1, &FlowingAerosol1}) tool->UpdateAndDraw();
    BonusStageTimer1.UpdateAndDraw();
    // The money panel moves every frame. While it is not hidden, the money counter is placed on it
    // at MoneyOnPanel.
    rules.MoneyPanelMover1.Update();
    if (rules.MoneyPanelMover1.Phase() != pmHidden) {
        const int x = rules.MoneyPanelMover1.X(), y = rules.MoneyPanelMover1.Y();
        images.Draw("MoneyPanel", float(x), float(y), 0);
        rules.Money1.Left = x + MoneyOnPanel.X;
        rules.Money1.Top = y + MoneyOnPanel.Y;
        rules.Money1.UpdateAndDraw();
    }
    rules.FlowingMoneyIcon1.UpdateAndDraw();
    if (FPaused) {
        rules.PausedPulse1.Step();
        // The pulse value is clamped to 0..255 before it becomes the alpha.
        const int alpha = std::min(rules.PausedPulse1.RoundedValue(), 255);
        images.DrawRGBA("Paused", 387, 258, 0, 0, 0, 1, 1, 255, 255, 255, uint8_t(std::max(alpha, 0)), 0, 0);
    }
}

void TBonusController::FrameBonusStage() {
    DrawBonusStageScene();
}

// The round's results window with the stage's figures: the five letters
// where a round's medal stands (with a silver shine for the whole word), the
// title and the four rows.
void TBonusController::FrameStageResult() {
    // The stage scene keeps updating and drawing under the window.
    TResultsController& results = FForm.Results;
    DrawBonusStageScene();
    results.StageResultWindow1.UpdateAndDraw();
    if (!results.StageResultWindow1.IsHidden()) {
        const int x = results.StageResultWindow1.X(), y = results.StageResultWindow1.Y();
        TVortanImageList& images = *FForm.VortanImageList1;
        const bool word = AcquiredBonusLetters1.AllAcquired();
        if (word) results.MedalShine1.UpdateAndDraw();
        const int letters = TBonusAnimals::WordLength;
        // The row is centred on WordCentreX. With 5 letters 27 px apart, it starts 135 / 2 = 67 px
        // left of that centre.
        const int left = x + WordCentreX - (letters * WordLetterStep) / 2;
        for (int i = 0; i < letters; ++i) {
            // A found letter uses alpha 255 and pattern 5 + i. A missing one uses alpha 90 and
            // pattern i.
            const bool found = AcquiredBonusLetters1.Acquired(TBonusAnimals::Word[i]);
            images.DrawRGBA("BonusLetters", float(left + i * WordLetterStep), float(y + WordTop), 0, 0, 0, 1,
                            1, 255, 255, 255, found ? 255 : 90, found ? 5 + i : i, 0);
        }
        FForm.DrawCentredCaption(x + ResultTitleCentreX, y + ResultTitleY, GameText("Bonus.ResultTitle"));
        BonusResultStats1.Left = x + FiguresX;
        BonusResultStats1.Top = y + FiguresY;
        BonusResultStats1.UpdateAndDraw();
        results.ResultOKButton1.UpdateAndDraw();
    }
    results.VevuScoring1.UpdateAndDraw();
}

// ----- Input ----------------------------------------------------------------------------

void TBonusController::MouseDown(int X, int Y, TMouseButton Button) {
    // Clicks reach the ladybugs only while playing and not paused. The HUD gets every click.
    if (Playing() && !FPaused) BonusAnimals1.Click(X, Y, Button);
    FForm.Rules.HudMouseDown(X, Y, Button);
}

bool TBonusController::MouseMove(int X, int Y) {
    FForm.Rules.HudMouseMove(X, Y);
    // Returns whether the HUD wants the hand cursor after this move.
    return FForm.Rules.HudHandCursor();
}

void TBonusController::MouseUp(int X, int Y) {
    // Releases go only to the HUD, since ladybugs react only to presses.
    FForm.Rules.HudMouseUp(X, Y);
}
