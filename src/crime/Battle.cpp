/*
 * Plays the fight screen's turn-based battle. A tap runs Fight, which flips whosTurn, draws the
 * chances and the prize, then lets one side strike; a hit lowers health but does not itself end
 * the fight. Update checks both health values and moves the fight to its won or lost state. Button
 * visibility is shared state that gates the actions: ShowOnly hides what no longer applies, and an
 * action returns early when its button is hidden. Run, AircraftRun and Surrender are the other
 * ways out, and ResetFight readies the enemy and the controls for the next encounter.
 */
#include "crime/Battle.h"

#include <algorithm>
#include <string>

#include "core/DrugMarket.h"
#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "core/Siblings.h"
#include "crime/Enemy.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "stores/Aircraft.h"
#include "stores/GunStore.h"
#include "stores/MotorCars.h"
#include "stores/Weapons.h"
#include "ui/SoundManager.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "Battle";
constexpr int kFreshEnemyHealth = 100;
constexpr engine::IntRange kEarnings{100, 999};
constexpr engine::IntRange kWinRespect{1, 5};
constexpr engine::IntRange kSurrenderRespect{5, 11};
constexpr int kCopsWinWanted = 25;
constexpr double kPulseSeconds = 0.5;
constexpr float kPulseGrowth = 1.2f;

constexpr const char* kNoAmmo = "No Ammo";
constexpr const char* kGunMiss = "<color=#007859>You shoot at the target but MISS.</color>";
// The hit texts end in a space because the damage number is appended straight after them.
constexpr const char* kGunHit = "<color=#007859>You shoot and hit the target. Damage:</color> ";
constexpr const char* kKnifeHit =
    "<color=#007859>You hit the target in the face resulting in some damage. DAMAGE:</color> ";
constexpr const char* kEscaped = "<color=#007859>You have escaped!</color>";
constexpr const char* kEscapedBrightly = "<color=#3FDE34>You have escaped!</color>";
constexpr const char* kFailedEscape = "<color=red>You failed to escape!</color>";

// A melee weapon's own texts; every gun shares the gun texts.
struct MeleeTexts {
  WeaponId id;
  const char* miss;
  const char* hit;
};
// PlayerAttack looks a row up by id and dereferences the result unchecked, so each melee weapon in
// the game needs a row here.
constexpr std::array<MeleeTexts, 5> kMeleeTexts{{
    {WeaponId::KnuckleDuster, "<color=#007859>You throw a punch but MISS.</color>",
     "<color=#007859>You punch the target in the face resulting in some damage. DAMAGE:</color> "},
    {WeaponId::BaseballBat, "<color=#007859>You swing your baseball bat but MISS.</color>",
     "<color=#007859>You smack the target in the face with your baseball bat resulting in some damage. "
     "DAMAGE:</color> "},
    {WeaponId::Knife, "<color=#007859>You swing your knife but MISS.</color>", kKnifeHit},
    {WeaponId::Axe, "<color=#007859>You swing your axe but MISS.</color>", kKnifeHit},
    {WeaponId::Sword, "<color=#007859>You swing your sword but MISS.</color>", kKnifeHit},
}};

// The shot's sound per gun class, in WeaponClass order; melee punches.
void PlayClassSound(SoundManager& s, WeaponClass c) {
  switch (c) {
    case WeaponClass::Melee: s.PlayPunchSound(); break;
    case WeaponClass::Handgun: s.PlayHandgunSound(); break;
    case WeaponClass::Shotgun: s.PlayShotgunSound(); break;
    case WeaponClass::AssaultRifle: s.PlayAk47Sound(); break;
    case WeaponClass::Submachinegun: s.PlaySubmachinegunSound(); break;
    case WeaponClass::SniperRifle: s.PlaySniperRifleSound(); break;
  }
}

