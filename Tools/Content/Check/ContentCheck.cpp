/*
 * Loads the game's data tables and reports where units, spells, items and the like stray from the
 * balance model or from rules of consistency. Load must succeed first: it fills the tables, the
 * unit and text indexes and the model that the other methods share. Run then prints a section per
 * race and one for the neutrals, calls the single checks and closes with the findings. The
 * printing methods and the checks alike add to that one list through Finding, and those that weigh
 * a deviation do so through IsOff with the tolerance given to Run.
 */
#include "Content/Check/ContentCheck.h"

#include "Data/World/SpellTraits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <set>

namespace
{
// Load reads each table named here, and the methods fetch them with at(), which throws for a name
// that was not loaded. A check that needs another table has to add it here first.
const char* const kTables[] = {"GUnits",  "GAttacks", "GImmu",   "TGlobal", "Grace",
                               "GSpells", "GModifL",  "GSpellR", "GLord",   "GLeaUpg",
                               "GVars",   "GAction",  "GBuild",  "GMAbi",   "GItem"};

// The values are compared with the UNIT_CAT numbers as read from GUnits, so their order must not
// change. PrintOthers also uses them as indexes into its list of kinds.
enum UnitCategory
{
  kSoldier = 1,
  kNoble,
  kLeader,
  kSummon,
  kIllusion,
  kNeutralLeader,
  kNeutralSoldier,
  kGuardian
};

constexpr int kTopLeaderLevel = 5;
constexpr int kWandCategory = 10; // LMagItm
constexpr int kReachAll = 1;      // LAttR
// Indexed by the BRANCH number, with an empty entry for 0. The callers of Name pass the length of
// these lists as a plain number (9, 8 and 4), which must change along with the list.
const char* const kBranchNames[] = {"",         "fighter", "archer", "mage",  "special",
                                    "sideshow", "hero",    "noble",  "summon"};
const char* const kClassNames[] = {"", "paralyse", "petrify", "damage", "drain", "heal", "fear", "boost"};
const char* const kReachNames[] = {"", "all", "any", "adjacent"};

std::string Format(const char* format, double value)
{
  // snprintf cuts a longer result to 31 characters and still ends it with a zero, so the buffer
  // cannot overflow.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

std::string Lower(std::string text)
{
  // The character goes in as unsigned char because tolower is undefined for negative values, which
  // a letter beyond ASCII would give where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

const char* Name(const char* const* names, size_t count, int index)
{
  // The test for a negative index comes before the cast, which would turn it into a huge number. A
  // number outside the list prints as "?" instead of stopping the report.
  return index >= 0 && static_cast<size_t>(index) < count ? names[index] : "?";
}

const char* SpellWord(int category)
{
  const SpellTraits* traits = FindSpellTraits(category);
  return traits != nullptr ? traits->word : "?";
}
}

// Tables are read first and the indexes built from them afterwards. A table that does not load
// ends the work with its error, before the indexes and the model are set, so Run must not follow a
// failed Load.
bool ContentCheck::Load(const std::string& folder, std::string& error)
{
  for (const char* name : kTables)
  {
    if (!m_tables[name].Load(folder + "/" + name + ".dbf", error))
      return false;
  }
  const ContentTable& units = m_tables["GUnits"];
  // Rows are kept by unit id for UnitRow; when an id occurs twice, the later row replaces the
  // earlier one.
  for (size_t row = 0; row < units.GetRowCount(); ++row)
    m_unitRows[units.Get(row, "UNIT_ID")] = row;
  const ContentTable& texts = m_tables["TGlobal"];
  for (size_t row = 0; row < texts.GetRowCount(); ++row)
    m_texts[texts.Get(row, "TXT_ID")] = texts.Get(row, "ENGLISH");
  const ContentTable& attacks = m_tables["GAttacks"];
  double sum = 0;
  for (size_t row = 0; row < attacks.GetRowCount(); ++row)
    sum += attacks.GetInt(row, "INITIATIVE");
  // The model is built around the mean initiative of the attacks: 40, 60 and 80 give 60. An empty
  // attack table takes 50 instead of dividing by zero.
  m_model = BalanceModel(attacks.GetRowCount() ? sum / attacks.GetRowCount() : 50);
  return true;
}

std::string ContentCheck::Text(const std::string& id) const
{
  // An id without a text comes back as itself, so a missing text shows up in the report as its id.
  auto text = m_texts.find(id);
  return text == m_texts.end() ? id : text->second;
}

size_t ContentCheck::UnitRow(const std::string& unitId) const
{
  auto row = m_unitRows.find(unitId);
  // SIZE_MAX stands for "no such unit". It must be tested before it is used as a row, as UnitName
  // and the checks that follow PREV_ID do.
  return row == m_unitRows.end() ? SIZE_MAX : row->second;
}

std::string ContentCheck::UnitName(const std::string& unitId) const
{
  size_t row = UnitRow(unitId);
  return row == SIZE_MAX ? unitId : Text(m_tables.at("GUnits").Get(row, "NAME_TXT"));
}

AttackStats ContentCheck::AttackOf(size_t unitRow) const
{
  const ContentTable& attacks = m_tables.at("GAttacks");
  AttackStats attack;
  std::vector<size_t> rows = attacks.FindRows("ATT_ID", m_tables.at("GUnits").Get(unitRow, "ATTACK_ID"));
  // A unit whose ATTACK_ID names no attack keeps the default values of AttackStats; when several
  // rows carry the id, the first one counts.
  if (rows.empty())
    return attack;
  size_t row = rows.front();
  attack.attackClass = attacks.GetInt(row, "CLASS");
  attack.reach = attacks.GetInt(row, "REACH");
  attack.initiative = attacks.GetInt(row, "INITIATIVE");
  attack.power = attacks.GetInt(row, "POWER");
  attack.damage = attacks.GetInt(row, "QTY_DAM");
  attack.heal = attacks.GetInt(row, "QTY_HEAL");
  attack.level = attacks.GetInt(row, "LEVEL");
  attack.source = attacks.GetInt(row, "SOURCE");
  return attack;
}

UnitStats ContentCheck::StatsOf(size_t unitRow) const
{
  const ContentTable& units = m_tables.at("GUnits");
  const ContentTable& immunities = m_tables.at("GImmu");
  UnitStats stats;
  stats.hitPoints = units.GetInt(unitRow, "HIT_POINT");
  stats.armour = units.GetInt(unitRow, "ARMOR");
  stats.regeneration = units.GetInt(unitRow, "REGEN");
  // Attack and immunities live in tables of their own, joined to the unit by ATTACK_ID and
  // UNIT_ID; the result is what the model values in WorthOf.
  stats.attack = AttackOf(unitRow);
  for (size_t row : immunities.FindRows("UNIT_ID", units.Get(unitRow, "UNIT_ID")))
    stats.immunities.push_back({immunities.GetInt(row, "IMMUNITY"), immunities.GetInt(row, "IMMUNECAT")});
  if (units.GetInt(unitRow, "UNIT_CAT") == kIllusion)
  {
    // An illusion is immune to every attack source whatever its list says.
    stats.immunities.clear();
    for (int source = 1; source <= 8; ++source)
      stats.immunities.push_back({source, 3});
  }
  return stats;
}

double ContentCheck::WorthOf(size_t unitRow) const
{
  return m_model.UnitWorth(StatsOf(unitRow));
}

SpellStats ContentCheck::SpellStatsOf(size_t spellRow) const
{
  const ContentTable& spells = m_tables.at("GSpells");
  const ContentTable& lines = m_tables.at("GModifL");
  SpellStats spell;
  spell.category = spells.GetInt(spellRow, "CATEGORY");
  spell.damage = spells.GetInt(spellRow, "DAMAGE_QTY");
  spell.heal = spells.GetInt(spellRow, "HEAL_QTY");
  spell.area = spells.GetInt(spellRow, "AREA");
  spell.restore = spells.GetInt(spellRow, "RESTORE_M");
  // The spell's modifier is a group of rows in GModifL that share its MODIF_ID in BELONGS_TO; each
  // row becomes one line of the modifier.
  for (size_t row : lines.FindRows("BELONGS_TO", spells.Get(spellRow, "MODIF_ID")))
  {
    spell.modifier.push_back({lines.GetInt(row, "TYPE"), lines.GetInt(row, "PERCENT"),
                              lines.GetInt(row, "NUMBER"), lines.GetInt(row, "IMMUNECAT")});
  }
  size_t unit = UnitRow(spells.Get(spellRow, "UNIT_ID"));
  // Only a spell whose UNIT_ID names a known unit gets a summoned worth and life time; for others
  // both fields keep their defaults.
  if (unit != SIZE_MAX)
  {
    spell.summonWorth = WorthOf(unit);
    spell.summonLifeTime = m_tables.at("GUnits").GetInt(unit, "LIFE_TIME");
  }
  return spell;
}

// The races whose lords may research the spell, in race order.
std::vector<std::string> ContentCheck::SpellRaces(const std::string& spellId) const
{
  const ContentTable& research = m_tables.at("GSpellR");
  const ContentTable& lords = m_tables.at("GLord");
  // The set sorts the races and drops repeats, so two lords of one race count as one. Callers rely
  // on this: one race in the result means the race's own spell, more than one a common spell.
  std::set<std::string> races;
  for (size_t row : research.FindRows("SPELL_ID", spellId))
  {
    for (size_t lord : lords.FindRows("LORD_ID", research.Get(row, "LORD_ID")))
      races.insert(lords.Get(lord, "RACE_ID"));
  }
  return {races.begin(), races.end()};
}

// The mana (currency position 1..4) that a race's capital earns.
int ContentCheck::RaceMana(const std::string& raceId) const
{
  const ContentTable& races = m_tables.at("Grace");
  for (size_t row : races.FindRows("RACE_ID", raceId))
  {
    // Position 0 is gold and is passed over; the first mana with an income wins. An income of 100,
    // 0, 50, 0, 0 gives 2. A race that earns none, or an unknown race, gives 0, which is the gold
    // position.
    std::array<int, 5> income = ParseCurrencyAmounts(races.Get(row, "INCOME"));
    for (int mana = 1; mana < 5; ++mana)
    {
      if (income[mana] > 0)
        return mana;
    }
  }
  return 0;
}

// Per attack source (LAttS), the unit's immunity category (LImmune 2 once,
// 3 always).
std::map<int, int> ContentCheck::ImmunitiesOf(const std::string& unitId) const
{
  const ContentTable& immunities = m_tables.at("GImmu");
  std::map<int, int> categories;
  // A source without a row is absent from the map, so callers that use operator[] on their copy
  // read 0 for it, lower than any category from 1 up.
  for (size_t row : immunities.FindRows("UNIT_ID", unitId))
    categories[immunities.GetInt(row, "IMMUNITY")] = immunities.GetInt(row, "IMMUNECAT");
  return categories;
}

// A leader line from its first level upwards, one identifier a level.
std::vector<std::string> ContentCheck::LeaderLine(const std::string& firstId) const
{
  const ContentTable& units = m_tables.at("GUnits");
  std::vector<std::string> line;
  // The limit of 16 levels ends the walk even when PREV_ID entries form a circle. An unknown first
  // id gives an empty line.
  for (std::string id = firstId; !id.empty() && UnitRow(id) != SIZE_MAX && line.size() < 16;)
  {
    line.push_back(id);
    id.clear();
    // The next level is the leader whose PREV_ID names the current one. Since id was cleared, the
    // walk ends when there is none; among several the last row is taken.
    for (size_t next : units.FindRows("PREV_ID", line.back()))
    {
      if (units.GetInt(next, "UNIT_CAT") == kLeader)
        id = units.Get(next, "UNIT_ID");
    }
  }
  return line;
}

double ContentCheck::NobleWorthOf(size_t unitRow) const
{
  const ContentTable& units = m_tables.at("GUnits");
  // A noble is valued by hit points, movement, scouting and negotiation, not by its attack, so its
  // worth is compared only with the noble rate.
  return BalanceModel::NobleWorth({units.GetInt(unitRow, "HIT_POINT"), units.GetInt(unitRow, "MOVE"),
                                   units.GetInt(unitRow, "SCOUT"), units.GetInt(unitRow, "NEGOTIATE")});
}

double ContentCheck::WorthPer100Gold(size_t unitRow) const
{
  // Element 0 of the parsed amounts is the gold. A worth of 150 at a price of 200 gold gives 75; a
  // unit without a gold price gives 0 instead of dividing by zero.
  int price = ParseCurrencyAmounts(m_tables.at("GUnits").Get(unitRow, "ENROLL_C"))[0];
  return price > 0 ? WorthOf(unitRow) * 100 / price : 0;
}

bool ContentCheck::IsOff(double deviation) const
{
  // Deviations count in both directions, and one exactly at the tolerance still passes: with 15,
  // both 15 and -15 are accepted.
  return std::fabs(deviation) > m_tolerance;
}

void ContentCheck::Finding(const std::string& text)
{
  m_findings.push_back(text);
}

void ContentCheck::PrintSoldiers(const std::string& raceId, std::string& out)
{
  const ContentTable& units = m_tables.at("GUnits");
  std::vector<size_t> rows;
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    int category = units.GetInt(row, "UNIT_CAT");
    // An empty race id asks for the neutral section: neutral soldiers, whatever their race field
    // holds, and soldiers whose own race field is empty.
    if ((category == kSoldier && units.Get(row, "RACE_ID") == raceId) ||
        (category == kNeutralSoldier && raceId.empty()))
      rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [&](size_t a, size_t b)
                   {
                     // Pairs compare by branch first and by level within it, so a branch's
                     // upgrades stand together in the table. The stable sort leaves equal pairs in
                     // table order.
                     return std::make_pair(units.GetInt(a, "BRANCH"), units.GetInt(a, "LEVEL")) <
                            std::make_pair(units.GetInt(b, "BRANCH"), units.GetInt(b, "LEVEL"));
                   });
  out += "| Branch | Level | Unit | HP | Armour | Attack | Price | Worth | Per 100 gold | Off by |\n"
         "|---|---|---|---|---|---|---|---|---|---|\n";
  for (size_t row : rows)
  {
    AttackStats attack = AttackOf(row);
    double worth = WorthOf(row);
    int price = ParseCurrencyAmounts(units.Get(row, "ENROLL_C"))[0];
    double rate = price > 0 ? worth * 100 / price : 0;
    double off = BalanceModel::DeviationPercent(rate, BalanceModel::kWorthPer100Gold);
    std::string name = Text(units.Get(row, "NAME_TXT"));
    // Attack class 5 is "heal" in kClassNames, so its amount comes from the healing column; the
    // other classes show their damage. An amount of 0 is left out of the cell.
    int amount = attack.attackClass == 5 ? attack.heal : attack.damage;
    out += "| " + std::string(Name(kBranchNames, 9, units.GetInt(row, "BRANCH"))) + " | " +
           units.Get(row, "LEVEL") + " | " + name + " | " + units.Get(row, "HIT_POINT") + " | " +
           units.Get(row, "ARMOR") + " | " + Name(kClassNames, 8, attack.attackClass) + " " +
           (amount ? std::to_string(amount) + " " : "") + Name(kReachNames, 4, attack.reach) + ", " +
           std::to_string(attack.power) + "%, init " + std::to_string(attack.initiative) + " | " +
           std::to_string(price) + " | " + Format("%.0f", worth) + " | " + Format("%.0f", rate) + " | " +
           Format("%+.0f%%", off) + (IsOff(off) ? " !!" : "") + " |\n";
    // The mark in the table and the finding use the same test. The finding adds the price that the
    // model would ask for the unit's worth, as a hint for the correction.
    if (IsOff(off))
    {
      Finding(units.Get(row, "UNIT_ID") + " " + name + ": " + Format("%.0f", rate) +
              " worth per 100 gold, the model " + Format("%.0f", BalanceModel::kWorthPer100Gold) +
              " (price for its worth: " + std::to_string(BalanceModel::PriceFor(worth)) + ")");
    }
  }
  out += "\n";
}

void ContentCheck::PrintLeaders(const std::string& raceId, std::string& out)
{
  const ContentTable& units = m_tables.at("GUnits");
  const ContentTable& races = m_tables.at("Grace");
  out += "| Leader line | Levels 1 to 5 (hit points, leadership, worth per 100 gold) |\n|---|---|\n";
  for (size_t race : races.FindRows("RACE_ID", raceId))
  {
    for (int n = 1; n <= 4; ++n)
    {
      std::string line;
      // LeaderLine returns only ids that UnitRow knows, so the row can be used without a test. A
      // race with an empty leader slot gets a row with an empty line.
      for (const std::string& id : LeaderLine(races.Get(race, "LEADER_" + std::to_string(n))))
      {
        size_t row = UnitRow(id);
        line += (line.empty() ? "" : ", ") + Text(units.Get(row, "NAME_TXT")) + " (" +
                units.Get(row, "HIT_POINT") + ", " + units.Get(row, "LEADERSHIP") + ", " +
                Format("%.0f", WorthPer100Gold(row)) + ")";
      }
      out += "| " + std::to_string(n) + " | " + line + " |\n";
    }
  }
  out += "\n";
}

void ContentCheck::PrintOthers(const std::string& raceId, std::string& out)
{
  const ContentTable& units = m_tables.at("GUnits");
  out += "| Kind | Unit | HP | Armour | Worth |\n|---|---|---|---|---|\n";
  static const char* const kinds[] = {"", "",        "noble", "", "summon", "illusion", "neutral leader",
                                      "", "guardian"};
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    int category = units.GetInt(row, "UNIT_CAT");
    // The neutral section lists only neutral leaders here, its soldiers being in PrintSoldiers. A
    // race's section takes its nobles, summons, illusions and guardians; its leaders have their
    // table in PrintLeaders.
    bool mine = raceId.empty()
                    ? category == kNeutralLeader
                    : units.Get(row, "RACE_ID") == raceId && (category == kNoble || category == kSummon ||
                                                              category == kIllusion || category == kGuardian);
    if (mine)
    {
      // Nobles are shown at their noble worth and the others at the fighting worth, so the numbers
      // in this column do not compare between nobles and the rest.
      out += "| " + std::string(Name(kinds, 9, category)) + " | " + Text(units.Get(row, "NAME_TXT")) + " | " +
             units.Get(row, "HIT_POINT") + " | " + units.Get(row, "ARMOR") + " | " +
             Format("%.0f", category == kNoble ? NobleWorthOf(row) : WorthOf(row)) + " |\n";
    }
  }
  out += "\n";
}

