#include "frame/controllers/ResultsController.h"

#include <string>

#include "engine/AudioRoutines.h"
#include "frame/FormMain.h"
#include "round/RoundScoring.h"
#include "widgets/WidgetLayout.h"

namespace {
// The medal's centre from its top-left (one 70 x 70 pattern of "ResultMedals"),
// where its shine turns.
constexpr int MedalHalf = 35;
} // namespace

void TResultsController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    TGlobalGameText* text = &FForm.Media.GlobalGameText1;
    StageResultWindow1.VrtImgList = images;
    ApplyWindowLayout(StageResultWindow1, wlStageResult);
    StageResultWindow1.HideAtOnce();
    StageResultWindow1.OnPosUpdate = [this](int X, int Y) { PlaceWindowContents(X, Y); };
    StageResultWindow1.OnShowingComplete = [this] { WindowShown(); };
    StageResultWindow1.OnHidingComplete = [this] { WindowHidden(); };
    ResultMedal1.VrtImgList = images;
    ResultMedal1.GlobGameText = text;
    ResultStats1.VrtImgList = images;
    ResultStats1.GlobGameText = text;
    MedalShine1.VrtImgList = images;
    VevuScoring1.VrtImgList = images;
    ResultOKButton1.VrtImgList = images;
    ResultOKButton1.ImageName = "WindowOKButton";
    ResultOKButton1.SetPosition(-999, -999);
    // The player has seen the results: the window goes up, the round is left.
    ResultOKButton1.OnClick = [this] {
        if (StageResultWindow1.Phase() != mwShown && StageResultWindow1.Phase() != mwShowing) return;
        StageResultWindow1.Hide();
        FForm.Rules.HideHud();
    };
}

void TResultsController::ResolveSizes() {
    ResultOKButton1.ResolveSize();
}

void TResultsController::StartRound(const TLevelRecord& Record, int Island) {
    ResultMedal1.SetRoundTime(Record.RoundTime);
    ResultMedal1.Reset();
    ResultStats1.ProgressingMoneyStep = ResultStats1.ProgressingMoneyStepFor(Island);
    FLevelKind = TLevelKind(Record.LevelKind);
    FLastResult = TRoundResult{};
    FLastResult.Island = Island;
}

void TResultsController::RoundWon() {
    TRulesController& rules = FForm.Rules;
    const int island = FForm.Round.RoundIsland(), level = FForm.Round.RoundLevel();
    const int time = rules.TubeTimer1.RecordedPlayingTime();
    const TMedalKind medal = ResultMedal1.Judge(time);
    MedalShine1.MedalKind = medal;
    const int best = OnBestTimeQuestion ? std::max(0, OnBestTimeQuestion(island, level)) : 0;
    ResultStats1.PlayingTime = time;
    ResultStats1.BestTime = best;
    ResultStats1.LevelScore = rules.LevelScore();
    ResultStats1.MoneyBonus =
        SaturatingAdd(ResultStats1.MoneyBonusFor(island, medal, FLevelKind, rules.CurrentObjective),
                      rules.Combos1.TotalMoneyBonus);
    // The bonus is paid at once and the money rounded to tens; the shown
    // money rolls there.
    rules.Money1.Add(ResultStats1.MoneyBonus);
    rules.Money1.RoundToTens();

    FLastResult.Island = island;
    FLastResult.Level = level;
    FLastResult.PlayingTime = time;
    FLastResult.Medal = medal;
    FLastResult.LevelScore = ResultStats1.LevelScore;
    FLastResult.MoneyBonus = ResultStats1.MoneyBonus;
    FLastResult.NewBestTime = TResultStats::IsNewBestTime(time, best);
    if (OnRoundResult) OnRoundResult(FLastResult);
}

void TResultsController::PlaceWindowContents(int X, int Y) {
    ResultMedal1.Left = X + TResultMedal::InWindowX;
    ResultMedal1.Top = Y + TResultMedal::InWindowY;
    MedalShine1.CenterX = ResultMedal1.Left + MedalHalf;
    MedalShine1.CenterY = ResultMedal1.Top + MedalHalf;
    ResultStats1.Left = X;
    ResultStats1.Top = Y;
    ResultOKButton1.SetPosition(X + OKButtonX, Y + OKButtonY);
}

// The results window slides down over the cleared round; the money bonus
// starts from 0.
void TResultsController::EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    if (NewScene != gsStageResult || OldScene == gsNewTrophy) return;
    ResultStats1.Reset();
    MedalShine1.Reset();
    VevuScoring1.Stop();
    StageResultWindow1.Show();
}

// In place: the medal's sound, the money counts up and the little fairy flies
// (not after the first island's boss, whose round ends its own way).
void TResultsController::WindowShown() {
    if (FForm.Bonus.ResultShowing()) {
        FForm.Bonus.ResultWindowShown();
        return;
    }
    PlaySound(std::string(TResultMedal::NotifySound(ResultMedal1.MedalKind())));
    ResultStats1.StartCounting();
    const bool firstBoss = FForm.Rules.CurrentObjective == goBeatMonster && FForm.Round.RoundIsland() == 1;
    if (!firstBoss) VevuScoring1.Start(StageResultWindow1.X(), StageResultWindow1.Y());
}

// The window has gone up: the garden item the level made available is
// announced first, if it is new; then the round is left.
void TResultsController::WindowHidden() {
    ResultOKButton1.SetPosition(-999, -999);
    if (!FForm.Bonus.ResultShowing() && FForm.Garden.AnnouncePlant(FLastResult.Island, FLastResult.Level))
        return;
    LeaveRound();
}

// After the results and any announcement: a bonus stage that follows the
// level comes first; then the level selection (or the map, after an
// island's last level).
void TResultsController::LeaveRound() {
    if (!FForm.Bonus.ResultShowing() && FForm.Bonus.StartIfDue()) return;
    FForm.Map.RoundLeft(true);
}

void TResultsController::FrameStageResult() {
    if (FForm.Bonus.ResultShowing()) {
        FForm.Bonus.FrameStageResult();
        return;
    }
    FForm.Round.DrawRoundScene();
    StageResultWindow1.UpdateAndDraw();
    if (!StageResultWindow1.IsHidden()) {
        MedalShine1.UpdateAndDraw();
        ResultMedal1.Draw();
        ResultStats1.UpdateAndDraw();
        ResultOKButton1.UpdateAndDraw();
    }
    VevuScoring1.UpdateAndDraw();
    FForm.Garden.DrawPlantAnnouncer();
}

void TResultsController::MouseDown(int X, int Y, TMouseButton Button) {
    ResultOKButton1.MouseDown(X, Y, Button);
    // A press sends the garden's announcement on its way.
    FForm.Garden.PlantAnnouncer1.EndShowTime();
}

bool TResultsController::MouseMove(int X, int Y) {
    ResultOKButton1.MouseMove(X, Y);
    return ResultOKButton1.HandCursor();
}

void TResultsController::MouseUp(int X, int Y) {
    ResultOKButton1.MouseUp(X, Y);
}