// The order the empty pools are reported in.
constexpr std::array<WeaponClass, 5> kAmmoCheckOrder{WeaponClass::Handgun, WeaponClass::Shotgun,
                                                     WeaponClass::Submachinegun, WeaponClass::AssaultRifle,
                                                     WeaponClass::SniperRifle};

// A dealer's vehicle list on the fight screen: every vehicle owned, or put in use by a stored game,
// with the one in use marked. On foot is always there, and is what the escape uses while nothing
// else is in use.
template <class Type, class Dealer, class Items, class Entries>
void ListOwned(const Dealer& dealer, const Items& items, Entries& entries) {
  // Entries are shifted by one against items, because entry 0 is on foot; the entries array must
  // hold one more than items, and items must follow the order of Type. With items 0 and 2 owned
  // and 2 in use, entries 1 and 3 show, 3 is marked and on foot is not.
  bool anyInUse = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool inUse = dealer.InUse(static_cast<Type>(i));
    anyInUse = anyInUse || inUse;
    entries[i + 1].entry->SetActive(items[i].has || inUse);
    entries[i + 1].inUse->SetActive(inUse);
  }
  entries[0].entry->SetActive(true);
  entries[0].inUse->SetActive(!anyInUse);
}

}  // namespace

void Battle::Wire() {
  FindSibling(game, playerScript, "Player", kWho);
  FindSibling(game, enemyScript, "Enemy", kWho);
  FindSibling(game, enemysScript, "Enemys", kWho);
  FindSibling(game, weaponsScript, "Weapons", kWho);
  FindSibling(game, gunStoreScript, "GunStore", kWho);
  FindSibling(game, drugMarketScript, "DrugMarket", kWho);
  FindSibling(game, inventoryScript, "Inventory", kWho);
  FindSibling(game, soundManagerScript, "SoundManager", kWho);
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, motorCarsScript, "MotorCars", kWho);
  FindSibling(game, aircraftScript, "Aircraft", kWho);
  FindSibling(game, eventManagerScript, "EventManager", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  engine::Scene& scene = game.scene;
  battleDisplay = &scene.RequireText("battleDisplay", kWho);
  fightButton = &scene.RequireObject("fightButton", kWho);
  runButton = &scene.RequireObject("runButton", kWho);
  aircraftRunButton = &scene.RequireObject("aircraftRunButton", kWho);
  // The same scene name is looked up twice, as an object to show or hide and as a button to enable
  // or disable. A failed escape uses the second, so the button stays visible but dead.
  runButtonInteractable = &scene.RequireButton("runButton", kWho);
  aircraftRunButtonInteractable = &scene.RequireButton("aircraftRunButton", kWho);
  surrenderButton = &scene.RequireObject("surrenderButton", kWho);
  okButton = &scene.RequireObject("fightOkButton", kWho);
  courtButton = &scene.RequireObject("courtButton", kWho);
  winButton = &scene.RequireObject("winButton", kWho);
  gameOverButton = &scene.RequireObject("gameOverButton", kWho);
  selectedCarList = &scene.RequireObject("selectedCarList", kWho);
  selectedAircraftList = &scene.RequireObject("selectedAircraftList", kWho);
  const auto entry = [&](const EscapeEntryNames& n) {
    return EscapeEntry{&scene.RequireObject(n.entry, kWho), &scene.RequireObject(n.inUse, kWho)};
  };
  carEntries[0] = entry(CarEscapeEntryOf(kCarOnFoot.stem));
  for (std::size_t i = 0; i < kCars.size(); ++i) carEntries[i + 1] = entry(CarEscapeEntryOf(kCars[i].stem));
  aircraftEntries[0] = entry(AircraftEscapeEntryOf(kAircraftOnFoot.stem));
  for (std::size_t i = 0; i < kAircraftCount; ++i)
    aircraftEntries[i + 1] = entry(AircraftEscapeEntryOf(kAircraftTypes[i].stem));

  engine::Actions& a = game.actions;
  a.Register("Battle.Fight", [this] { Fight(); });
  a.Register("Battle.FightReward", [this] { FightReward(); });
  // ResetFight is virtual, so this action and the ones below run a subclass's override when there
  // is one.
  a.Register("Battle.ResetFight", [this] { ResetFight(); });
  a.Register("Battle.Run", [this] { Run(); });
  a.Register("Battle.AircraftRun", [this] { AircraftRun(); });
  a.Register("Battle.Surrender", [this] { Surrender(); });
  // The ways on from a finished fight; each runs only while its own button shows.
  a.Register("Battle.WinButton", [this] {
    if (!winButton->activeSelf()) return;
    // The reward has to come before the reset: ResetFight clears isFightWon and hides the win
    // button, and either one makes FightReward return without paying.
    FightReward();
    ResetFight();
    uiAnimationManagerScript->Close(ScreenId::FightScreen);
  });
  a.Register("Battle.OkButton", [this] {
    if (!okButton->activeSelf()) return;
    ResetFight();
    uiAnimationManagerScript->Close(ScreenId::FightScreen);
  });
  a.Register("Battle.CourtButton", [this] {
    if (!courtButton->activeSelf()) return;
    ResetFight();
    uiAnimationManagerScript->Close(ScreenId::FightScreen);
    uiAnimationManagerScript->Open(ScreenId::CourtScreen);
  });
  // Unlike the other ways on, this leaves the fight unreset. ResetFight would not revive the
  // player anyway, as it restores only the enemy's health.
  a.Register("Battle.GameOverButton", [this] {
    if (!gameOverButton->activeSelf()) return;
    uiAnimationManagerScript->Close(ScreenId::FightScreen);
    uiAnimationManagerScript->Open(ScreenId::GameOverScreen);
  });
}

