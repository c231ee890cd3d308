/*
 * Runs a price rumour through two screens, a tip-off and later its reveal. RandomDrugRumourChance
 * drives it: it counts down, draws a city and a drug, then picks the screen by advanceRumour,
 * which is 0 for the tip-off and 1 for the reveal. AdvanceRumour moves that number on when the
 * player acknowledges a screen, and ResetRumour ends the rumour. The draws stay in the component's
 * fields between steps, so the reveal can speak of the same city, drug and direction. Wire has to
 * run first, since the other methods use its pointers unchecked.
 */
#include "core/DrugRumours.h"

#include <algorithm>
#include <array>

#include "core/Airport.h"
#include "core/DrugMarket.h"
#include "core/GameManager.h"
#include "core/Siblings.h"
#include "crime/Jail.h"
#include "engine/Log.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "DrugRumours";

// The rumours number the drugs in the marketplace's order with crack and cocaine exchanged.
const DrugRow& RumourDrug(int n) {
  // The clamp works on the signed number, because a negative one cast first would become a huge
  // index. With 14 drugs, 20 becomes 13.
  std::size_t i = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(kDrugCount) - 1));
  // Rumour 0 becomes row 1, Cocaine, and rumour 1 becomes row 0, Crack; from 2 on both orders
  // agree.
  if (i < 2) i = 1 - i;
  return kDrugs[i];
}

// A new rumour names neither the last city nor the last drug of the rumours' order.
constexpr int kLastRumourCity = static_cast<int>(kCityCount) - 2;
// With 14 drugs this is 12, so row 13, Xanax, is not drawn.
constexpr int kLastRumourDrug = static_cast<int>(kDrugCount) - 2;

// {C} is the city, {D} the drug.
constexpr std::array<const char*, 12> kRiseTexts{
    "There's news of a massive music festival in {C}. {D} prices are likely to <color=green>Rise</color> next month!",
    "A major gang feud is ongoing in {C}. There have been fewer amounts of  {D} available. Prices could "
    "<color=green>Rise</color> next month.",
    "Hey boss, there are rumours that there will be multiple raids on {D} labs in {C}. Prices are likely to "
    "<color=green>Rise</color> next month!",
    "There have been multiple lost shipments of {D} in {C}. Prices are expected to <color=green>Rise</color> next "
    "month!",
    "There have been some logistical issues with the import of {D}. Prices might <color=green>Rise</color> in {C} "
    "next month!",
    "Rumours there have been multiple {D} dealers busted in {C} prices are expected to <color=green>Rise</color>!",
    "A known dealer in {C} has retired, resulting in a shortage of {D}. Prices are expected to "
    "<color=green>Rise</color>!",
    "News has reported that a drug Kingpin in {C} was killed, which might affect {D} prices. Prices could "
    "<color=green>Rise</color>!",
    "I hear news that multiple shipping containers of {D} have been found in the city of {C}. If it's true, prices "
    "could rise <color=green>Rise</color>!",
    "Rumours there are planned raids on a casino in {C}. {D} prices could rise!",
    "The rumour is another boss has retired and left his empire to his son in {C} but is having logistical problems "
    "resulting in a lack of {D}. Prices could <color=green>Rise</color>!",
    "I heard the news that a well-known musician was caught with tons of {D}, resulting in the arrest of multiple "
    "city dealers. Drug prices in {C}. Prices could <color=green>Rise</color> as a result.",
};

