#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Catalogue.h"
#include "engine/Game.h"

namespace kolvrane {

class Finances;
class UiAnimationManager;

enum class LawyerId : std::int32_t { One, Two, Three, Four };

// One lawyer. Its fields, widgets and stored key carry the stem ("lawyerOneMonthlyCost",
// "myLawyerOneMainBtn", "PlayerLawyerOneSaveInt"); the hire operation is spelled per row.
struct LawyerRow {
  LawyerId id;
  const char* stem;
  const char* name;
  const char* rank;
  std::int64_t monthlyCost;
  float notGuiltyChance;
  const char* rateText;
  const char* hireOperation;
  const char* portrait;  // the sprite of both portraits
};

inline constexpr std::array<LawyerRow, 4> kLawyers{{
    {LawyerId::One, "One", "Jake Thompson", "Entry-Level Attorney", 0, 0.2f, "Success Rate: 20%",
     "HirelawyerOneButton", "portrait-man"},
    {LawyerId::Two, "Two", "Evelyn Monroe", "Mid-Level Attorney", 1'000, 0.6f, "Success Rate: 60%",
     "HireLawyerTwoButton", "portrait-woman"},
    {LawyerId::Three, "Three", "Victor Rodriguez", "Senior Attorney", 5'000, 0.75f, "Success Rate: 75%",
     "HireLawyerThreeButton", "portrait-tuxedo"},
    {LawyerId::Four, "Four", "Miranda Chambers", "Top-Tier Attorney", 20'000, 0.9f, "Success Rate: 90%",
     "HireLawyerFourButton", "portrait-curlywoman"},
}};
static_assert(engine::RowsInOrder(kLawyers));
inline constexpr std::size_t kLawyerCount = kLawyers.size();

inline const LawyerRow& LawyerOf(LawyerId id) { return kLawyers[static_cast<std::size_t>(id)]; }
inline std::string StoredLawyerKey(const LawyerRow& l) { return std::string("PlayerLawyer") + l.stem + "SaveInt"; }
// "Monthly Cost: Free" for the free lawyer, else the fee in dollars.
std::string FeeTextOf(const LawyerRow& l);
// "Jake Thompson (Entry-Level Attorney)".
std::string PopUpNameOf(const LawyerRow& l);

// The player's legal representation: exactly one lawyer is hired at any time, the free one unless
// a better one is. The fee is taken at each month's end; who cannot pay it falls back to the free
// lawyer with nothing left and nothing owed.
class Lawyers : public engine::Component {
 public:
  static constexpr const char* kHiredText =
      "Legal representation secured! Your hired lawyer is geared up and ready to defend your case!\n\nRemember, "
      "this top - notch legal service comes with a monthly cost, so keep an eye on your finances!";
  static constexpr const char* kFiredText =
      "Lawyer dismissed! Your legal partnership has come to an end. However, fear not, as the entry-level lawyer is "
      "now on your side, ready to take on the challenges ahead. Choose your legal path wisely as you navigate the "
      "complexities of the legal system.";
  static constexpr const char* kNoFundsText =
      "Financial constraints have forced your legal representation to withdraw. Your lawyer bids farewell due to "
      "unpaid fees. Navigate the legal landscape carefully, considering your resources and making strategic "
      "decisions to stay afloat.";

  using Component::Component;
  void Wire() override;
  void Start() override;

  // The first hired lawyer's chance, One first; with none hired it stays.
  void SetLawyerSucessRates();
  void SetLawyersMonthlyCosts();
  void InitiateLawyersUIText();
  // Hire<N>Button: only a lawyer not already hired. Nothing is charged, whatever the cash: the fee
  // is taken at the month's end, where running short is the only failure.
  void HireLawyer(LawyerId id);
  // SetLawyer<N>PopUpUi: the pop-up for hiring N.
  void SetLawyerPopUpUi(LawyerId id);
  // SetMyLawyer<N>PopUpScreen: the pop-up of the hired lawyer N, with the fire button.
  void SetMyLawyerPopUpScreen(LawyerId id);
  void FireLawyerButton();
  virtual void DeductMonthlyCost();
  void DismissLawyerNoFunds();
  // Puts lawyer `id` on the player's side: list entries, flags, chance, name, fee and stored
  // choice, without any pop-up. The restore and a new game use it as the hire does.
  void Engage(LawyerId id);

  bool IsHired(LawyerId id) const { return isHired[static_cast<std::size_t>(id)]; }

  Finances* financesScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;

  float lawyerNotGuiltyChance = 0.2f;
  // lawyer<N>MonthlyCost.
  std::array<std::int64_t, kLawyerCount> monthlyCost{0, 1'000, 5'000, 20'000};
  std::int64_t lawyerCostToDuduct = 0;
  std::array<bool, kLawyerCount> isHired{true, false, false, false};  // isLawyer<N>Hired
  std::string myLawyersName = "Jake Thompson";
  std::string myLawyersRank = "Entry-Level Attorney";
  // saveLawyer<N> (StoredLawyerKey): 1 for the hired lawyer once anyone has been hired.
  std::array<std::int32_t, kLawyerCount> save{};

  // One lawyer's widgets, named from its stem.
  struct Widgets {
    engine::Text* name = nullptr;         // lawyer<N>Name
    engine::Text* successRate = nullptr;  // lawyer<N>SuccessRate
    engine::Text* monthlyCost = nullptr;  // lawyer<N>MonthlyCostDisplay
    engine::Text* myName = nullptr;       // myLawyer<N>Name
    engine::GameObject* mainBtn = nullptr;    // lawyer<N>MainBtn
    engine::GameObject* myMainBtn = nullptr;  // myLawyer<N>MainBtn
    engine::GameObject* hireButtonGO = nullptr;  // lawyer<N>HireButton
    engine::Button* hireButton = nullptr;
    engine::GameObject* icon = nullptr;    // lawyer<N>Icon
    engine::GameObject* myIcon = nullptr;  // myLawyer<N>Icon
  };
  std::array<Widgets, kLawyerCount> widgets{};
  engine::Text* lawyerNamePopUpScreen = nullptr;
  engine::Text* lawyerSuccessRatePopUpScreen = nullptr;
  engine::Text* lawyerMonthlyCostDisplayPopUpScreen = nullptr;
  engine::Text* lawyerInfoText = nullptr;
  engine::GameObject* lawyerFireButtonGO = nullptr;

 private:
  static std::size_t Index(LawyerId id) { return static_cast<std::size_t>(id); }
  void FillPopUpTexts(const LawyerRow& l);
  // Hires as the hire button does, with `info` in the information pop-up.
  void HireWithText(LawyerId id, const char* info);

  // The hired lawyer the pop-up shows with its fire button, while it shows one.
  std::optional<LawyerId> firePopUp_;
};

}  // namespace kolvrane
