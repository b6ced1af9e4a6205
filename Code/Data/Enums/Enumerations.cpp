/*
 * Defines the named constants of each enumeration category and the table constructors that give
 * them their values. A constant starts unbound; constructing its category's table reads the file
 * through Load, finds each listed TEXT and stores the table and the row's identifier in the
 * constant. The constants are static and so shared by the whole program, which means that code
 * comparing against them needs the table constructed first. If a constructor throws, Load has
 * already put back the values the constants held before. Only the resource types also have their
 * identifiers checked against fixed numbers.
 */
#include "Data/Enums/Enumerations.h"

#include "Data/Loading/DbErrors.h"

// Default construction leaves each constant at {null, -1}. Until the table below is constructed,
// GetText gives the empty text and IsEnumValue finds no match for any of them.
LAttackClass LAttackClass::L_PARALYZE, LAttackClass::L_PETRIFY, LAttackClass::L_DAMAGE, LAttackClass::L_DRAIN,
    LAttackClass::L_HEAL, LAttackClass::L_FEAR, LAttackClass::L_BOOST_DAMAGE;

LAttackClassTable::LAttackClassTable(const char* folder, IDBenvironment* environment)
{
  // The strings must equal the TEXT column exactly, upper and lower case included, while the
  // identifiers come from the file alone. If the row "L_DAMAGE" had ID 2, L_DAMAGE would become
  // {this table, 2}.
  Load(folder, environment, "LAttC.dbf",
       {{&LAttackClass::L_PARALYZE, "L_PARALYZE"},
        {&LAttackClass::L_PETRIFY, "L_PETRIFY"},
        {&LAttackClass::L_DAMAGE, "L_DAMAGE"},
        {&LAttackClass::L_DRAIN, "L_DRAIN"},
        {&LAttackClass::L_HEAL, "L_HEAL"},
        {&LAttackClass::L_FEAR, "L_FEAR"},
        {&LAttackClass::L_BOOST_DAMAGE, "L_BOOST_DAMAGE"}});
}

LAttackSource LAttackSource::L_WEAPON, LAttackSource::L_MIND, LAttackSource::L_LIFE, LAttackSource::L_DEATH,
    LAttackSource::L_FIRE, LAttackSource::L_WATER, LAttackSource::L_AIR, LAttackSource::L_EARTH;

// The file may hold more rows than the names listed here. An extra row is kept among the entries
// and can be found by identifier or text, but no named constant stands for it.
LAttackSourceTable::LAttackSourceTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LAttS.dbf",
       {{&LAttackSource::L_WEAPON, "L_WEAPON"},
        {&LAttackSource::L_MIND, "L_MIND"},
        {&LAttackSource::L_LIFE, "L_LIFE"},
        {&LAttackSource::L_DEATH, "L_DEATH"},
        {&LAttackSource::L_FIRE, "L_FIRE"},
        {&LAttackSource::L_WATER, "L_WATER"},
        {&LAttackSource::L_AIR, "L_AIR"},
        {&LAttackSource::L_EARTH, "L_EARTH"}});
}

// L_ALL and L_ANY are ordinary values, not wildcards: each equals only a value with its own
// identifier, so code that wants a wider match has to test for them explicitly.
LAttackReach LAttackReach::L_ALL, LAttackReach::L_ANY, LAttackReach::L_ADJACENT;

LAttackReachTable::LAttackReachTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LAttR.dbf",
       {{&LAttackReach::L_ALL, "L_ALL"},
        {&LAttackReach::L_ANY, "L_ANY"},
        {&LAttackReach::L_ADJACENT, "L_ADJACENT"}});
}

LUnitBranch LUnitBranch::L_FIGHTER, LUnitBranch::L_ARCHER, LUnitBranch::L_MAGE, LUnitBranch::L_SPECIAL,
    LUnitBranch::L_SIDESHOW, LUnitBranch::L_HERO, LUnitBranch::L_NOBLE, LUnitBranch::L_SUMMON;