// Same placeholders as the rise texts. RumourDropEventText draws its index from 0 to 11, so a
// change in the number of texts needs a change there too.
constexpr std::array<const char*, 12> kDropTexts{
    "A new {D} dealer has entered the market and is undercutting the competition prices could "
    "<color=red>Fall</color> in {C} next month!",
    "{D} has been coming in by the boatload prices are expected to <color=red>Fall</color> in {C} next month!",
    "There's news of a big shipment of {D} on the way to {C}. If this is true, prices will <color=red>Fall</color>!",
    "There are rumours that a new shipment of {D} is due to arrive in {C} next month. Prices might "
    "<color=red>Fall</color>!",
    "A couple of new {D} dealers have moved to {C} and are undercutting the competition. Prices are likely to "
    "<color=red>Fall</color>!",
    "News that a corrupt cop could break out a known {D} dealer from jail in {C} prices might "
    "<color=red>Fall</color>!",
    "News of a new {D} lab has opened in {C} prices expected to <color=red>Fall</color>!",
    "I heard that a new {D} lab was built in {C}. If the rumours are true, prices could <color=red>Fall</color>!",
    "Rumours are that a {D} dealer has been released from jail today in {C}. If he continues to sell drugs then "
    "prices are likely to <color=red>Fall</color>!",
    "News has arrived stating that a wanted kingpin whos on the run has brought in a large shipment of {D} to {C}. "
    "Prices are likely to <color=red>Fall</color>!",
    "Rumours say that a gang of immigrants have set up shop in {C} and is undercutting rivals. The price of {D} "
    "could <color=red>Fall</color>!",
    "Big drug bust in {C} targetting {D} dealers. Prices could <color=red>Fall</color> as a result.",
};

std::string Purple(const std::string& s) { return "<color=purple>" + s + "</color>"; }

void Replace(std::string& text, const std::string& token, const std::string& value) {
  // The search goes on behind the inserted value, so a value that held the token itself could not
  // loop forever. The token must not be empty, as an empty one matches at every position.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
}

// Takes the text by value, so the shared template stays as it is.
std::string Fill(std::string text, const std::string& city, const std::string& drug) {
  Replace(text, "{C}", city);
  Replace(text, "{D}", drug);
  return text;
}

// Range leaves out its upper end, hence the added one: Draw(game, 0, 1) asks for Range(0, 2) and
// gives 0 or 1.
int Draw(engine::Game& game, int lo, int hiInclusive) { return game.random->Range(lo, hiInclusive + 1); }

}  // namespace

void DrugRumours::Wire() {
  FindSibling(game, airportScript, "Airport", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, drugMarketScript, "DrugMarket", kWho);
  FindSibling(game, gameManagerScript, "GameManager", kWho);
  FindSibling(game, jailScript, "Jail", kWho);
  engine::Scene& scene = game.scene;
  rumourDisplay = &scene.RequireText("rumourDisplay", kWho);
  rumourAirportDisplay = &scene.RequireText("rumourAirportDisplay", kWho);
  rumourAirportContainer = &scene.RequireObject("rumourAirportContainer", kWho);
  // The action holds this component's pointer, so the component must live as long as the action
  // can run.
  game.actions.Register("DrugRumours.AdvanceRumour", [this] { AdvanceRumour(); });
}

void DrugRumours::Start() { rumourAirportContainer->SetActive(false); }

void DrugRumours::RandomDrugRumourChance() {
  // While locked or in jail the step ends before the countdown, so those turns do not shorten the
  // wait.
  if (!hasUnlockedDrugRumours || jailScript->inJail) return;
  // From 8, seven steps return here and the eighth goes on. The counter is not refilled at zero,
  // so later steps also pass until ResetRumour sets it to 6.
  if (--rumourEventCoolDown > 0) return;
  if (eventInProgress) {
    // A running rumour skips the draw and proceeds at once, keeping its city and drug for the
    // reveal.
    drugRumourEventChance = kProceedChance;
    engine::Log::Info("In event");
  } else {
    // Eleven values are possible and only 5 starts a rumour. After a miss the next step draws
    // again, with a new city and drug.
    drugRumourEventChance = Draw(game, 0, 10);
    locations = Draw(game, 0, kLastRumourCity);
    drugs = Draw(game, 0, kLastRumourDrug);
    engine::Log::Info("Not in event");
  }
  if (drugRumourEventChance != kProceedChance) return;
  if (advanceRumour == 0)
    StartEventTrigger();
  else
    TrueFalseTrigger();
}

void DrugRumours::StartEventTrigger() {
  isHighLow = Draw(game, 0, 1);
  eventInProgress = true;
  // Locations and Drugs fill the display strings that the texts below are built from, so they come
  // first. No price moves here, because advanceRumour is still 0.
  Locations();
  Drugs();
  const bool rise = isHighLow == 0;
  if (rise)
    RumourRiseEventText();
  else
    RumourDropEventText();
  rumourAirportDisplay->SetText("Tip Off: " + drugsDisplay + " prices might " +
                                (rise ? "<color=green>Rise</color>" : "<color=red>Drop</color>") + " in " +
                                locationDisplay);
  uiAnimationManagerScript->Open(ScreenId::DrugRumourScreen);
  rumourAirportContainer->SetActive(true);
  awaitingAcknowledgement_ = true;
}