void ContentCheck::PrintSpells(const std::string& raceId, std::string& out)
{
  const ContentTable& spells = m_tables.at("GSpells");
  out += "| Level | Spell | Kind | Mana | Worth | Per mana | Off by |\n|---|---|---|---|---|---|---|\n";
  std::vector<size_t> rows;
  for (size_t row = 0; row < spells.GetRowCount(); ++row)
  {
    std::vector<std::string> races = SpellRaces(spells.Get(row, "SPELL_ID"));
    bool common = races.size() > 1;
    // The neutral section takes spells that more than one race researches, a race's section those
    // that it alone researches. A spell that no lord researches appears in neither.
    if ((raceId.empty() && common) || (!common && races.size() == 1 && races.front() == raceId))
      rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [&](size_t a, size_t b) { return spells.GetInt(a, "LEVEL") < spells.GetInt(b, "LEVEL"); });
  int raceMana = RaceMana(raceId);
  for (size_t row : rows)
  {
    std::array<int, 5> cost = ParseCurrencyAmounts(spells.Get(row, "CASTING_C"));
    // A common spell's gold is turned into mana so that both sorts share one rate: at 2.5 gold a
    // mana, 200 gold count as 80 mana. A race's spell counts only the mana that its capital earns.
    double mana = raceId.empty() ? cost[0] / BalanceModel::kGoldPerMana : cost[raceMana];
    double worth = m_model.SpellWorth(SpellStatsOf(row));
    // A spell without a cost in the expected currency gets a rate of 0, which avoids a division by
    // zero.
    double rate = mana > 0 ? worth / mana : 0;
    double off = BalanceModel::DeviationPercent(rate, BalanceModel::kWorthPerMana);
    std::string name = Text(spells.Get(row, "NAME_TXT"));
    out += "| " + spells.Get(row, "LEVEL") + " | " + name + " | " +
           SpellWord(spells.GetInt(row, "CATEGORY")) + " | " + Format("%.0f", mana) + " | " +
           Format("%.0f", worth) + " | " + Format("%.1f", rate) + " | " + Format("%+.0f%%", off) +
           (IsOff(off) ? " !!" : "") + " |\n";
    if (IsOff(off))
    {
      Finding(spells.Get(row, "SPELL_ID") + " " + name + ": " + Format("%.1f", rate) +
              " worth per mana, the model " + Format("%.1f", BalanceModel::kWorthPerMana));
    }
  }
  out += "\n";
}