// A new constant needs its definition above and its pair in this list. Without the pair it would
// stay unbound and never match, and no error would be raised.
LUnitBranchTable::LUnitBranchTable(const char* folder, IDBenvironment* environment)
{
  // The table keeps the file name as a bare pointer for GetFileName, so it has to be a string that
  // outlives the table, as a literal does.
  Load(folder, environment, "LUnitB.dbf",
       {{&LUnitBranch::L_FIGHTER, "L_FIGHTER"},
        {&LUnitBranch::L_ARCHER, "L_ARCHER"},
        {&LUnitBranch::L_MAGE, "L_MAGE"},
        {&LUnitBranch::L_SPECIAL, "L_SPECIAL"},
        {&LUnitBranch::L_SIDESHOW, "L_SIDESHOW"},
        {&LUnitBranch::L_HERO, "L_HERO"},
        {&LUnitBranch::L_NOBLE, "L_NOBLE"},
        {&LUnitBranch::L_SUMMON, "L_SUMMON"}});
}

LUnitCategory LUnitCategory::L_SOLDIER, LUnitCategory::L_NOBLE, LUnitCategory::L_LEADER,
    LUnitCategory::L_SUMMON, LUnitCategory::L_ILLUSION, LUnitCategory::L_NEUTRAL_LEADER,
    LUnitCategory::L_NEUTRAL_SOLDIER, LUnitCategory::L_GUARDIAN;

// Constructing a second table of this category moves the shared constants over to it. The older
// table can still call UnbindConstants afterwards: it skips every constant whose table is no
// longer itself.
LUnitCategoryTable::LUnitCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LUnitC.dbf",
       {{&LUnitCategory::L_SOLDIER, "L_SOLDIER"},
        {&LUnitCategory::L_NOBLE, "L_NOBLE"},
        {&LUnitCategory::L_LEADER, "L_LEADER"},
        {&LUnitCategory::L_SUMMON, "L_SUMMON"},
        {&LUnitCategory::L_ILLUSION, "L_ILLUSION"},
        {&LUnitCategory::L_NEUTRAL_LEADER, "L_NEUTRAL_LEADER"},
        {&LUnitCategory::L_NEUTRAL_SOLDIER, "L_NEUTRAL_SOLDIER"},
        {&LUnitCategory::L_GUARDIAN, "L_GUARDIAN"}});
}

// Once bound, each constant points into its table and GetText reads through that pointer.
// UnbindConstants therefore has to run before the table is destroyed, as the base destructor does
// not do it.
LBuildingCategory LBuildingCategory::L_GUILD, LBuildingCategory::L_HEAL, LBuildingCategory::L_MAGIC,
    LBuildingCategory::L_UNIT;

LBuildingCategoryTable::LBuildingCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LBuild.dbf",
       {{&LBuildingCategory::L_GUILD, "L_GUILD"},
        {&LBuildingCategory::L_HEAL, "L_HEAL"},
        {&LBuildingCategory::L_MAGIC, "L_MAGIC"},
        {&LBuildingCategory::L_UNIT, "L_UNIT"}});
}

LGroundCategory LGroundCategory::L_PLAIN, LGroundCategory::L_FOREST, LGroundCategory::L_WATER,
    LGroundCategory::L_MOUNTAIN;

// CTileVariation needs all four of these constants when it checks its required tiles, so this
// table has to be constructed before it.
LGroundCategoryTable::LGroundCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LGround.dbf",
       {{&LGroundCategory::L_PLAIN, "L_PLAIN"},
        {&LGroundCategory::L_FOREST, "L_FOREST"},
        {&LGroundCategory::L_WATER, "L_WATER"},
        {&LGroundCategory::L_MOUNTAIN, "L_MOUNTAIN"}});
}

LDifficultyLevel LDifficultyLevel::L_EASY, LDifficultyLevel::L_AVERAGE, LDifficultyLevel::L_HARD,
    LDifficultyLevel::L_VERY_HARD;

// DifficultyIndex compares against these constants one by one, so the file may number the levels
// freely: with L_EASY at ID 7, its index would still be 0.
LDifficultyLevelTable::LDifficultyLevelTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LDiff.dbf",
       {{&LDifficultyLevel::L_EASY, "L_EASY"},
        {&LDifficultyLevel::L_AVERAGE, "L_AVERAGE"},
        {&LDifficultyLevel::L_HARD, "L_HARD"},
        {&LDifficultyLevel::L_VERY_HARD, "L_VERY_HARD"}});
}

