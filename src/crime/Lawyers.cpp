/*
 * Switches which of four lawyers represents the player and keeps buttons, texts, fee and
 * not-guilty chance in step with that choice. Wire looks up the widgets and ties each lawyer's
 * actions to shared methods by id, so it has to run before Start or any action. The pop-up methods
 * decide which button is live, the hire and fire actions check that button, and both end in
 * HireWithText, which calls Engage. Engage changes isHired, save and lawyerCostToDuduct together,
 * and DeductMonthlyCost later takes that fee from the cash.
 */
#include "crime/Lawyers.h"

#include <algorithm>

#include "core/Finances.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = "Lawyers";
}  // namespace

std::string FeeTextOf(const LawyerRow& l) {
  return l.monthlyCost == 0 ? "Monthly Cost: Free" : "Monthly Cost: $" + engine::FormatN0(l.monthlyCost);
}

std::string PopUpNameOf(const LawyerRow& l) { return std::string(l.name) + " (" + l.rank + ")"; }

void Lawyers::Wire() {
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  engine::Scene& scene = game.scene;
  for (const LawyerRow& l : kLawyers) {
    const std::string stem = l.stem;
    Widgets& w = widgets[Index(l.id)];
    w.name = &scene.RequireText("lawyer" + stem + "Name", kWho);
    w.successRate = &scene.RequireText("lawyer" + stem + "SuccessRate", kWho);
    w.monthlyCost = &scene.RequireText("lawyer" + stem + "MonthlyCostDisplay", kWho);
    w.myName = &scene.RequireText("myLawyer" + stem + "Name", kWho);
    w.mainBtn = &scene.RequireObject("lawyer" + stem + "MainBtn", kWho);
    w.myMainBtn = &scene.RequireObject("myLawyer" + stem + "MainBtn", kWho);
    w.hireButtonGO = &scene.RequireObject("lawyer" + stem + "HireButton", kWho);
    w.hireButton = &scene.RequireButton("lawyer" + stem + "HireButton", kWho);
    w.icon = &scene.RequireObject("lawyer" + stem + "Icon", kWho);
    w.myIcon = &scene.RequireObject("myLawyer" + stem + "Icon", kWho);
    const LawyerId id = l.id;
    // The stem alone can't give this name: One registers as "Lawyers.HirelawyerOneButton" with a
    // small l, Two as "Lawyers.HireLawyerTwoButton".
    game.actions.Register(std::string("Lawyers.") + l.hireOperation, [this, id] { HireLawyer(id); });
    game.actions.Register("Lawyers.SetLawyer" + stem + "PopUpUi", [this, id] { SetLawyerPopUpUi(id); });
    game.actions.Register("Lawyers.SetMyLawyer" + stem + "PopUpScreen", [this, id] { SetMyLawyerPopUpScreen(id); });
  }
  lawyerNamePopUpScreen = &scene.RequireText("lawyerNamePopUpScreen", kWho);
  lawyerSuccessRatePopUpScreen = &scene.RequireText("lawyerSuccessRatePopUpScreen", kWho);
  lawyerMonthlyCostDisplayPopUpScreen = &scene.RequireText("lawyerMonthlyCostDisplayPopUpScreen", kWho);
  lawyerInfoText = &scene.RequireText("lawyerInfoText", kWho);
  lawyerFireButtonGO = &scene.RequireObject("lawyerFireButton", kWho);
  game.actions.Register("Lawyers.FireLawyerButton", [this] { FireLawyerButton(); });
}

void Lawyers::Start() {
  SetLawyerSucessRates();
  SetLawyersMonthlyCosts();
  InitiateLawyersUIText();
  // Nobody hired yet: the free lawyer stands in, leaving the fee and the stored choice as they are.
  if (std::all_of(save.begin(), save.end(), [](std::int32_t s) { return s == 0; })) {
    // Engage sets save[0] to 1 and overwrites the fee. Putting both copies back keeps save at all
    // zeros, which still reads as nobody hired, while the flags, chance, name and list buttons do
    // switch to One.
    const auto stored = save;
    const std::int64_t fee = lawyerCostToDuduct;
    Engage(LawyerId::One);
    save = stored;
    lawyerCostToDuduct = fee;
  }
}

void Lawyers::SetLawyerSucessRates() {
  for (const LawyerRow& l : kLawyers)
    if (isHired[Index(l.id)]) {
      lawyerNotGuiltyChance = l.notGuiltyChance;
      return;
    }
}

void Lawyers::SetLawyersMonthlyCosts() {
  for (const LawyerRow& l : kLawyers) monthlyCost[Index(l.id)] = l.monthlyCost;
}