std::string ContentCheck::Run(int tolerancePercent)
{
  // The tolerance must be set before the tables are printed, because the printing methods already
  // call IsOff. Clearing the list keeps a second run from repeating the findings of the first.
  m_tolerance = tolerancePercent;
  m_findings.clear();
  std::string out =
      "# Sample game data against the balance model\n\nTolerance: " + std::to_string(m_tolerance) +
      "% of the model's worth per gold and per mana.\n\n";
  const ContentTable& races = m_tables.at("Grace");
  // The loop runs one step past the last race: that step has an empty race id and prints the
  // neutral units and common spells. With six races it makes seven sections.
  for (size_t race = 0; race <= races.GetRowCount(); ++race)
  {
    std::string raceId = race < races.GetRowCount() ? races.Get(race, "RACE_ID") : "";
    out += "## " +
           (raceId.empty() ? std::string("Neutrals and common spells") : Text(races.Get(race, "NAME_TXT"))) +
           "\n\n";
    PrintSoldiers(raceId, out);
    // Leaders are looked up through the race's row in Grace, which the neutral section does not
    // have.
    if (!raceId.empty())
      PrintLeaders(raceId, out);
    PrintOthers(raceId, out);
    PrintSpells(raceId, out);
  }
  CheckSpellMana();
  CheckSpellLadders();
  CheckWandCosts();
  CheckSpellPrices();
  CheckItemPrices();
  CheckSummons();
  CheckUpgradeGrowth();
  CheckUpgradeImmunities();
  CheckRaceImmunities();
  CheckAnswerableWards();
  CheckDescriptionReach();
  CheckLeaderLines();
  CheckLeaderPrices();
  CheckLeaderUpgrades();
  CheckNoblePrices();
  CheckGuardians();
  CheckRaceTemplates();
  CheckSpecialBranches();
  CheckMoveAbilities();
  CheckBuildingTexts();
  CheckNeutralPrices();
  CheckFirstHires();
  CheckKillExperience();
  CheckCapitalNobles();
  CheckDifficulties();
  // The findings are written last because the tables above and the checks have both been adding to
  // them.
  out += "## Findings\n\n";
  for (const std::string& finding : m_findings)
    out += "- " + finding + "\n";
  if (m_findings.empty())
    out += "None.\n";
  return out;
}