LItemCategory LItemCategory::L_ARMOR, LItemCategory::L_JEWEL, LItemCategory::L_WEAPON,
    LItemCategory::L_BANNER, LItemCategory::L_POTION_BOOST, LItemCategory::L_POTION_HEAL,
    LItemCategory::L_POTION_REVIVE, LItemCategory::L_POTION_PERMANENT, LItemCategory::L_SCROLL,
    LItemCategory::L_WAND, LItemCategory::L_VALUABLE;

// The order of the pairs only decides which gap is reported first. If the file lacked both
// L_SCROLL and L_WAND, the error would name L_SCROLL, because binding stops at the first missing
// text.
LItemCategoryTable::LItemCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LMagItm.dbf",
       {{&LItemCategory::L_ARMOR, "L_ARMOR"},
        {&LItemCategory::L_JEWEL, "L_JEWEL"},
        {&LItemCategory::L_WEAPON, "L_WEAPON"},
        {&LItemCategory::L_BANNER, "L_BANNER"},
        {&LItemCategory::L_POTION_BOOST, "L_POTION_BOOST"},
        {&LItemCategory::L_POTION_HEAL, "L_POTION_HEAL"},
        {&LItemCategory::L_POTION_REVIVE, "L_POTION_REVIVE"},
        {&LItemCategory::L_POTION_PERMANENT, "L_POTION_PERMANENT"},
        {&LItemCategory::L_SCROLL, "L_SCROLL"},
        {&LItemCategory::L_WAND, "L_WAND"},
        {&LItemCategory::L_VALUABLE, "L_VALUABLE"}});
}

// The table remembers the address of each bound constant until UnbindConstants, so the list may
// only point to objects that live at least that long, as these static members do.
LLordCategory LLordCategory::L_MAGE, LLordCategory::L_WARRIOR, LLordCategory::L_DIPLOMAT;

LLordCategoryTable::LLordCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LLord.dbf",
       {{&LLordCategory::L_MAGE, "L_MAGE"},
        {&LLordCategory::L_WARRIOR, "L_WARRIOR"},
        {&LLordCategory::L_DIPLOMAT, "L_DIPLOMAT"}});
}

LModifierElement LModifierElement::L_QTY_TARGET, LModifierElement::L_QTY_DAMAGE, LModifierElement::L_ARMOR,
    LModifierElement::L_POWER, LModifierElement::L_INITIATIVE, LModifierElement::L_HP,
    LModifierElement::L_IMMUNITY, LModifierElement::L_MOVE_ALLOWANCE, LModifierElement::L_SCOUTING_RANGE,
    LModifierElement::L_REGENERATION, LModifierElement::L_LEADER_ABILITY, LModifierElement::L_MOVE_ABILITY,
    LModifierElement::L_LEADERSHIP;

// A repeated ID or TEXT in the file fails the reading before the first constant is bound. In that
// case the constants are not touched at all and nothing has to be restored.
LModifierElementTable::LModifierElementTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LModifE.dbf",
       {{&LModifierElement::L_QTY_TARGET, "L_QTY_TARGET"},
        {&LModifierElement::L_QTY_DAMAGE, "L_QTY_DAMAGE"},
        {&LModifierElement::L_ARMOR, "L_ARMOR"},
        {&LModifierElement::L_POWER, "L_POWER"},
        {&LModifierElement::L_INITIATIVE, "L_INITIATIVE"},
        {&LModifierElement::L_HP, "L_HP"},
        {&LModifierElement::L_IMMUNITY, "L_IMMUNITY"},
        {&LModifierElement::L_MOVE_ALLOWANCE, "L_MOVE_ALLOWANCE"},
        {&LModifierElement::L_SCOUTING_RANGE, "L_SCOUTING_RANGE"},
        {&LModifierElement::L_REGENERATION, "L_REGENERATION"},
        {&LModifierElement::L_LEADER_ABILITY, "L_LEADER_ABILITY"},
        {&LModifierElement::L_MOVE_ABILITY, "L_MOVE_ABILITY"},
        {&LModifierElement::L_LEADERSHIP, "L_LEADERSHIP"}});
}

