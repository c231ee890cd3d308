/*
 * Ties each achievement's number to the identifier the services use and the title the player sees,
 * in a single table built at compile time. A lookup is plain indexing by the enum's value, which
 * is right only while every row sits at the place its value gives. A check run by the compiler
 * holds the table to that, so a row out of place stops the build. An achievement is therefore
 * added to the enum, the count and the table together.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace kolvrane {

// The game services' achievement entries, in the services' own numbering.
enum class AchievementNames {
  // No value is written out, so the position is the number: GettingStarted is 0, AmericanSniper 10
  // and Kingpin 52. An entry put in the middle would renumber all that follow it and part them
  // from the services' numbering.
  GettingStarted, GettingTheTaste, OnARoll, Established, Addictive,
  LetsFight, StrapUp, TheHunt, ThisMeansWar, ShootEmUp,
  AmericanSniper, JetSetter, WellTraveled, GlobeTrotter, GetSomeWheels,
  CarCollector, Choppa, ClearSkies, GetSetJet, AirFleet,
  HitTheRoadJack, PilotProgram, BlingBling, GotTheDrip, TheMobDoctor,
  InThePocket, PocketChange, WeekendOffender, ALifeOfCrime, Legit,
  TryYourLuck, RunForrest, SweetSurrender, EscapeArtist, ParoleAgain,
  BeatTheCase, CompanyMan, Investing, Entrepreneur, AmericanDream,
  ThePropertyMagnate, JesseLetsCook, TheCook, FearedAndRespected, MostWanted,
  ManDown, HitEmUp, ArmedandDangerous, StreetRat, OnTheRise,
  Dealer, Boss, Kingpin,
};

enum class LeaderboardNames { Leaderboard };

// The two texts are kept apart because they differ in spacing and punctuation, as "ShootEmUp" and
// "Shoot 'Em Up" do. A title can be reworded alone, while a changed identifier also changes the
// status text built from it.
struct AchievementRow {
  AchievementNames id;
  const char* identifier;  // what the services know it by
  const char* title;       // what the player reads
};

// Must equal the number of rows. Too many rows do not compile; too few leave empty ones at the
// end, with id 0 and null texts, which the order check refuses: with a count of 54 and 53 rows,
// the last place is 53 but its id is 0.
inline constexpr std::size_t kAchievementCount = 53;

inline constexpr std::array<AchievementRow, kAchievementCount> kAchievements{{
    {AchievementNames::GettingStarted, "GettingStarted", "Getting Started"},
    {AchievementNames::GettingTheTaste, "GettingTheTaste", "Getting the Taste"},
    {AchievementNames::OnARoll, "OnARoll", "On a Roll"},
    {AchievementNames::Established, "Established", "Established"},
    {AchievementNames::Addictive, "Addictive", "Addictive"},
    {AchievementNames::LetsFight, "LetsFight", "Let's Fight"},
    {AchievementNames::StrapUp, "StrapUp", "Strap Up"},
    {AchievementNames::TheHunt, "TheHunt", "The Hunt"},
    {AchievementNames::ThisMeansWar, "ThisMeansWar", "This Means War"},
    {AchievementNames::ShootEmUp, "ShootEmUp", "Shoot 'Em Up"},
    {AchievementNames::AmericanSniper, "AmericanSniper", "American Sniper"},
    {AchievementNames::JetSetter, "JetSetter", "Jet Setter"},
    {AchievementNames::WellTraveled, "WellTraveled", "Well Traveled"},
    {AchievementNames::GlobeTrotter, "GlobeTrotter", "Globe Trotter"},
    {AchievementNames::GetSomeWheels, "GetSomeWheels", "Get Some Wheels"},
    {AchievementNames::CarCollector, "CarCollector", "Car Collector"},
    {AchievementNames::Choppa, "Choppa", "Choppa"},
    {AchievementNames::ClearSkies, "ClearSkies", "Clear Skies"},
    {AchievementNames::GetSetJet, "GetSetJet", "Get Set Jet"},
    {AchievementNames::AirFleet, "AirFleet", "Air Fleet"},
    {AchievementNames::HitTheRoadJack, "HitTheRoadJack", "Hit the Road Jack"},
    {AchievementNames::PilotProgram, "PilotProgram", "Pilot Program"},
    {AchievementNames::BlingBling, "BlingBling", "Bling Bling"},
    {AchievementNames::GotTheDrip, "GotTheDrip", "Got the Drip"},
    {AchievementNames::TheMobDoctor, "TheMobDoctor", "The Mob Doctor"},
    {AchievementNames::InThePocket, "InThePocket", "In the Pocket"},
    {AchievementNames::PocketChange, "PocketChange", "Pocket Change"},
    {AchievementNames::WeekendOffender, "WeekendOffender", "Weekend Offender"},
    {AchievementNames::ALifeOfCrime, "ALifeOfCrime", "A Life of Crime"},
    {AchievementNames::Legit, "Legit", "Legit"},
    {AchievementNames::TryYourLuck, "TryYourLuck", "Try Your Luck"},
    {AchievementNames::RunForrest, "RunForrest", "Run Forrest"},
    {AchievementNames::SweetSurrender, "SweetSurrender", "Sweet Surrender"},
    {AchievementNames::EscapeArtist, "EscapeArtist", "Escape Artist"},
    {AchievementNames::ParoleAgain, "ParoleAgain", "Parole Again"},
    {AchievementNames::BeatTheCase, "BeatTheCase", "Beat the Case"},
    {AchievementNames::CompanyMan, "CompanyMan", "Company Man"},
    {AchievementNames::Investing, "Investing", "Investing"},
    {AchievementNames::Entrepreneur, "Entrepreneur", "Entrepreneur"},
    {AchievementNames::AmericanDream, "AmericanDream", "American Dream"},
    {AchievementNames::ThePropertyMagnate, "ThePropertyMagnate", "The Property Magnate"},
    {AchievementNames::JesseLetsCook, "JesseLetsCook", "Jesse, Let's Cook"},
    {AchievementNames::TheCook, "TheCook", "The Cook"},
    {AchievementNames::FearedAndRespected, "FearedAndRespected", "Feared and Respected"},
    {AchievementNames::MostWanted, "MostWanted", "Most Wanted"},
    {AchievementNames::ManDown, "ManDown", "Man Down"},
    {AchievementNames::HitEmUp, "HitEmUp", "Hit 'Em Up"},
    {AchievementNames::ArmedandDangerous, "ArmedandDangerous", "Armed and Dangerous"},
    {AchievementNames::StreetRat, "StreetRat", "Street Rat"},
    {AchievementNames::OnTheRise, "OnTheRise", "On the Rise"},
    {AchievementNames::Dealer, "Dealer", "Dealer"},
    {AchievementNames::Boss, "Boss", "Boss"},
    {AchievementNames::Kingpin, "Kingpin", "Kingpin"},
}};

// The services' panel's line for one achievement: "achievementKingpinStatus".
inline std::string StatusTextOf(const AchievementRow& a) { return std::string("achievement") + a.identifier + "Status"; }

// Gives a reference into the table itself, so nothing is copied and it stays valid for the whole
// run. The index is not checked: the id must be one of the named values. AmericanSniper, value 10,
// gives the eleventh row.
inline constexpr const AchievementRow& AchievementOf(AchievementNames id) {
  return kAchievements[static_cast<std::size_t>(id)];
}

// Stands outside the achievements' table, so the order check does not cover it.
inline constexpr const char* kLeaderboardId = "Leaderboard";

// The rows sit in the services' numbering, so a row's place is its value.
constexpr bool AchievementsInOrder() {
  // Were the rows of Established (3) and Addictive (4) swapped, the loop would find id 4 at place
  // 3 and return false.
  for (std::size_t i = 0; i < kAchievementCount; ++i)
    if (static_cast<std::size_t>(kAchievements[i].id) != i) return false;
  // The loop sees only rows, not enumerators left without one. Here the last value, 52, plus 1
  // must equal the count of 53; drop Kingpin's row and lower the count to 52, and the loop still
  // passes but this does not. The enum is measured by Kingpin, so an entry added after it has to
  // take its place in this line.
  return static_cast<std::size_t>(AchievementNames::Kingpin) + 1 == kAchievementCount;
}
// Evaluated while compiling, so it costs nothing at run time, and AchievementOf can index without
// searching.
static_assert(AchievementsInOrder());

}  // namespace kolvrane