// A race's spells cost its own mana and nothing else; the common spells
// cost gold only.
void ContentCheck::CheckSpellMana()
{
  const ContentTable& spells = m_tables.at("GSpells");
  for (size_t row = 0; row < spells.GetRowCount(); ++row)
  {
    std::string id = spells.Get(row, "SPELL_ID");
    std::vector<std::string> races = SpellRaces(id);
    // A common spell expects position 0, the gold. A race's spell expects the position of the mana
    // that its capital earns.
    int mana = races.size() == 1 ? RaceMana(races.front()) : 0;
    for (const char* column : {"CASTING_C", "BUY_C"})
    {
      std::array<int, 5> cost = ParseCurrencyAmounts(spells.Get(row, column));
      // For a race's spell the gold is not looked at, since CheckSpellPrices expects gold beside
      // the mana in BUY_C. A common spell is tested from position 0, so gold must be there and
      // mana must not.
      for (int kind = races.size() == 1 ? 1 : 0; kind < 5; ++kind)
      {
        // The expected currency must have an amount and the others none. With mana 3, the cost 0,
        // 0, 0, 50, 0 passes; 0, 20, 0, 50, 0 fails at position 1. The break keeps it to one
        // finding a column.
        if ((kind == mana) != (cost[kind] > 0))
        {
          Finding(id + " " + Text(spells.Get(row, "NAME_TXT")) + ": " + column +
                  " is not paid in the mana of the race that researches it");
          break;
        }
      }
    }
  }
}

// A race's spells (and the common ones) climb in cost with their level: no
// spell costs less than the cheapest spell of a lower level.
void ContentCheck::CheckSpellLadders()
{
  const ContentTable& spells = m_tables.at("GSpells");
  std::map<std::string, std::vector<size_t>> ladders;
  for (size_t row = 0; row < spells.GetRowCount(); ++row)
  {
    std::vector<std::string> races = SpellRaces(spells.Get(row, "SPELL_ID"));
    // Spells that are not researched by exactly one race share the ladder with the empty key,
    // which is measured in gold.
    ladders[races.size() == 1 ? races.front() : ""].push_back(row);
  }
  for (const auto& [raceId, rows] : ladders)
  {
    int mana = raceId.empty() ? 0 : RaceMana(raceId);
    auto cost = [&](size_t row) { return ParseCurrencyAmounts(spells.Get(row, "CASTING_C"))[mana]; };
    std::map<int, size_t> cheapest; // per level, its cheapest spell
    for (size_t row : rows)
    {
      // emplace keeps the entry already there and says so through fresh; the entry then moves to
      // the new row only when that one is cheaper, so of equal costs the first row stays.
      auto [entry, fresh] = cheapest.emplace(spells.GetInt(row, "LEVEL"), row);
      if (!fresh && cost(row) < cost(entry->second))
        entry->second = row;
    }
    for (size_t row : rows)
    {
      // The map runs from the lowest level up, and the first lower level that is dearer is named.
      // With cheapest costs of 30 at level 1 and 50 at level 2, a level 3 spell at 40 is reported
      // against level 2.
      for (const auto& [level, lower] : cheapest)
      {
        if (level < spells.GetInt(row, "LEVEL") && cost(lower) > cost(row))
        {
          Finding(spells.Get(row, "SPELL_ID") + " " + Text(spells.Get(row, "NAME_TXT")) + ": level " +
                  spells.Get(row, "LEVEL") + " costs " + std::to_string(cost(row)) + ", less than level " +
                  std::to_string(level) + "'s " + Text(spells.Get(lower, "NAME_TXT")) + " at " +
                  std::to_string(cost(lower)));
          break;
        }
      }
    }
  }
}

// Research and buying follow the spell's level: a mage lord researches for
// 100 gold a level, every other lord for 150, a race's spell adding 25 of its
// mana a level; a spell bought costs 250 gold a level, a race's spell adding
// 50 of its mana a level.
void ContentCheck::CheckSpellPrices()
{
  const ContentTable& spells = m_tables.at("GSpells");
  const ContentTable& research = m_tables.at("GSpellR");
  const ContentTable& lords = m_tables.at("GLord");
  // The four manas are added up, so this check sees how much mana is asked but not which kind; the
  // kind is tested by CheckSpellMana.
  auto manaOf = [](const std::array<int, 5>& amounts)
  { return amounts[1] + amounts[2] + amounts[3] + amounts[4]; };
  for (size_t row = 0; row < spells.GetRowCount(); ++row)
  {
    std::string id = spells.Get(row, "SPELL_ID");
    int level = spells.GetInt(row, "LEVEL");
    // Here a spell is common when its casting costs no mana, whoever researches it, unlike in
    // CheckSpellMana, which goes by the researching races.
    bool common = manaOf(ParseCurrencyAmounts(spells.Get(row, "CASTING_C"))) == 0;
    std::array<int, 5> buy = ParseCurrencyAmounts(spells.Get(row, "BUY_C"));
    // At level 3 buying must cost exactly 750 gold, with 150 mana for a race's spell and none for
    // a common one. The tolerance plays no part here.
    if (buy[0] != 250 * level || manaOf(buy) != (common ? 0 : 50 * level))
      Finding(id + " " + Text(spells.Get(row, "NAME_TXT")) + ": buying does not follow level " +
              std::to_string(level));
    for (size_t entry : research.FindRows("SPELL_ID", id))
    {
      std::string lordId = research.Get(entry, "LORD_ID");
      std::vector<size_t> lord = lords.FindRows("LORD_ID", lordId);
      // Lord category 1 pays the lower rate; a lord id that is not in GLord falls to 150. For a
      // race's spell of level 2 this makes 200 or 300 gold, and 50 mana in both cases.
      int gold = !lord.empty() && lords.GetInt(lord.front(), "CATEGORY") == 1 ? 100 : 150;
      std::array<int, 5> cost = ParseCurrencyAmounts(research.Get(entry, "RESEARCH"));
      if (cost[0] != gold * level || manaOf(cost) != (common ? 0 : 25 * level))
        Finding(id + " " + Text(spells.Get(row, "NAME_TXT")) + ": research by " + lordId +
                " does not follow level " + std::to_string(level));
    }
  }
}