// L_NIL is a real row of the file and is bound like the others. It differs from an unbound value,
// whose identifier is -1 and whose table is null.
LObjectiveCategory LObjectiveCategory::L_NIL, LObjectiveCategory::L_LOOT_RUIN,
    LObjectiveCategory::L_DESTROY_STACK, LObjectiveCategory::L_OCCUPY_CITY,
    LObjectiveCategory::L_TRANSFORM_TERRAIN;

LObjectiveCategoryTable::LObjectiveCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LObjec.dbf",
       {{&LObjectiveCategory::L_NIL, "L_NIL"},
        {&LObjectiveCategory::L_LOOT_RUIN, "L_LOOT_RUIN"},
        {&LObjectiveCategory::L_DESTROY_STACK, "L_DESTROY_STACK"},
        {&LObjectiveCategory::L_OCCUPY_CITY, "L_OCCUPY_CITY"},
        {&LObjectiveCategory::L_TRANSFORM_TERRAIN, "L_TRANSFORM_TERRAIN"}});
}

LRaceCategory LRaceCategory::L_HUMAN, LRaceCategory::L_DWARF, LRaceCategory::L_HERETIC,
    LRaceCategory::L_UNDEAD;

// Binding a constant copies the row's identifier into it, so later comparisons are between two
// integers and need no search of the table.
LRaceCategoryTable::LRaceCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LRace.dbf",
       {{&LRaceCategory::L_HUMAN, "L_HUMAN"},
        {&LRaceCategory::L_DWARF, "L_DWARF"},
        {&LRaceCategory::L_HERETIC, "L_HERETIC"},
        {&LRaceCategory::L_UNDEAD, "L_UNDEAD"}});
}

LResourceType LResourceType::L_GOLD, LResourceType::L_RED, LResourceType::L_ORANGE, LResourceType::L_YELLOW,
    LResourceType::L_WHITE;

namespace
{
// Code indexes currencies by resource type: each id must be its currency position.
void CheckResourcePositions()
{
  // The positions do not follow the order of the constants: yellow is 2 and orange is 3. A file
  // with L_ORANGE at 2 and L_YELLOW at 3 is refused at the orange entry, with the value 2 in the
  // message.
  const std::pair<const LResourceType*, int32_t> positions[] = {{&LResourceType::L_GOLD, 0},
                                                                {&LResourceType::L_RED, 1},
                                                                {&LResourceType::L_ORANGE, 3},
                                                                {&LResourceType::L_YELLOW, 2},
                                                                {&LResourceType::L_WHITE, 4}};
  for (const auto& [constant, position] : positions)
  {
    if (constant->GetId() != position)
    {
      // Load catches this on its way out, restores the former values of all five constants and
      // passes the error on, so a table with wrong positions leaves no constant bound to it.
      ThrowDbFormatted("DB: Error mismatch value '%d' in table '%s'", constant->GetId(), "LRes.dbf");
    }
  }
}
}

LResourceTypeTable::LResourceTypeTable(const char* folder, IDBenvironment* environment)
{
  // The check is passed to Load and not called after it, so that a failure is still covered by the
  // restoring of the constants. It runs once all five are bound, as it reads their identifiers. It
  // looks at these five only; a further row with another identifier would pass.
  Load(folder, environment, "LRes.dbf",
       {{&LResourceType::L_GOLD, "L_GOLD"},
        {&LResourceType::L_RED, "L_RED"},
        {&LResourceType::L_ORANGE, "L_ORANGE"},
        {&LResourceType::L_YELLOW, "L_YELLOW"},
        {&LResourceType::L_WHITE, "L_WHITE"}},
       CheckResourcePositions);
}

LSiteCategory LSiteCategory::L_MERCHANT, LSiteCategory::L_MAGE_TOWER, LSiteCategory::L_MERCENARIES,
    LSiteCategory::L_TRAINER;