void Battle::Start() {
  hasAttacked = false;
  // Fight flips the turn before it acts, so starting at 1 gives the player the first action.
  whosTurn = 1;
}

void Battle::WhosTurn() {
  if (whosTurn == 0)
    whosTurn = 1;
  else if (whosTurn == 1)
    whosTurn = 0;
  // Runs on the enemy's taps too, but there EnemyAttack replaces the text at once. On the player's
  // tap an empty gun skips the shot, so this message is the one that stays.
  for (WeaponClass c : kAmmoCheckOrder) {
    if (weaponsScript->Using(c) && gunStoreScript->AmmoOf(*WeaponClassOf(c).ammo).held <= 0) {
      battleDisplay->SetText(kNoAmmo);
      soundManagerScript->PlayNoAmmoSound();
    }
  }
}

void Battle::Fight() {
  // Nothing to play once the fight has ended.
  if (!fightButton->activeSelf()) return;
  WhosTurn();
  hitChance = game.random->Value();
  enemyHitChance = game.random->Value();
  weaponsScript->SetWeaponDamage();
  // Drawn afresh on each tap, so the prize is the draw of the tap that ended the fight. The fight
  // button is hidden after a win, which keeps the amount WonFight shows equal to the one
  // FightReward pays.
  fightEarnings = engine::Draw(*game.random, kEarnings);
  // whosTurn does not change between these two tests, so one tap plays one side only.
  if (whosTurn == 0) PlayerAttack();
  if (whosTurn == 1) EnemyAttack();
  hasAttacked = true;
}