// An item's price follows what it gives: armour, weapons and jewels 20 gold
// a point of their modifier's worth, banners (the whole stack) 25, potions
// that last a while 3, permanent elixirs 35, a healing potion 1 gold a hit
// point, a scroll twice and a wand ten times the gold of its spell's casting
// (2.5 gold a mana). A drawback in a modifier lowers the worth.
void ContentCheck::CheckItemPrices()
{
  const ContentTable& items = m_tables.at("GItem");
  const ContentTable& spells = m_tables.at("GSpells");
  const ContentTable& lines = m_tables.at("GModifL");
  // Keyed by ITEM_CAT. Categories 6, 9 and 10 are missing because their prices do not come from a
  // modifier; they are worked out in the branches below.
  static const std::map<int, double> kGoldPerWorth = {{1, 20}, {2, 20}, {3, 20}, {4, 25}, {5, 3}, {8, 35}};
  for (size_t row = 0; row < items.GetRowCount(); ++row)
  {
    int category = items.GetInt(row, "ITEM_CAT");
    double expected = 0;
    if (auto rate = kGoldPerWorth.find(category); rate != kGoldPerWorth.end())
    {
      // Categories 5 and 8 are drunk rather than worn, so their effect is found under MOD_POTION
      // and not under MOD_EQUIP.
      std::string modifier = items.Get(row, category == 5 || category == 8 ? "MOD_POTION" : "MOD_EQUIP");
      std::vector<ModifierLine> effect;
      for (size_t line : lines.FindRows("BELONGS_TO", modifier))
        effect.push_back({lines.GetInt(line, "TYPE"), lines.GetInt(line, "PERCENT"),
                          lines.GetInt(line, "NUMBER"), lines.GetInt(line, "IMMUNECAT")});
      // Signed worth lets a drawback count against the gains: a net worth of 10 in category 1
      // makes 200 gold.
      expected = rate->second * BalanceModel::SignedModifierWorth(effect);
    }
    else if (category == 6)
      expected = items.GetInt(row, "HP_POTION");
    else if (category == 9 || category == 10)
    {
      for (size_t spell : spells.FindRows("SPELL_ID", items.Get(row, "SPELL_ID")))
      {
        std::array<int, 5> cost = ParseCurrencyAmounts(spells.Get(spell, "CASTING_C"));
        // The casting cost is brought to gold first. At 2.5 gold a mana, a spell of 40 mana counts
        // as 100 gold, so its scroll should cost 200 and its wand 1000.
        double gold = cost[0] + BalanceModel::kGoldPerMana * (cost[1] + cost[2] + cost[3] + cost[4]);
        expected = gold * (category == 9 ? 2 : 10);
      }
    }
    // Items of other categories, scrolls and wands without a known spell and modifiers with no net
    // gain end here: the model has no price to compare theirs with.
    if (expected <= 0)
      continue;
    int price = ParseCurrencyAmounts(items.Get(row, "VALUE"))[0];
    if (IsOff(BalanceModel::DeviationPercent(price, expected)))
      Finding(items.Get(row, "ITEM_ID") + " " + Text(items.Get(row, "NAME_TXT")) + ": costs " +
              std::to_string(price) + " gold, the model " + Format("%.0f", expected));
  }
}

// A wand casts its spell for what the spell costs: gold for a common spell,
// the race's mana for a race's.
void ContentCheck::CheckWandCosts()
{
  const ContentTable& items = m_tables.at("GItem");
  const ContentTable& spells = m_tables.at("GSpells");
  for (size_t row = 0; row < items.GetRowCount(); ++row)
  {
    if (items.GetInt(row, "ITEM_CAT") != kWandCategory)
      continue;
    std::array<int, 5> wand = ParseCurrencyAmounts(items.Get(row, "CASTING"));
    for (size_t spell : spells.FindRows("SPELL_ID", items.Get(row, "SPELL_ID")))
    {
      std::array<int, 5> own = ParseCurrencyAmounts(spells.Get(spell, "CASTING_C"));
      for (int kind = 0; kind < 5; ++kind)
      {
        // Only the presence of a currency is compared, not the amount: a wand that asks 10 of a
        // mana matches a spell that asks 40 of the same. The first difference ends the comparison
        // with that spell.
        if ((wand[kind] > 0) != (own[kind] > 0))
        {
          Finding(items.Get(row, "ITEM_ID") + " " + Text(items.Get(row, "NAME_TXT")) +
                  ": casts in other currencies than its spell " + Text(spells.Get(spell, "NAME_TXT")));
          break;
        }
      }
    }
  }
}

// Every summoned unit has a spell, and the spell's texts name that unit.
void ContentCheck::CheckSummons()
{
  const ContentTable& units = m_tables.at("GUnits");
  const ContentTable& spells = m_tables.at("GSpells");
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    int category = units.GetInt(row, "UNIT_CAT");
    // Illusions pass this test too, since they also need a spell that calls them; only the search
    // for the name further down is limited to summons.
    if (category != kSummon && category != kIllusion)
      continue;
    std::string id = units.Get(row, "UNIT_ID");
    std::vector<size_t> casting = spells.FindRows("UNIT_ID", id);
    if (casting.empty())
      Finding(id + " " + UnitName(id) + ": no spell summons it");
    for (size_t spell : casting)
    {
      // Name and description are joined with a space and searched as one text, so the unit may be
      // named in either. Both sides are put in lower case, which makes "Bone Wolf" match "bone
      // wolf".
      std::string texts =
          Lower(Text(spells.Get(spell, "NAME_TXT")) + " " + Text(spells.Get(spell, "DESC_TXT")));
      if (category == kSummon && texts.find(Lower(UnitName(id))) == std::string::npos)
        Finding(spells.Get(spell, "SPELL_ID") + ": its texts do not name the summoned " + UnitName(id));
    }
  }
}

// An upgraded soldier or a higher leader has more hit points and, when it
// deals damage the same way, more damage than the type it grows from.
void ContentCheck::CheckUpgradeGrowth()
{
  const ContentTable& units = m_tables.at("GUnits");
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    size_t previous = UnitRow(units.Get(row, "PREV_ID"));
    // A unit whose PREV_ID names no known unit begins a line and has nothing to be compared with.
    if (previous == SIZE_MAX)
      continue;
    AttackStats now = AttackOf(row), before = AttackOf(previous);
    // Classes 3 and 4 are "damage" and "drain" in kClassNames; class 5, "heal", is compared by its
    // healing amount instead.
    bool dealsDamage = now.attackClass == 3 || now.attackClass == 4;
    // An upgrade that starts striking all foes adds reach rather than damage.
    bool sameKind = now.attackClass == before.attackClass && now.reach == before.reach;
    // Equal values count as too little: 100 hit points after 100 are reported, 101 are not. Damage
    // and healing are compared only when class and reach have stayed the same.
    if (units.GetInt(row, "HIT_POINT") <= units.GetInt(previous, "HIT_POINT") ||
        (dealsDamage && sameKind && now.damage <= before.damage) ||
        (now.attackClass == 5 && sameKind && now.heal <= before.heal))
      Finding(units.Get(row, "UNIT_ID") + " " + UnitName(units.Get(row, "UNIT_ID")) +
              ": adds too little to " + UnitName(units.Get(previous, "UNIT_ID")));
  }
}