// ReadEnumField uses a table like this one to turn an integer column into a value. An identifier
// that no row has raises the lookup error and leaves the output as it was.
LSiteCategoryTable::LSiteCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LSite.dbf",
       {{&LSiteCategory::L_MERCHANT, "L_MERCHANT"},
        {&LSiteCategory::L_MAGE_TOWER, "L_MAGE_TOWER"},
        {&LSiteCategory::L_MERCENARIES, "L_MERCENARIES"},
        {&LSiteCategory::L_TRAINER, "L_TRAINER"}});
}

LSpellCategory LSpellCategory::L_ATTACK, LSpellCategory::L_LOWER, LSpellCategory::L_HEAL,
    LSpellCategory::L_BOOST, LSpellCategory::L_SUMMON, LSpellCategory::L_FOG, LSpellCategory::L_UNFOG,
    LSpellCategory::L_RESTORE_MOVE, LSpellCategory::L_INVISIBILITY;

// Values found by FindById or FindByName are separate objects from the constants, yet compare
// equal to them when the identifiers agree. Compare values, not addresses.
LSpellCategoryTable::LSpellCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LSpell.dbf",
       {{&LSpellCategory::L_ATTACK, "L_ATTACK"},
        {&LSpellCategory::L_LOWER, "L_LOWER"},
        {&LSpellCategory::L_HEAL, "L_HEAL"},
        {&LSpellCategory::L_BOOST, "L_BOOST"},
        {&LSpellCategory::L_SUMMON, "L_SUMMON"},
        {&LSpellCategory::L_FOG, "L_FOG"},
        {&LSpellCategory::L_UNFOG, "L_UNFOG"},
        {&LSpellCategory::L_RESTORE_MOVE, "L_RESTORE_MOVE"},
        {&LSpellCategory::L_INVISIBILITY, "L_INVISIBILITY"}});
}

LTerrainCategory LTerrainCategory::L_HU, LTerrainCategory::L_HE, LTerrainCategory::L_DW,
    LTerrainCategory::L_UN, LTerrainCategory::L_NE;

// CTileVariation's required tiles name all five of these constants, so this table too has to be
// constructed before the tile variations are read.
LTerrainCategoryTable::LTerrainCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LTerrain.dbf",
       {{&LTerrainCategory::L_HU, "L_HU"},
        {&LTerrainCategory::L_HE, "L_HE"},
        {&LTerrainCategory::L_DW, "L_DW"},
        {&LTerrainCategory::L_UN, "L_UN"},
        {&LTerrainCategory::L_NE, "L_NE"}});
}

LLeaderAbility LLeaderAbility::L_INCORRUPTIBLE, LLeaderAbility::L_WEAPON_MASTER,
    LLeaderAbility::L_WAND_SCROLL_USE, LLeaderAbility::L_WEAPON_ARMOR_USE, LLeaderAbility::L_BANNER_USE,
    LLeaderAbility::L_JEWELRY_USE, LLeaderAbility::L_ROD;

// Texts are sought in this category's own file only, so L_ROD here and L_ROD among the leader
// categories are separate rows whose identifiers need not agree.
LLeaderAbilityTable::LLeaderAbilityTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LLeadA.dbf",
       {{&LLeaderAbility::L_INCORRUPTIBLE, "L_INCORRUPTIBLE"},
        {&LLeaderAbility::L_WEAPON_MASTER, "L_WEAPON_MASTER"},
        {&LLeaderAbility::L_WAND_SCROLL_USE, "L_WAND_SCROLL_USE"},
        {&LLeaderAbility::L_WEAPON_ARMOR_USE, "L_WEAPON_ARMOR_USE"},
        {&LLeaderAbility::L_BANNER_USE, "L_BANNER_USE"},
        {&LLeaderAbility::L_JEWELRY_USE, "L_JEWELRY_USE"},
        {&LLeaderAbility::L_ROD, "L_ROD"}});
}

// L_MAGE and L_NOBLE are also names in other categories. Each category numbers its rows in its own
// file, so equal identifiers from two categories say nothing about each other.
LLeaderCategory LLeaderCategory::L_FIGHTER, LLeaderCategory::L_EXPLORER, LLeaderCategory::L_MAGE,
    LLeaderCategory::L_ROD, LLeaderCategory::L_NOBLE;