void Battle::PlayerAttack() {
  const std::optional<WeaponId> inUse = weaponsScript->InUse();
  // With no weapon in use the tap still spends the player's turn, and the next one is the enemy's.
  if (!inUse) return;
  // Indexing by the id's value relies on kWeapons being in WeaponId order.
  const WeaponRow& row = kWeapons[static_cast<std::size_t>(*inUse)];
  Weapons::Selection& w = weaponsScript->Of(*inUse);
  // Settled before strike copies the weapon's accuracy into playersAccuracy, so that copy cannot
  // change the current shot. The comparison is strict: at an accuracy of 0.7 a draw of 0.69 hits
  // and 0.7 misses.
  const bool hit = hitChance < playersAccuracy;
  const auto strike = [&](const char* text) {
    playersAttackDamage = w.attackDamage;
    playersAccuracy = w.accuracy;
    battleDisplay->SetText(text + std::to_string(playersAttackDamage));
    // Health may drop below zero here; Update brings it back to 0 when it declares the win.
    enemyScript->enemyHealth -= static_cast<float>(playersAttackDamage);
    (void)StartRoutine(AnimateHeart(enemyScript->heartIcon));
  };
  if (row.weaponClass == WeaponClass::Melee) {
    const MeleeTexts& t = *std::find_if(kMeleeTexts.begin(), kMeleeTexts.end(),
                                        [&](const MeleeTexts& m) { return m.id == *inUse; });
    if (hit)
      strike(t.hit);
    else
      battleDisplay->SetText(t.miss);
    soundManagerScript->PlayPunchSound();
    return;
  }
  // Melee has returned above, so the class is a gun's and has an ammo kind to dereference.
  GunStore::Ammo& pool = gunStoreScript->AmmoOf(*WeaponClassOf(row.weaponClass).ammo);
  if (weaponsScript->Using(row.weaponClass) && pool.held >= 1) {
    if (hit)
      strike(kGunHit);
    else
      battleDisplay->SetText(kGunMiss);
    // A miss costs a round as well as a hit.
    --pool.held;
    PlayClassSound(*soundManagerScript, row.weaponClass);
  }
  // Only the handgun reports the last round at once; the other guns wait for the next tap.
  if (weaponsScript->Using(WeaponClass::Handgun) && gunStoreScript->AmmoOf(AmmoKind::Handgun).held < 1) {
    battleDisplay->SetText(kNoAmmo);
    soundManagerScript->PlayNoAmmoSound();
  }
}

void Battle::EnemyAttack() {
  // enemyAccuracy and enemysAttackDamage are used as they stand and both begin at 0, so they must
  // be filled in before the enemy's first turn.
  if (enemyHitChance < enemyAccuracy) {
    battleDisplay->SetText("<color=red>Enemy attacks and hits the target. Damage:</color> " +
                           std::to_string(enemysAttackDamage));
    playerScript->playerHealth -= static_cast<float>(enemysAttackDamage);
    (void)StartRoutine(AnimateHeart(playerScript->heartIcon));
  } else {
    battleDisplay->SetText("<color=red>Enemy attacks but misses!</color>");
  }
  soundManagerScript->PlayHandgunSound();
}

void Battle::Update() {
  // Holds on each frame until ResetFight restores the enemy's health, so whatever WonFight does
  // must bear repeating.
  if (enemyScript->enemyHealth <= 0) {
    enemyScript->enemyHealth = 0;
    WonFight();
  }
  // Checked second on purpose of order: if both sides are at 0, LostFight's ShowOnly hides the win
  // button again and the fight counts as lost on screen, with no prize to collect.
  if (playerScript->playerHealth <= 0) {
    playerScript->playerHealth = 0;
    LostFight();
  }
}

void Battle::WonFight() {
  battleDisplay->SetText("You have won! you gain $" + engine::FormatN0(fightEarnings));
  ShowOnly({winButton});
  hasAttacked = false;
  // Text and buttons may be set again each frame, but the kill must be counted once per fight;
  // isFightWon stays set until ResetFight.
  if (isFightWon) return;
  isFightWon = true;
  achievementsAndLeaderboardsScript->KillTracker();
}

void Battle::LostFight() {
  // Protects direct calls, since the method is public; from Update the health is already 0.
  if (playerScript->playerHealth > 0) return;
  battleDisplay->SetText("You have died! Game Over!");
  playerScript->playerHealth = 0;
  ShowOnly({gameOverButton});
}