// Every racial leader line rises to level 5.
void ContentCheck::CheckLeaderLines()
{
  const ContentTable& units = m_tables.at("GUnits");
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    if (units.GetInt(row, "UNIT_CAT") != kLeader || units.GetInt(row, "LEVEL") != 1)
      continue;
    std::string id = units.Get(row, "UNIT_ID");
    int level = 1;
    // The walk climbs from a first-level leader to its successors until none is found. The level
    // is counted from these steps, not read from the LEVEL column.
    for (bool found = true; found;)
    {
      found = false;
      // FindRows has already run with the old id when the loop assigns a new one, so the rows
      // being walked do not change; the new id is used in the next round.
      for (size_t next : units.FindRows("PREV_ID", id))
      {
        if (units.GetInt(next, "UNIT_CAT") == kLeader)
        {
          id = units.Get(next, "UNIT_ID");
          ++level;
          found = true;
        }
      }
    }
    if (level < kTopLeaderLevel)
      Finding(units.Get(row, "UNIT_ID") + " " + UnitName(units.Get(row, "UNIT_ID")) +
              ": the line ends at level " + std::to_string(level));
  }
}

// The same line of leaders is worth the same per gold in every race: the
// lords start with their fighter leader, so a race whose leader is worth
// twice the others' starts far ahead.
void ContentCheck::CheckLeaderPrices()
{
  const ContentTable& races = m_tables.at("Grace");
  const ContentTable& units = m_tables.at("GUnits");
  // Each of the four leader slots is compared on its own, level by level, so a fighter leader is
  // set against the same slot of the other races and not against the rest of its own race.
  for (int n = 1; n <= 4; ++n)
  {
    std::vector<std::vector<std::string>> lines;
    for (size_t race = 0; race < races.GetRowCount(); ++race)
      lines.push_back(LeaderLine(races.Get(race, "LEADER_" + std::to_string(n))));
    for (size_t level = 0; level < static_cast<size_t>(kTopLeaderLevel); ++level)
    {
      std::vector<size_t> rows;
      for (const std::vector<std::string>& line : lines)
      {
        // A race whose line ends earlier is left out at this level, and the mean is taken over the
        // races that reach it.
        if (level < line.size())
          rows.push_back(UnitRow(line[level]));
      }
      // One leader alone would be its own mean and could never be off.
      if (rows.size() < 2)
        continue;
      double mean = 0;
      // Each rate is divided before it is added, so the sum is already the mean: rates of 80, 100
      // and 120 give 100. The leader being judged is part of that mean.
      for (size_t row : rows)
        mean += WorthPer100Gold(row) / rows.size();
      for (size_t row : rows)
      {
        double off = BalanceModel::DeviationPercent(WorthPer100Gold(row), mean);
        if (IsOff(off))
          Finding(units.Get(row, "UNIT_ID") + " " + Text(units.Get(row, "NAME_TXT")) + ": " +
                  Format("%.0f", WorthPer100Gold(row)) +
                  " worth per 100 gold, the races' leaders of its line and "
                  "level " +
                  Format("%.0f", mean));
      }
    }
  }
}

// An upgrade keeps every immunity of the type it grows from.
void ContentCheck::CheckUpgradeImmunities()
{
  const ContentTable& units = m_tables.at("GUnits");
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    std::string id = units.Get(row, "UNIT_ID"), previous = units.Get(row, "PREV_ID");
    if (UnitRow(previous) == SIZE_MAX)
      continue;
    std::map<int, int> now = ImmunitiesOf(id);
    for (const auto& [source, category] : ImmunitiesOf(previous))
    {
      // now is a copy, and reading a missing source from it gives 0. So an immunity that is gone
      // is reported, and so is one that falls from 3 (always) to 2 (once); a rise is accepted.
      if (now[source] < category)
        Finding(id + " " + UnitName(id) + ": loses the immunity to source " + std::to_string(source) +
                " of " + UnitName(previous));
    }
  }
}

// What every soldier of a race is immune to (the undead to death), its
// leaders are too.
void ContentCheck::CheckRaceImmunities()
{
  const ContentTable& races = m_tables.at("Grace");
  const ContentTable& units = m_tables.at("GUnits");
  for (size_t race = 0; race < races.GetRowCount(); ++race)
  {
    std::string raceId = races.Get(race, "RACE_ID");
    std::map<int, int> shared;
    bool first = true;
    for (size_t row = 0; row < units.GetRowCount(); ++row)
    {
      if (units.GetInt(row, "UNIT_CAT") != kSoldier || units.Get(row, "RACE_ID") != raceId)
        continue;
      std::map<int, int> own = ImmunitiesOf(units.Get(row, "UNIT_ID"));
      // The first soldier's immunities are the start. Later soldiers can only lower them, so a
      // source that the first one lacks cannot be shared and need not be added.
      if (first)
        shared = own;
      // Each source keeps the weakest category among the soldiers, and a soldier without the
      // source counts as 1. Categories 3, 3 and 2 leave 2; one soldier without the source leaves
      // 1.
      for (auto& [source, category] : shared)
        category = std::min(category, own.count(source) ? own[source] : 1);
      first = false;
    }
    for (size_t row = 0; row < units.GetRowCount(); ++row)
    {
      if (units.GetInt(row, "UNIT_CAT") != kLeader || units.Get(row, "RACE_ID") != raceId)
        continue;
      std::string id = units.Get(row, "UNIT_ID");
      std::map<int, int> own = ImmunitiesOf(id);
      for (const auto& [source, category] : shared)
      {
        // A value of 1 means that some soldier lacks the immunity, so nothing is asked of the
        // leaders. A leader without the source reads as 0 and is reported.
        if (category > 1 && own[source] < category)
          Finding(id + " " + UnitName(id) + ": lacks the immunity to source " + std::to_string(source) +
                  " that every soldier of its race has");
      }
    }
  }
}

// No unit is always warded against the source of most of another race's
// blows (the damage and drain attacks of its soldiers and leaders): that
// race could not wound it. A ward that holds once is answerable.
void ContentCheck::CheckAnswerableWards()
{
  const ContentTable& races = m_tables.at("Grace");
  const ContentTable& units = m_tables.at("GUnits");
  // The blows are counted in a first pass over the units, by race and source and in total, because
  // the second pass compares each unit with the full counts of the other races.
  std::map<std::string, std::map<int, int>> blowsBySource;
  std::map<std::string, int> blows;
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    const int category = units.GetInt(row, "UNIT_CAT");
    const AttackStats attack = AttackOf(row);
    if ((category == kSoldier || category == kLeader) && (attack.attackClass == 3 || attack.attackClass == 4))
    {
      ++blowsBySource[units.Get(row, "RACE_ID")][attack.source];
      ++blows[units.Get(row, "RACE_ID")];
    }
  }
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    const std::string id = units.Get(row, "UNIT_ID");
    for (size_t race = 0; race < races.GetRowCount(); ++race)
    {
      const std::string raceId = races.Get(race, "RACE_ID");
      // A unit is not measured against its own race, and a race without damage or drain attacks
      // has no blows to be warded off.
      if (raceId == units.Get(row, "RACE_ID") || blows[raceId] == 0)
        continue;
      int warded = 0;
      // Only category 3, the lasting immunity, counts. The categories come straight from GImmu, so
      // the full immunity that StatsOf gives to illusions is not applied here.
      for (const auto& [source, category] : ImmunitiesOf(id))
        warded += category == 3 ? blowsBySource[raceId][source] : 0;
      // Doubling keeps the test for more than half in whole numbers: 11 of 20 blows are reported
      // (22 > 20), 10 of 20 are not.
      if (2 * warded > blows[raceId])
        Finding(id + " " + UnitName(id) + ": always immune to " + std::to_string(warded) + " of the " +
                std::to_string(blows[raceId]) + " blows of " + Text(races.Get(race, "NAME_TXT")));
    }
  }
}

