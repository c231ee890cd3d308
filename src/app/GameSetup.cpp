#include "app/GameSetup.h"

#include "business/Companies.h"
#include "business/CompanyUpgrades.h"
#include "core/Airport.h"
#include "core/DrugLabUpgrades.h"
#include "core/DrugLabs.h"
#include "core/DrugMarket.h"
#include "core/DrugRumours.h"
#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "crime/Battle.h"
#include "crime/Crime.h"
#include "crime/CrimeManager.h"
#include "crime/CrimeScenarios.h"
#include "crime/Enemy.h"
#include "crime/GameOverManager.h"
#include "crime/BribeCops.h"
#include "crime/Court.h"
#include "crime/Jail.h"
#include "crime/Lawyers.h"
#include "crime/Doctor.h"
#include "crime/LegalJobs.h"
#include "crime/Lotto.h"
#include "crime/NameGen.h"
#include "crime/PlayerPicker.h"
#include "crime/RankSystem.h"
#include "save/SaveData.h"
#include "services/AchievementsAndLeaderboards.h"
#include "services/AdvertManager.h"
#include "services/DailyRewards.h"
#include "services/Links.h"
#include "services/RateAppManager.h"
#include "stores/Aircraft.h"
#include "stores/AircraftLicence.h"
#include "stores/DrivingLicence.h"
#include "stores/GunStore.h"
#include "stores/JewleryStore.h"
#include "stores/MotorCars.h"
#include "stores/Residential.h"
#include "stores/Weapons.h"
#include "ui/ButtonAnimation.h"
#include "ui/CarScroller.h"
#include "ui/DayNightController.h"
#include "ui/DontDestroy.h"
#include "ui/Settings.h"
#include "ui/SoundManager.h"
#include "ui/Tutorial.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"
#include "ui/UpdateAnnouncementController.h"

namespace app {

// The order below is the start order and the per-frame update order. Components that restore
// owned or equipped items start before the save loader, which must come after them.
static void AddComponents(engine::Game& game) {
  game.Add<kolvrane::Companies>();
  game.Add<kolvrane::CompanyUpgrades>();
  game.Add<kolvrane::DrugLabs>();
  game.Add<kolvrane::GunStore>();
  game.Add<kolvrane::Weapons>();
  game.Add<kolvrane::MotorCars>();
  game.Add<kolvrane::Aircraft>();
  game.Add<kolvrane::JewleryStore>();
  game.Add<kolvrane::Residential>();
  game.Add<kolvrane::GameOverManager>();
  game.Add<kolvrane::DailyRewards>();
  game.Add<kolvrane::ClaimButton>();
  game.Add<kolvrane::SoundManager>();
  game.Add<kolvrane::GameManager>();
  game.Add<kolvrane::Finances>();
  game.Add<kolvrane::Player>();
  game.Add<kolvrane::Inventory>();
  game.Add<kolvrane::Airport>();
  game.Add<kolvrane::DrugMarket>();
  // After Finances, whose net worth it reads; it starts before the save loader so that the first
  // marketplace draw of a fresh game has a rank.
  game.Add<kolvrane::RankSystem>();
  game.Add<kolvrane::DrugRumours>();
  game.Add<kolvrane::DrugLabUpgrades>();
  game.Add<kolvrane::EventManager>();
  game.Add<kolvrane::Battle>();
  game.Add<kolvrane::Enemy>();
  game.Add<kolvrane::Enemys>();
  game.Add<kolvrane::BribeCops>();
  game.Add<kolvrane::Court>();
  game.Add<kolvrane::Jail>();
  game.Add<kolvrane::Lawyers>();
  game.Add<kolvrane::LegalJobs>();
  game.Add<kolvrane::Lotto>();
  game.Add<kolvrane::Doctor>();
  game.Add<kolvrane::CrimeScenarios>();
  game.Add<kolvrane::CrimeManager>();
  game.Add<kolvrane::Crime>();
  game.Add<kolvrane::DrivingLicence>();
  game.Add<kolvrane::AircraftLicence>();
  game.Add<kolvrane::NameGen>();
  game.Add<kolvrane::PlayerPicker>();
  game.Add<kolvrane::RateAppManager>();
  game.Add<kolvrane::AdvertManager>();
  game.Add<kolvrane::InitializeVendorServices>();
  game.Add<kolvrane::SocialMediaManager>();
  game.Add<kolvrane::ReportBug>();
  game.Add<kolvrane::SequelStoreLink>();
  game.Add<kolvrane::AchievementsAndLeaderboards>();
  game.Add<kolvrane::Settings>();
  game.Add<kolvrane::Tutorial>();
  game.Add<kolvrane::UpdateAnnouncementController>();
  game.Add<kolvrane::DayNightController>();
  game.Add<kolvrane::ButtonAnimation>();
  game.Add<kolvrane::CarScroller>().speed = 80;  // canvas units a second
  game.Add<kolvrane::DontDestroy>();
  // After the state they show, so each frame's texts show that frame's figures.
  game.Add<kolvrane::UiTextManager>();
  game.Add<kolvrane::UiAnimationManager>();
  // Last: the save loader works on what every other start step has set up.
  game.Add<kolvrane::SaveData>();
}

std::unique_ptr<engine::Game> CreateGame(engine::GameConfig config) {
  auto game = std::make_unique<engine::Game>(std::move(config));
  AddComponents(*game);
  game->Boot();
  return game;
}

}  // namespace app