void Battle::FightReward() {
  // Pays only a won fight still showing its win, once: a lost fight hides the win button.
  if (!isFightWon || !winButton->activeSelf()) return;
  winButton->SetActive(false);
  financesScript->cash += fightEarnings;
  // The level is raised before WantedLevel is called below, so that call works with the new
  // figure: 10 becomes 35.
  if (isCops) enemyScript->wantedLevel += kCopsWinWanted;
  fightRespect = engine::Draw(*game.random, kWinRespect);
  playerScript->currentRespect += fightRespect;
  if (isCops) enemyScript->WantedLevel();
  // Cleared with the reward, so the next police encounter has to set it again.
  isCops = false;
}

// The player's health is left alone, so wounds carry over into the next fight.
void Battle::ResetFight() {
  whosTurn = 1;
  battleDisplay->SetText("Fight...");
  enemyScript->enemyHealth = kFreshEnemyHealth;
  fightButton->SetActive(true);
  runButton->SetActive(false);
  // Undoes the lock a failed escape puts on its button, giving each fight one try per button.
  runButtonInteractable->SetInteractable(true);
  aircraftRunButtonInteractable->SetInteractable(true);
  surrenderButton->SetActive(true);
  for (engine::GameObject* b : {okButton, winButton, courtButton, gameOverButton}) b->SetActive(false);
  hasAttacked = false;
  isFightWon = false;
  eventManagerScript->ResetCoolDown();
}

engine::Routine Battle::AnimateHeart(engine::Image* heart) {
  // One flag covers both hearts, so a pulse asked for while another runs is dropped. Without it a
  // second pulse could take the enlarged scale as normal and leave the heart too big.
  if (isAnimatingHeart || !heart) co_return;
  isAnimatingHeart = true;
  engine::RectTransform& transform = heart->gameObject().rect;
  const engine::Vec2 normal = transform.scale();
  const engine::Vec2 expanded{normal.x * kPulseGrowth, normal.y * kPulseGrowth};
  transform.SetScale(expanded);
  double elapsed = 0;
  while (elapsed < kPulseSeconds) {
    co_await engine::NextFrame{};
    elapsed += game.deltaTime;
    // Moves linearly from expanded back to normal. From a scale of 1 the heart jumps to 1.2, and
    // after 0.25 of the 0.5 seconds t is 0.5 and the scale 1.1. The clamp stops a long frame from
    // overshooting.
    const float t = static_cast<float>(std::clamp(elapsed / kPulseSeconds, 0.0, 1.0));
    transform.SetScale({expanded.x + (normal.x - expanded.x) * t, expanded.y + (normal.y - expanded.y) * t});
  }
  // Sets the stored scale itself, so rounding cannot build up over many pulses.
  transform.SetScale(normal);
  isAnimatingHeart = false;
}

void Battle::Against(Enemys::Kind kind) { enemysScript->Show(kind); }

void Battle::SelectEscape(bool byCar) {
  selectedCarList->SetActive(byCar);
  selectedAircraftList->SetActive(!byCar);
  // The two flags are kept opposite, so once an escape is chosen only one of Run and AircraftRun
  // can succeed.
  isCarSelected = byCar;
  isAircraftSelected = !byCar;
  ShowVehicles();
}

// Reads ownership at the moment of the call; a vehicle bought or switched later appears only when
// the escape is selected again.
void Battle::ShowVehicles() {
  ListOwned<CarType>(*motorCarsScript, motorCarsScript->vehicles, carEntries);
  ListOwned<AircraftType>(*aircraftScript, aircraftScript->aircraft, aircraftEntries);
}