// A description that speaks of a whole company or of all foes belongs to an
// attack on all targets.
void ContentCheck::CheckDescriptionReach()
{
  // The expression is static because compiling it is slow and the same one serves all units. It
  // ignores case and finds phrases such as "the whole company" or "all his foes" anywhere in the
  // text.
  static const std::regex many(
      R"(\b(whole (company|ranks|armies|army|fleets)|all (his |her |its )?foes|every foe))",
      std::regex::icase);
  const ContentTable& units = m_tables.at("GUnits");
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    std::string text = Text(units.Get(row, "DESC_TXT"));
    // Reach 2 ("any") and 3 ("adjacent") both count as one target here, as does a unit without an
    // attack row unless its default reach is 1.
    if (AttackOf(row).reach != kReachAll && std::regex_search(text, many))
      Finding(units.Get(row, "UNIT_ID") + " " + UnitName(units.Get(row, "UNIT_ID")) +
              ": the description speaks of many targets, the attack reaches one: \"" + text + "\"");
  }
}

// Every lord offers its own set of leader upgrades, all within the levels
// that leaders reach.
void ContentCheck::CheckLeaderUpgrades()
{
  const ContentTable& lords = m_tables.at("GLord");
  const ContentTable& upgrades = m_tables.at("GLeaUpg");
  // The set of modifiers is the key, so two lords with equal sets meet at one entry, whatever
  // order their rows are in. Minimum levels are not part of the key, and two lords without
  // upgrades also count as equal.
  std::map<std::set<std::string>, std::string> sets;
  for (size_t lord = 0; lord < lords.GetRowCount(); ++lord)
  {
    std::string id = lords.Get(lord, "LORD_ID");
    std::set<std::string> set;
    for (size_t row : upgrades.FindRows("BELONGS_TO", id))
    {
      set.insert(upgrades.Get(row, "MODIF_ID"));
      if (upgrades.GetInt(row, "MIN_LEVEL") > kTopLeaderLevel)
        Finding(id + ": upgrade " + upgrades.Get(row, "MODIF_ID") + " needs a level no leader reaches");
    }
    // emplace leaves the first lord with a set in place, and later ones with the same set are
    // reported against that lord.
    auto [other, fresh] = sets.emplace(set, id);
    if (!fresh)
      Finding(id + ": offers the same leader upgrades as " + other->second);
  }
}

// A noble's hiring price buys the model's noble worth: the fastest and
// farthest-seeing noble is not the cheapest.
void ContentCheck::CheckNoblePrices()
{
  const ContentTable& units = m_tables.at("GUnits");
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    if (units.GetInt(row, "UNIT_CAT") != kNoble)
      continue;
    double worth = NobleWorthOf(row);
    int price = ParseCurrencyAmounts(units.Get(row, "ENROLL_C"))[0];
    // The model's noble rate is a constant of its own, since noble worth and fighting worth are
    // different scales. A noble without a gold price gets rate 0.
    double rate = price > 0 ? worth * 100 / price : 0;
    if (IsOff(BalanceModel::DeviationPercent(rate, BalanceModel::kNobleWorthPer100Gold)))
      Finding(units.Get(row, "UNIT_ID") + " " + UnitName(units.Get(row, "UNIT_ID")) + ": " +
              Format("%.0f", rate) + " noble worth per 100 gold, the model " +
              Format("%.0f", BalanceModel::kNobleWorthPer100Gold));
  }
}

// No race's capital is much easier to take than another's: every guardian
// is worth the races' mean within the tolerance, however its flavour mixes
// hit points, armour and blows.
void ContentCheck::CheckGuardians()
{
  const ContentTable& units = m_tables.at("GUnits");
  std::vector<size_t> rows;
  double mean = 0;
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    if (units.GetInt(row, "UNIT_CAT") == kGuardian)
      rows.push_back(row);
  }
  // The mean needs the number of guardians before it can be summed, so they are gathered first.
  // Without guardians neither loop runs and nothing is divided by zero.
  for (size_t row : rows)
    mean += WorthOf(row) / rows.size();
  for (size_t row : rows)
  {
    double off = BalanceModel::DeviationPercent(WorthOf(row), mean);
    if (IsOff(off))
      Finding(units.Get(row, "UNIT_ID") + " " + UnitName(units.Get(row, "UNIT_ID")) + ": worth " +
              Format("%.0f", WorthOf(row)) + ", the races' guardians " + Format("%.0f", mean));
  }
}

// Guardians, nobles and experience tables are the races' own.
void ContentCheck::CheckRaceTemplates()
{
  const ContentTable& races = m_tables.at("Grace");
  const ContentTable& units = m_tables.at("GUnits");
  // Sets drop equal values, so a value that two races share leaves the set smaller than the number
  // of races.
  std::set<double> guardians, nobles;
  std::set<int> experience;
  for (size_t race = 0; race < races.GetRowCount(); ++race)
  {
    size_t guardian = UnitRow(races.Get(race, "GUARDIAN"));
    size_t noble = UnitRow(races.Get(race, "NOBLE"));
    size_t fighter = UnitRow(races.Get(race, "SOLDIER_1"));
    // A race that lacks one of the three units adds nothing to the sets, which leaves them short
    // and leads to the finding below as well.
    if (guardian == SIZE_MAX || noble == SIZE_MAX || fighter == SIZE_MAX)
      continue;
    // Rounding makes guardians equal whose worths differ by a fraction only, and it keeps tiny
    // floating-point differences from passing as a difference.
    guardians.insert(std::round(WorthOf(guardian)));
    // Two values are packed into one number: negotiation 5 and movement 20 give 5020. The pairs
    // stay distinct as long as movement is below 1000.
    nobles.insert(units.GetInt(noble, "NEGOTIATE") * 1000 + units.GetInt(noble, "MOVE"));
    experience.insert(units.GetInt(fighter, "XP_NEXT"));
  }
  size_t count = races.GetRowCount();
  if (guardians.size() != count || nobles.size() != count || experience.size() != count)
    Finding("guardians, nobles or experience tables are copied between races");
}

// Each race's special branch grows beyond its first level.
void ContentCheck::CheckSpecialBranches()
{
  const ContentTable& races = m_tables.at("Grace");
  const ContentTable& units = m_tables.at("GUnits");
  for (size_t race = 0; race < races.GetRowCount(); ++race)
  {
    std::string raceId = races.Get(race, "RACE_ID");
    int count = 0;
    // Branch 4 is "special" in kBranchNames. The units are counted and not their levels: two or
    // more of the race's soldiers in the branch pass.
    for (size_t row = 0; row < units.GetRowCount(); ++row)
      count += units.GetInt(row, "UNIT_CAT") == kSoldier && units.Get(row, "RACE_ID") == raceId &&
               units.GetInt(row, "BRANCH") == 4;
    if (count < 2)
      Finding(raceId + ": the special branch has a single unit");
  }
}

