/*
 * Turns the tables of drugs, cities, labs, ranks and screens into one JSON object with an array
 * per table, its rows in table order. A builder per table copies row fields under fixed keys, and
 * ExportCatalogues joins the results. No state is kept between calls, so a call builds the whole
 * object afresh.
 */
#include "app/CatalogueExport.h"

#include <string>

#include "core/Cities.h"
#include "core/Drugs.h"
#include "core/Labs.h"
#include "crime/Ranks.h"
#include "ui/Screens.h"

namespace app {

namespace {

using nlohmann::json;
using namespace kolvrane;

// A null pointer becomes JSON null, so a drug without an iosName still carries the key.
json Text(const char* s) { return s ? json(s) : json(nullptr); }

json Drugs() {
  json rows = json::array();
  for (const DrugRow& d : kDrugs) rows.push_back({{"stem", d.stem}, {"name", d.name}, {"iosName", Text(d.iosName)}});
  return rows;
}

json Cities() {
  json rows = json::array();
  for (const CityRow& c : kCities)
    rows.push_back({{"stem", c.stem}, {"name", c.name}, {"start", c.id == kStartCity}});
  return rows;
}

json Labs() {
  // Drug and rank go out as looked-up stems, not as the raw values in the lab's row.
  json rows = json::array();
  for (const DrugLabRow& l : kDrugLabRows)
    rows.push_back({{"stem", LabStem(l)},
                    {"name", LabName(l, false)},
                    {"drug", DrugOf(l.drug).stem},
                    {"rank", RankOf(l.rank).stem},
                    {"gateOperation", LabGateOperation(l)}});
  return rows;
}

json Ranks() {
  json rows = json::array();
  for (const RankRow& r : kRanks) rows.push_back({{"stem", r.stem}, {"name", r.name}});
  return rows;
}

json Screens() {
  json rows = json::array();
  // An exit other than Up is written as "Right", so a further ScreenExit value needs its own case.
  for (const ScreenRow& s : kScreens)
    rows.push_back({{"id", s.name},
                    {"open", s.open},
                    {"close", s.close},
                    {"removal", s.removal},
                    {"hideOnly", s.hideOnly},
                    {"panel", s.panel},
                    {"container", s.container},
                    {"exit", s.exit == ScreenExit::Up ? "Up" : "Right"}});
  return rows;
}

}  // namespace

json ExportCatalogues() {
  return {{"drugs", Drugs()}, {"cities", Cities()}, {"labs", Labs()}, {"ranks", Ranks()}, {"screens", Screens()}};
}

}  // namespace app