void Battle::Run() {
  if (!runButton->activeSelf() || !runButtonInteractable->interactable()) return;
  escapeChance = game.random->Value();
  // Redraws the turn as well, so after a failed escape the next tap flips from this value: a drawn
  // 0 hands it to the enemy, a drawn 1 to the player. AircraftRun leaves the turn alone.
  whosTurn = game.random->Range(0, 2);
  if (!isCarSelected) return;
  // A carSpeed of 0.6 escapes on a draw of 0.45 and fails on 0.7; a tie fails.
  if (motorCarsScript->carSpeed > escapeChance) {
    battleDisplay->SetText(whosTurn == 0 ? kEscapedBrightly : kEscaped);
    ShowOnly({okButton});
    achievementsAndLeaderboardsScript->RunForrest();
  } else {
    battleDisplay->SetText(kFailedEscape);
    runButtonInteractable->SetInteractable(false);
  }
}

void Battle::AircraftRun() {
  if (!aircraftRunButton->activeSelf() || !aircraftRunButtonInteractable->interactable()) return;
  aircraftEscapeChance = game.random->Value();
  if (!isAircraftSelected) return;
  if (aircraftScript->aircraftAvoidance > aircraftEscapeChance) {
    battleDisplay->SetText(kEscaped);
    ShowOnly({okButton});
    achievementsAndLeaderboardsScript->RunForrest();
  } else {
    battleDisplay->SetText(kFailedEscape);
    aircraftRunButtonInteractable->SetInteractable(false);
  }
}

void Battle::Surrender() {
  if (!surrenderButton->activeSelf()) return;
  const bool drugs = drugMarketScript->hasDrugs;
  // Anyone but the police robs the player and returns here, so the wanted level is kept and
  // SweetSurrender is not called.
  if (!isCops) {
    battleDisplay->SetText("You have been robbed, your drugs have been taken!");
    ClearDrugs();
    ShowOnly({okButton});
    hasAttacked = false;
    LoseRespect();
    return;
  }
  // The order of the cases matters: drugs lead to court whatever else holds, and only a player
  // without drugs who neither attacked nor is wanted goes free. The last branch is left for a
  // wanted player who did not attack.
  if (drugs) {
    battleDisplay->SetText("You have been arrested, your drugs have been seized!");
    ClearDrugs();
    ShowOnly({courtButton});
    hasAttacked = false;
    LoseRespect();
  } else if (!hasAttacked && enemyScript->wantedLevel <= 0) {
    battleDisplay->SetText("You have nothing on you. You are free to go.");
    ShowOnly({okButton});
  } else if (hasAttacked) {
    battleDisplay->SetText("You surrender and have been arrested!");
    ShowOnly({courtButton});
  } else {
    battleDisplay->SetText("You are wanted and have been arrested.");
    ShowOnly({courtButton});
  }
  // Wiped only after the cases above have tested it, and before WantedLevel is called.
  enemyScript->wantedLevel = 0;
  enemyScript->WantedLevel();
  achievementsAndLeaderboardsScript->SweetSurrender();
}

void Battle::ClearDrugs() {
  for (auto& d : drugMarketScript->drugs) d.brought = 0;
  // Zeroed along with the counts, so the space figure agrees with the emptied stock.
  inventoryScript->currentInventorySpace = 0;
}

void Battle::LoseRespect() {
  // fightRespect keeps the draw, not the loss: with 3 respect and a draw of 7, respect ends at 0
  // and fightRespect at 7.
  fightRespect = engine::Draw(*game.random, kSurrenderRespect);
  // Held at 0 at once, so nothing reads a negative respect before the player's own clamp.
  playerScript->currentRespect = std::max(0, playerScript->currentRespect - fightRespect);
}

void Battle::ShowOnly(std::initializer_list<engine::GameObject*> shown) {
  // Goes through all eight controls, so none survives from an earlier state; an empty list would
  // hide them all.
  for (engine::GameObject* b :
       {fightButton, runButton, aircraftRunButton, surrenderButton, okButton, courtButton, winButton, gameOverButton})
    b->SetActive(std::find(shown.begin(), shown.end(), b) != shown.end());
}

}  // namespace kolvrane