// Move abilities are given where they pay: no leader walks on plain ground
// with an ability (a road would no longer speed it up); a stack that crosses
// water or forest with ease says so in its texts or kind.
void ContentCheck::CheckMoveAbilities()
{
  const ContentTable& abilities = m_tables.at("GMAbi");
  const ContentTable& units = m_tables.at("GUnits");
  for (size_t row = 0; row < abilities.GetRowCount(); ++row)
  {
    std::string id = abilities.Get(row, "UNIT_ID");
    int ground = abilities.GetInt(row, "M_ABILITY");
    // Ability 4 is reported for whoever has it, before the tests that concern the plain ability
    // alone.
    if (ground == 4)
      Finding(id + " " + UnitName(id) + ": a mountain ability changes no cost");
    if (ground != 1)
      continue;
    // The abilities are spread over one row each, so the unit's other rows have to be gathered
    // before it can be told whether the plain ability is part of flight.
    std::set<int> grounds;
    for (size_t other : abilities.FindRows("UNIT_ID", id))
      grounds.insert(abilities.GetInt(other, "M_ABILITY"));
    size_t unit = UnitRow(id);
    // A unit that has abilities 2 and 3 beside the plain one counts as flying and is left alone;
    // neutral leaders are also exempt in the test that follows.
    bool flies = grounds.count(2) && grounds.count(3);
    if (!flies && unit != SIZE_MAX && units.GetInt(unit, "UNIT_CAT") != kNeutralLeader)
      Finding(id + " " + UnitName(id) + ": the plain ability without flight only takes roads away");
  }
}

// A unit building's description names the unit it upgrades or lets hire.
void ContentCheck::CheckBuildingTexts()
{
  const ContentTable& buildings = m_tables.at("GBuild");
  const ContentTable& units = m_tables.at("GUnits");
  for (size_t row = 0; row < buildings.GetRowCount(); ++row)
  {
    // Only buildings of category 4 serve units; the others have no unit to name.
    if (buildings.GetInt(row, "CATEGORY") != 4)
      continue;
    std::string id = buildings.Get(row, "BUILD_ID");
    std::string text = Text(buildings.Get(row, "DESC_TXT"));
    // A building serves the units that need it for their upgrade and those that need it for
    // hiring, so both columns are searched. A building in neither is reported.
    std::vector<size_t> served = units.FindRows("UPGRADE_B", id);
    for (size_t unit : units.FindRows("ENROLL_B", id))
      served.push_back(unit);
    if (served.empty())
      Finding(id + " " + Text(buildings.Get(row, "NAME_TXT")) + ": serves no unit");
    for (size_t unit : served)
    {
      // The name must stand in the description exactly as in the unit's name text; unlike in
      // CheckSummons, upper and lower case differ here.
      if (text.find(Text(units.Get(unit, "NAME_TXT"))) == std::string::npos)
        Finding(id + ": the description does not name " + Text(units.Get(unit, "NAME_TXT")));
    }
  }
}

// Neutral soldiers and leaders can be hired, so they have prices.
void ContentCheck::CheckNeutralPrices()
{
  const ContentTable& units = m_tables.at("GUnits");
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    int category = units.GetInt(row, "UNIT_CAT");
    // Only the gold counts as a price, so a neutral priced in mana alone is reported.
    if ((category == kNeutralSoldier || category == kNeutralLeader) &&
        ParseCurrencyAmounts(units.Get(row, "ENROLL_C"))[0] <= 0)
      Finding(units.Get(row, "UNIT_ID") + " " + UnitName(units.Get(row, "UNIT_ID")) + ": no price");
  }
}

// A race's first-level soldiers are what a lord hires in the first turns of
// every game: they keep closer to the model than the rest, so that no race's
// first company gets more or less than it paid for. A soldier beyond the
// wider tolerance is named by the soldiers' table already.
void ContentCheck::CheckFirstHires()
{
  const ContentTable& units = m_tables.at("GUnits");
  // The smaller limit applies, so a run with a tighter tolerance than the one for first hires is
  // not loosened by it.
  const int tolerance = std::min(m_tolerance, BalanceModel::kFirstHireTolerancePercent);
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    if (units.GetInt(row, "UNIT_CAT") != kSoldier || units.GetInt(row, "LEVEL") != 1 ||
        units.Get(row, "RACE_ID").empty())
      continue;
    const double rate = WorthPer100Gold(row);
    const double off = BalanceModel::DeviationPercent(rate, BalanceModel::kWorthPer100Gold);
    // Findings are limited to the band between the two limits. Were these 5 and 15, a soldier off
    // by 8 would be reported here, while one off by 20 already has its finding from PrintSoldiers.
    if (std::fabs(off) > tolerance && !IsOff(off))
      Finding(units.Get(row, "UNIT_ID") + " " + UnitName(units.Get(row, "UNIT_ID")) + ": a first hire at " +
              Format("%.0f", rate) + " worth per 100 gold, " + Format("%+.0f", off) +
              " % from the model (first hires within " + std::to_string(tolerance) + " %)");
  }
}

// Killing a soldier gives 10 + 0.7 x its worth in experience, so a unit made
// stronger or dearer is also worth more to its killer.
void ContentCheck::CheckKillExperience()
{
  const ContentTable& units = m_tables.at("GUnits");
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    int category = units.GetInt(row, "UNIT_CAT");
    if (category != kSoldier && category != kNeutralSoldier)
      continue;
    // A soldier worth 100 should give 10 + 70 = 80 experience. The constant 10 keeps a reward for
    // the weakest units.
    double expected = 10 + 0.7 * WorthOf(row);
    double off = BalanceModel::DeviationPercent(units.GetInt(row, "XP_KILLED"), expected);
    if (IsOff(off))
      Finding(units.Get(row, "UNIT_ID") + " " + UnitName(units.Get(row, "UNIT_ID")) + ": gives " +
              units.Get(row, "XP_KILLED") + " experience to its killer, the model " +
              Format("%.0f", expected));
  }
}

// The noble actions against a capital keep a chance after its morale.
void ContentCheck::CheckCapitalNobles()
{
  const ContentTable& actions = m_tables.at("GAction");
  const ContentTable& variables = m_tables.at("GVars");
  // GVars is read from its first row only, here and in CheckDifficulties.
  int morale = variables.GetInt(0, "MORALE_6");
  for (int category : {2, 5, 7, 8, 10}) // spy, misfit, poison city, steal spell, steal gold
  {
    for (size_t row : actions.FindRows("CATEGORY", std::to_string(category)))
    {
      int chance = actions.GetInt(row, "CHANCE");
      // The capital's morale is taken off the chance: 30 against a morale of 30 leaves 0 and is
      // reported, 31 leaves 1 and passes. Actions with a chance of 100 or more are exempt.
      if (chance < 100 && chance - morale <= 0)
        Finding("noble action " + std::to_string(category) + ": no chance against a capital");
    }
  }
}

// Hard and very hard are different games.
void ContentCheck::CheckDifficulties()
{
  const ContentTable& variables = m_tables.at("GVars");
  // Both the bonus and the income must be equal for a finding; a difference in one of them is
  // enough. The fields are compared as text, not as numbers.
  if (variables.Get(0, "BONUS_H") == variables.Get(0, "BONUS_V") &&
      variables.Get(0, "INCOME_H") == variables.Get(0, "INCOME_V"))
    Finding("hard and very hard have the same bonus and income");
}
