#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Game.h"

namespace kolvrane {

inline constexpr std::size_t kLawyerCount = 4;

// The hired lawyer: a stub holding what the save keeps and restores. Hiring, firing and the
// monthly fee arrive with the lawyers' own feature; until then the free entry-level lawyer,
// lawyer One, is on the player's side.
class Lawyers : public engine::Component {
 public:
  using Component::Component;

  virtual void DeductMonthlyCost() {}

  struct Lawyer {
    const char* stem;  // lawyerOneMonthlyCost, "PlayerLawyerOneSaveInt"
    const char* name;
    const char* rank;
    std::int64_t monthlyCost;
    float notGuiltyChance;
  };
  static constexpr std::array<Lawyer, kLawyerCount> kLawyers{{
      {"One", "Jake Thompson", "Entry-Level Attorney", 0, 0.2f},
      {"Two", "Evelyn Monroe", "Mid-Level Attorney", 1'000, 0.6f},
      {"Three", "Victor Rodriguez", "Senior Attorney", 5'000, 0.75f},
      {"Four", "Miranda Chambers", "Top-Tier Attorney", 20'000, 0.9f},
  }};

  // The first hired lawyer's chance, One first; with none hired it stays.
  void SetLawyerSucessRates() {
    for (std::size_t n = 0; n < kLawyerCount; ++n)
      if (isHired[n]) {
        lawyerNotGuiltyChance = kLawyers[n].notGuiltyChance;
        return;
      }
  }
  // lawyer<Stem>MonthlyCost.
  void SetLawyersMonthlyCosts() {
    for (std::size_t n = 0; n < kLawyerCount; ++n) monthlyCost[n] = kLawyers[n].monthlyCost;
  }

  float lawyerNotGuiltyChance = 0.2f;
  std::array<std::int64_t, kLawyerCount> monthlyCost{0, 1'000, 5'000, 20'000};
  std::int64_t lawyerCostToDuduct = 0;
  std::array<bool, kLawyerCount> isHired{true, false, false, false};  // isLawyerOneHired ...
  std::string myLawyersName = "Jake Thompson";
  std::string myLawyersRank = "Entry-Level Attorney";
  // saveLawyer<Stem> (StoredLawyerKey): 1 for the hired lawyer once
  // anyone has been hired, all 0 before.
  std::array<std::int32_t, kLawyerCount> save{};
};

inline std::string StoredLawyerKey(const Lawyers::Lawyer& l) { return std::string("PlayerLawyer") + l.stem + "SaveInt"; }

}  // namespace kolvrane