// Shared by both outcomes of the reveal. It hides the airport tip and empties its text, then waits
// for the player's tap.
void DrugRumours::ShowReveal(const std::string& text) {
  uiAnimationManagerScript->Open(ScreenId::DrugRumourScreen);
  rumourAirportContainer->SetActive(false);
  rumourDisplay->SetText(text);
  rumourAirportDisplay->SetText("");
  awaitingAcknowledgement_ = true;
}

void DrugRumours::TrueFalseTrigger() {
  // Drawn before Locations runs, because NewPrice reads it to decide whether the price moves.
  isTrueFalse = Draw(game, 0, 1);
  if (isTrueFalse == 0) {
    ShowReveal("The rumours are true! The price of " + drugsDisplay +
               (isHighLow == 0 ? " <color=green>Rises</color> in " : " <color=red>Drops</color> in ") +
               locationDisplay);
    // Called for its price change: advanceRumour is 1 now, so it goes on to NewPrice if the player
    // is in the city. The false branch leaves it out and the price stays.
    Locations();
  } else {
    ShowReveal("Sorry Boss, the rumours are false! " + drugsDisplay + " Prices remain the same! In " +
               locationDisplay);
  }
}

void DrugRumours::Locations() {
  // The draw never goes beyond the city list; the clamp keeps a hand-set number from doing so.
  const auto city = static_cast<std::size_t>(std::clamp(locations, 0, static_cast<int>(kCityCount) - 1));
  locationDisplay = Purple(CityName(static_cast<City>(city)));
  // The tip-off also comes through here to get the city's name; the test for 1 keeps it from
  // changing the price.
  if (airportScript->isAt[city] && advanceRumour == 1) NewPrice();
}

void DrugRumours::Drugs() {
  const DrugRow& d = RumourDrug(drugs);
  drugsDisplay = Purple(engine::Wording(gameManagerScript->isAppleIos, d.name, d.iosName));
}

void DrugRumours::NewPrice() {
  // Checks truth and stage itself, so a direct call cannot apply a false or unrevealed rumour.
  if (isTrueFalse != 0 || advanceRumour != 1) return;
  const DrugRow& d = RumourDrug(drugs);
  const engine::IntRange r = isHighLow == 0 ? d.rumourRise : d.rumourDrop;
  // The market entry is found by the row's id, not by the rumour number, whose first two places
  // are exchanged. For drugs 0 and isHighLow 1 this is Cocaine at 4000 to 5999, both ends
  // included.
  drugMarketScript->Of(d.id).price = Draw(game, r.lo, r.hi);
}

void DrugRumours::AdvanceRumour() {
  // Only a rumour on screen can be acknowledged: a tap after the reset, or a second tap on the
  // same screen, would otherwise move a rumour on with texts it never showed.
  if (!eventInProgress || !awaitingAcknowledgement_) return;
  awaitingAcknowledgement_ = false;
  // Acknowledging the tip-off makes this 1 and the rumour waits for its reveal; acknowledging the
  // reveal makes it 2 and ends the rumour.
  if (++advanceRumour >= 2) ResetRumour();
}

// Direction, city and drug keep their old values, which the next rumour overwrites. The airport
// text was already emptied by ShowReveal.
void DrugRumours::ResetRumour() {
  advanceRumour = 0;
  eventInProgress = false;
  rumourEventCoolDown = kCoolDown;
  rumourDisplay->SetText("");
}

void DrugRumours::RumourRiseEventText() {
  // The bounds must match the 12 entries of kRiseTexts, since the index is not checked.
  riseCount = Draw(game, 0, 11);
  rumourDisplay->SetText(Fill(kRiseTexts[static_cast<std::size_t>(riseCount)], locationDisplay, drugsDisplay));
}

void DrugRumours::RumourDropEventText() {
  fallCount = Draw(game, 0, 11);
  rumourDisplay->SetText(Fill(kDropTexts[static_cast<std::size_t>(fallCount)], locationDisplay, drugsDisplay));
}

}  // namespace kolvrane