void Lawyers::InitiateLawyersUIText() {
  for (const LawyerRow& l : kLawyers) {
    Widgets& w = widgets[Index(l.id)];
    w.name->SetText(l.name);
    w.successRate->SetText(l.rateText);
    w.monthlyCost->SetText(FeeTextOf(l));
    w.myName->SetText(l.name);
  }
}

// Rewrites every lawyer's entry, not just the old and the new one, so exactly one flag ends up set
// whatever stood there before. For Three, n is 2: save becomes {0, 0, 1, 0}, the chance 0.75 and
// the fee 5,000.
void Lawyers::Engage(LawyerId id) {
  const std::size_t n = Index(id);
  for (const LawyerRow& l : kLawyers) {
    const std::size_t k = Index(l.id);
    widgets[k].mainBtn->SetActive(k != n);
    widgets[k].myMainBtn->SetActive(k == n);
    isHired[k] = k == n;
    save[k] = k == n ? 1 : 0;
  }
  const LawyerRow& l = kLawyers[n];
  lawyerNotGuiltyChance = l.notGuiltyChance;
  myLawyersName = l.name;
  myLawyersRank = l.rank;
  lawyerCostToDuduct = monthlyCost[n];
}

void Lawyers::HireWithText(LawyerId id, const char* info) {
  Engage(id);
  lawyerInfoText->SetText(info);
  // When One is fired, One also takes over and IsHired stays true, so it is the dropped id that
  // stops a second tap while the pop-up slides away.
  firePopUp_.reset();
  uiAnimationManagerScript->Close(ScreenId::LawyersPopUpScreen);
  uiAnimationManagerScript->Open(ScreenId::LawyerInfoPopUpScreen);
}

// Needs this lawyer's own hire button on show. SetLawyerPopUpUi leaves one such button active, so
// a call for Two is ignored while the pop-up offers Three.
void Lawyers::HireLawyer(LawyerId id) {
  const Widgets& w = widgets[Index(id)];
  // A second tap while the pop-up slides away finds the lawyer already hired.
  if (IsHired(id) || !w.hireButtonGO->activeInHierarchy()) return;
  HireWithText(id, kHiredText);
}

void Lawyers::FillPopUpTexts(const LawyerRow& l) {
  lawyerNamePopUpScreen->SetText(PopUpNameOf(l));
  lawyerSuccessRatePopUpScreen->SetText(l.rateText);
  lawyerMonthlyCostDisplayPopUpScreen->SetText(FeeTextOf(l));
}

void Lawyers::SetLawyerPopUpUi(LawyerId id) {
  const LawyerRow& l = LawyerOf(id);
  FillPopUpTexts(l);
  // The same pop-up serves hiring and firing, so each opening also switches off the other use's
  // icons and buttons, which would otherwise linger beside the new lawyer.
  for (const LawyerRow& other : kLawyers) {
    Widgets& w = widgets[Index(other.id)];
    w.hireButtonGO->SetActive(other.id == id);
    w.icon->SetActive(other.id == id);
    w.myIcon->SetActive(false);
  }
  lawyerFireButtonGO->SetActive(false);
  firePopUp_.reset();
}

void Lawyers::SetMyLawyerPopUpScreen(LawyerId id) {
  FillPopUpTexts(LawyerOf(id));
  for (const LawyerRow& other : kLawyers) {
    Widgets& w = widgets[Index(other.id)];
    w.myIcon->SetActive(other.id == id);
    w.icon->SetActive(false);
    w.hireButtonGO->SetActive(false);
  }
  lawyerFireButtonGO->SetActive(true);
  // The fire action carries no id, so FireLawyerButton learns from this whom the pop-up shows.
  firePopUp_ = id;
}

void Lawyers::FireLawyerButton() {
  // Only the lawyer the pop-up shows, and only while still hired: a second tap fires nobody.
  if (!firePopUp_ || !IsHired(*firePopUp_) || !lawyerFireButtonGO->activeInHierarchy()) return;
  HireWithText(LawyerId::One, kFiredText);
}

void Lawyers::DeductMonthlyCost() {
  financesScript->cash -= lawyerCostToDuduct;
  DismissLawyerNoFunds();
}

void Lawyers::DismissLawyerNoFunds() {
  if (financesScript->cash >= lawyerCostToDuduct) return;
  // Engage replaces lawyerCostToDuduct with One's fee, 0, so next month's deduction takes nothing.
  HireWithText(LawyerId::One, kNoFundsText);
  // A shortfall isn't carried over as debt: 3,000 less a fee of 5,000 gives -2,000, and the player
  // goes on with 0.
  financesScript->cash = 0;
  uiAnimationManagerScript->Open(ScreenId::LawyerInfoPopUpScreen);
}

}  // namespace kolvrane