LLeaderCategoryTable::LLeaderCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LLeadC.dbf",
       {{&LLeaderCategory::L_FIGHTER, "L_FIGHTER"},
        {&LLeaderCategory::L_EXPLORER, "L_EXPLORER"},
        {&LLeaderCategory::L_MAGE, "L_MAGE"},
        {&LLeaderCategory::L_ROD, "L_ROD"},
        {&LLeaderCategory::L_NOBLE, "L_NOBLE"}});
}

// L_AIS_ALL and L_AIS_NONE need rows of their own in the file just as the race entries do.
// Comparing a value with L_AIS_ALL is true for that one row only, not for every race.
LAiSpellCategory LAiSpellCategory::L_AIS_ALL, LAiSpellCategory::L_AIS_NONE, LAiSpellCategory::L_AIS_HUMAN,
    LAiSpellCategory::L_AIS_UNDEAD, LAiSpellCategory::L_AIS_HERETIC, LAiSpellCategory::L_AIS_DWARF;

LAiSpellCategoryTable::LAiSpellCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LAiSpell.dbf",
       {{&LAiSpellCategory::L_AIS_ALL, "L_AIS_ALL"},
        {&LAiSpellCategory::L_AIS_NONE, "L_AIS_NONE"},
        {&LAiSpellCategory::L_AIS_HUMAN, "L_AIS_HUMAN"},
        {&LAiSpellCategory::L_AIS_UNDEAD, "L_AIS_UNDEAD"},
        {&LAiSpellCategory::L_AIS_HERETIC, "L_AIS_HERETIC"},
        {&LAiSpellCategory::L_AIS_DWARF, "L_AIS_DWARF"}});
}

LModifGroup LModifGroup::L_ATTACK, LModifGroup::L_UNIT, LModifGroup::L_STACK;

// Load first saves the value of each constant and then binds it, so the saved list also covers the
// constant whose binding fails.
LModifGroupTable::LModifGroupTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LModifS.dbf",
       {{&LModifGroup::L_ATTACK, "L_ATTACK"},
        {&LModifGroup::L_UNIT, "L_UNIT"},
        {&LModifGroup::L_STACK, "L_STACK"}});
}

LAttitudesCategory LAttitudesCategory::L_AI_SMALL, LAttitudesCategory::L_AI_MEDIUM,
    LAttitudesCategory::L_AI_LARGE, LAttitudesCategory::L_AI_HUMONGOUS;

// Nothing checks that the identifiers rise from small to humongous, so compare with the constants
// for equality and do not rely on the order of their numbers.
LAttitudesCategoryTable::LAttitudesCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LaiAtt.dbf",
       {{&LAttitudesCategory::L_AI_SMALL, "L_AI_SMALL"},
        {&LAttitudesCategory::L_AI_MEDIUM, "L_AI_MEDIUM"},
        {&LAttitudesCategory::L_AI_LARGE, "L_AI_LARGE"},
        {&LAttitudesCategory::L_AI_HUMONGOUS, "L_AI_HUMONGOUS"}});
}

LAiMsgCategory LAiMsgCategory::L_PLAYER_ACCEPTS_ALL, LAiMsgCategory::L_PLAYER_REFUSED_ALL,
    LAiMsgCategory::L_AI_BREAK_ALLIANCE, LAiMsgCategory::L_PLAYER_BREAK_ALL,
    LAiMsgCategory::L_AI_OFFERS_ALLIANCE, LAiMsgCategory::L_PLAYER_GIVE_GOLD, LAiMsgCategory::L_AI_GIVE_GOLD,
    LAiMsgCategory::L_TRADE_REFUSED, LAiMsgCategory::L_TRADE_ACCEPTED, LAiMsgCategory::L_HATE_MESSAGE,
    LAiMsgCategory::L_NO_GOLD;

