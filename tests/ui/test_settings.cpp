/*
 * Checks the four settings switches by pressing their buttons and comparing the slider, the
 * Settings member, the scene object and the stored value. The fixture owns the backend that plays
 * the disk, and each launch builds a new game over it, so only what was written there passes from
 * one game to the next. The table ties every switch to its names and its member, and the first two
 * tests walk through it. The others cover a restart, odd stored values and a slider between its
 * two ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/Harness.h"
#include "ui/Settings.h"
#include "ui/UpdateAnnouncementController.h"

namespace {

using kolvrane::Settings;

struct SwitchCase {
  const char* button;
  const char* slider;
  const char* key;
  const char* object;  // the scene object it shows and hides, if any
  // Holds 1 for on and 0 for off, whatever the member names suggest: the first tap takes
  // isSoundMuted from 1 to 0 and hides Sounds.
  std::int32_t Settings::*field;
};

constexpr SwitchCase kSwitches[] = {
    {"ToggleSoundButton", "soundToggle", "isSoundMutedKey", "Sounds", &Settings::isSoundMuted},
    {"ToggleHapticsButton", "hapticToggle", "isHapticMutedKey", "HapticsObject", &Settings::isHapticMuted},
    {"ToggleDrugLabsButton", "drugLabsToggle", "isDrugLabsMutedKey", nullptr, &Settings::isDrugLabsMuted},
    {"ToggleDrugRumoursButton", "drugRumoursToggle", "isDrugRumoursMutedKey", nullptr, &Settings::isDrugRumoursMuted},
};

// A phone's store that outlives the games played on it.
class SettingsSwitches : public ::testing::Test {
 protected:
  // A second call on the same disk acts as a restart. Replace disk before calling this, not after,
  // because the backend is given the pointer here. The check inside is an EXPECT because ASSERT
  // macros cannot be used in a function that returns a value.
  std::unique_ptr<testing_support::Harness> Launch() {
    testing_support::HarnessOptions o;
    o.store = std::make_unique<testing_support::SharedMemoryBackend>(disk);
    auto h = std::make_unique<testing_support::Harness>(std::move(o));
    EXPECT_TRUE(h->game().actions.Run("UiAnimationManager.OpenSettingsScreen"));
    return h;
  }
  bool OnDisk(const char* key) const { return disk->values.count(key) > 0; }
  // The key must be present and hold an integer: at() throws on a missing key and std::get on
  // another type.
  std::int64_t Disk(const char* key) const { return std::get<std::int64_t>(disk->values.at(key)); }
  static float Position(testing_support::Harness& h, const SwitchCase& s) { return h.Object(s.slider).slider->value(); }

  std::shared_ptr<engine::MemoryBackend> disk = std::make_shared<engine::MemoryBackend>();
};

TEST_F(SettingsSwitches, AFirstStartHasEverySwitchOnAndStoresNothing) {
  auto h = Launch();
  auto& settings = h->Get<Settings>();
  for (const auto& s : kSwitches) {
    SCOPED_TRACE(s.key);
    EXPECT_EQ(Position(*h, s), 1.0f);
    EXPECT_EQ(settings.*s.field, 1);
    if (s.object) {
      EXPECT_TRUE(h->Visible(s.object));
    }
    EXPECT_FALSE(h->store().HasKey(s.key));
    EXPECT_FALSE(OnDisk(s.key));
  }
}

TEST_F(SettingsSwitches, EachTapFlipsOneSwitchAndReachesTheDiskAtOnce) {
  for (const auto& s : kSwitches) {
    SCOPED_TRACE(s.key);
    // A new disk for each switch, or the keys written by earlier rounds would fail the check that
    // no other key is present.
    disk = std::make_shared<engine::MemoryBackend>();
    auto h = Launch();
    auto& settings = h->Get<Settings>();
    // The switch starts on, so the first tap must give 0 and the second 1.
    for (const std::int64_t expected : {0, 1}) {
      const int writes = disk->writeCount;
      h->Press(s.button);
      EXPECT_EQ(Position(*h, s), static_cast<float>(expected));
      EXPECT_EQ(settings.*s.field, expected);
      if (s.object) {
        EXPECT_EQ(h->Visible(s.object), expected == 1);
      }
      EXPECT_EQ(disk->writeCount, writes + 1);
      EXPECT_EQ(Disk(s.key), expected);
      for (const auto& other : kSwitches) {
        if (std::string_view(other.key) != s.key) {
          EXPECT_FALSE(OnDisk(other.key)) << other.key;
        }
      }
    }
  }
}

TEST_F(SettingsSwitches, ARestartRestoresEachSwitchFromItsOwnKey) {
  {
    // The inner scope destroys the first game before the second starts, so the values below can
    // only come from the disk.
    auto first = Launch();
    first->Press("ToggleSoundButton");
    first->Press("ToggleDrugLabsButton");
  }
  auto h = Launch();
  auto& settings = h->Get<Settings>();
  EXPECT_EQ(settings.soundToggle->value(), 0.0f);
  EXPECT_FALSE(h->Visible("Sounds"));
  EXPECT_EQ(settings.hapticToggle->value(), 1.0f);
  EXPECT_TRUE(h->Visible("HapticsObject"));
  EXPECT_EQ(settings.drugLabsToggle->value(), 0.0f);
  EXPECT_EQ(settings.drugRumoursToggle->value(), 1.0f);
  EXPECT_EQ(settings.isSoundMuted, 0);
  EXPECT_EQ(settings.isDrugLabsMuted, 0);
}

TEST_F(SettingsSwitches, AStoredValueOtherThanOnOrOffRestoresOffAndIsKeptUntilTheNextTap) {
  disk->values = {{"isSoundMutedKey", std::int64_t{1}},
                  {"isHapticMutedKey", std::int64_t{7}},
                  {"isDrugLabsMutedKey", std::string("1")},
                  {"isDrugRumoursMutedKey", std::int64_t{5'000'000'000}},
                  {kolvrane::UpdateAnnouncementController::kAndroidKey, std::int64_t{1}}};
  auto h = Launch();
  auto& settings = h->Get<Settings>();
  EXPECT_EQ(disk->writeCount, 0) << "restoring writes nothing";
  EXPECT_EQ(settings.soundToggle->value(), 1.0f);
  EXPECT_EQ(settings.hapticToggle->value(), 0.0f);
  EXPECT_FALSE(h->Visible("HapticsObject"));
  EXPECT_EQ(settings.isHapticMuted, 7);
  EXPECT_EQ(settings.drugLabsToggle->value(), 0.0f);
  EXPECT_EQ(settings.drugRumoursToggle->value(), 0.0f);
  // 5,000,000,000 does not fit the 32-bit member and is held at its upper limit, 2,147,483,647.
  EXPECT_EQ(settings.isDrugRumoursMuted, INT32_MAX);
  int warnings = 0;
  for (const auto& e : h->LogEntries())
    if (e.level == engine::LogLevel::Warning && e.message.rfind("Settings: ", 0) == 0) ++warnings;
  // One each for the 7, the string and the oversized number; the valid 1 for sound gives none.
  EXPECT_EQ(warnings, 3);

  h->Press("ToggleHapticsButton");
  // The slider was restored to 0, so this tap means on and replaces the 7 with 1.
  EXPECT_EQ(settings.isHapticMuted, 1);
  EXPECT_EQ(Disk("isHapticMutedKey"), 1);
  EXPECT_TRUE(h->Visible("HapticsObject"));
}

TEST_F(SettingsSwitches, ASliderStuckBetweenItsPositionsIgnoresTheTap) {
  auto h = Launch();
  auto& settings = h->Get<Settings>();
  settings.soundToggle->SetValue(0.5f);
  const int writes = disk->writeCount;
  h->Press("ToggleSoundButton");
  EXPECT_EQ(settings.soundToggle->value(), 0.5f);
  EXPECT_EQ(settings.isSoundMuted, 1);
  EXPECT_TRUE(h->Visible("Sounds"));
  EXPECT_FALSE(h->store().HasKey("isSoundMutedKey"));
  EXPECT_EQ(disk->writeCount, writes);
}

}  // namespace