// If L_HATE_MESSAGE, the tenth name, were missing, the nine constants before it would already be
// bound to this table. Load gives them back their former values before the error leaves, so none
// points to a table that was never completed.
LAiMsgCategoryTable::LAiMsgCategoryTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LAiMsg.dbf",
       {{&LAiMsgCategory::L_PLAYER_ACCEPTS_ALL, "L_PLAYER_ACCEPTS_ALL"},
        {&LAiMsgCategory::L_PLAYER_REFUSED_ALL, "L_PLAYER_REFUSED_ALL"},
        {&LAiMsgCategory::L_AI_BREAK_ALLIANCE, "L_AI_BREAK_ALLIANCE"},
        {&LAiMsgCategory::L_PLAYER_BREAK_ALL, "L_PLAYER_BREAK_ALL"},
        {&LAiMsgCategory::L_AI_OFFERS_ALLIANCE, "L_AI_OFFERS_ALLIANCE"},
        {&LAiMsgCategory::L_PLAYER_GIVE_GOLD, "L_PLAYER_GIVE_GOLD"},
        {&LAiMsgCategory::L_AI_GIVE_GOLD, "L_AI_GIVE_GOLD"},
        {&LAiMsgCategory::L_TRADE_REFUSED, "L_TRADE_REFUSED"},
        {&LAiMsgCategory::L_TRADE_ACCEPTED, "L_TRADE_ACCEPTED"},
        {&LAiMsgCategory::L_HATE_MESSAGE, "L_HATE_MESSAGE"},
        {&LAiMsgCategory::L_NO_GOLD, "L_NO_GOLD"}});
}

LNobleActionCat LNobleActionCat::L_POISON_STACK, LNobleActionCat::L_SPY, LNobleActionCat::L_STEAL_ITEM,
    LNobleActionCat::L_ASSASSINATE, LNobleActionCat::L_MISFIT, LNobleActionCat::L_DUEL,
    LNobleActionCat::L_POISON_CITY, LNobleActionCat::L_STEAL_SPELL, LNobleActionCat::L_BRIBE,
    LNobleActionCat::L_STEAL_GOLD, LNobleActionCat::L_STEAL_MERCHANT, LNobleActionCat::L_STEAL_MAGE,
    LNobleActionCat::L_SPY_RUIN;

// An open file without rows is read successfully as an empty list. The failure then comes from the
// binding, which reports the first name, L_POISON_STACK, as missing.
LNobleActionCatTable::LNobleActionCatTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LAction.dbf",
       {{&LNobleActionCat::L_POISON_STACK, "L_POISON_STACK"},
        {&LNobleActionCat::L_SPY, "L_SPY"},
        {&LNobleActionCat::L_STEAL_ITEM, "L_STEAL_ITEM"},
        {&LNobleActionCat::L_ASSASSINATE, "L_ASSASSINATE"},
        {&LNobleActionCat::L_MISFIT, "L_MISFIT"},
        {&LNobleActionCat::L_DUEL, "L_DUEL"},
        {&LNobleActionCat::L_POISON_CITY, "L_POISON_CITY"},
        {&LNobleActionCat::L_STEAL_SPELL, "L_STEAL_SPELL"},
        {&LNobleActionCat::L_BRIBE, "L_BRIBE"},
        {&LNobleActionCat::L_STEAL_GOLD, "L_STEAL_GOLD"},
        {&LNobleActionCat::L_STEAL_MERCHANT, "L_STEAL_MERCHANT"},
        {&LNobleActionCat::L_STEAL_MAGE, "L_STEAL_MAGE"},
        {&LNobleActionCat::L_SPY_RUIN, "L_SPY_RUIN"}});
}

// L_NOTIMMUNE is a bound value with a row of its own. An unbound LImmuneCat does not equal it
// unless that row has the identifier -1, so a default value must not be taken to mean "not
// immune".
LImmuneCat LImmuneCat::L_NOTIMMUNE, LImmuneCat::L_ONCE, LImmuneCat::L_ALWAYS;

LImmuneCatTable::LImmuneCatTable(const char* folder, IDBenvironment* environment)
{
  Load(folder, environment, "LImmune.dbf",
       {{&LImmuneCat::L_NOTIMMUNE, "L_NOTIMMUNE"},
        {&LImmuneCat::L_ONCE, "L_ONCE"},
        {&LImmuneCat::L_ALWAYS, "L_ALWAYS"}});
}
