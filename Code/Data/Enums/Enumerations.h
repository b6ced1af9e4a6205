/*
 * Turns lookup tables into typed constants whose identifiers are known only after loading, not at
 * compile time. Each category passes itself to its base template, so it has a base type of its own
 * and same-named constants of two categories stay apart. Constructing a table object reads the
 * file and binds the static constants, which the whole program shares, so this must come before
 * code compares or copies them. The macro at the end pairs each category with a getter name; a new
 * category needs an entry there besides its two classes.
 */
#pragma once

#include "Data/Enums/CEnumConstantTable.h"

// The 25 enumeration categories of the game data. Each category is a value
// class over CEnumConstant with its named constants (bound by name when its
// table loads), and a table class whose constructor reads the category's
// lookup table and binds them. The classes are small and alike, so they are
// kept together here.

class IDBenvironment;

// The constants are objects of the very class being defined, which C++ allows because a static
// member is only declared here; each still needs one definition in a source file.
class LAttackClass : public CEnumConstant<LAttackClass>
{
public:
  using CEnumConstant<LAttackClass>::CEnumConstant;
  // The position in this list gives no value: identifiers come from the table, so code must not
  // count on the order or on fixed numbers.
  static LAttackClass L_PARALYZE, L_PETRIFY, L_DAMAGE, L_DRAIN, L_HEAL, L_FEAR, L_BOOST_DAMAGE;
};

// "LAttC.dbf"
class LAttackClassTable : public CEnumConstantTable<LAttackClass>
{
public:
  // Building this object is the step that binds the constants; a copy of L_DAMAGE taken earlier is
  // a separate value and does not become bound with it.
  LAttackClassTable(const char* folder, IDBenvironment* environment);
};

class LAttackSource : public CEnumConstant<LAttackSource>
{
public:
  using CEnumConstant<LAttackSource>::CEnumConstant;
  // L_WATER is also a name in LGroundCategory, and L_WEAPON one in LItemCategory, so uses must be
  // qualified with the class.
  static LAttackSource L_WEAPON, L_MIND, L_LIFE, L_DEATH, L_FIRE, L_WATER, L_AIR, L_EARTH;
};

// "LAttS.dbf"
class LAttackSourceTable : public CEnumConstantTable<LAttackSource>
{
public:
  // The constants are static, so a second table object would bind the same set again rather than
  // hold a set of its own.
  LAttackSourceTable(const char* folder, IDBenvironment* environment);
};

class LAttackReach : public CEnumConstant<LAttackReach>
{
public:
  using CEnumConstant<LAttackReach>::CEnumConstant;
  // L_ALL and L_ANY are two separate constants, so a comparison with one does not cover the other.
  static LAttackReach L_ALL, L_ANY, L_ADJACENT;
};

// "LAttR.dbf"
class LAttackReachTable : public CEnumConstantTable<LAttackReach>
{
public:
  LAttackReachTable(const char* folder, IDBenvironment* environment);
};

class LUnitBranch : public CEnumConstant<LUnitBranch>
{
public:
  using CEnumConstant<LUnitBranch>::CEnumConstant;
  // L_NOBLE and L_SUMMON occur in LUnitCategory too. Branch and category are different types, so a
  // check has to name the one it means.
  static LUnitBranch L_FIGHTER, L_ARCHER, L_MAGE, L_SPECIAL, L_SIDESHOW, L_HERO, L_NOBLE, L_SUMMON;
};

// "LUnitB.dbf"
class LUnitBranchTable : public CEnumConstantTable<LUnitBranch>
{
public:
  LUnitBranchTable(const char* folder, IDBenvironment* environment);
};

class LUnitCategory : public CEnumConstant<LUnitCategory>
{
public:
  using CEnumConstant<LUnitCategory>::CEnumConstant;
  // CItemBanner::Link and CItemPotionBoost::Link pass the address of L_SOLDIER to ask whether a
  // modifier may act on soldiers.
  static LUnitCategory L_SOLDIER, L_NOBLE, L_LEADER, L_SUMMON, L_ILLUSION, L_NEUTRAL_LEADER,
      L_NEUTRAL_SOLDIER, L_GUARDIAN;
};

// "LUnitC.dbf"
class LUnitCategoryTable : public CEnumConstantTable<LUnitCategory>
{
public:
  LUnitCategoryTable(const char* folder, IDBenvironment* environment);
};

class LBuildingCategory : public CEnumConstant<LBuildingCategory>
{
public:
  using CEnumConstant<LBuildingCategory>::CEnumConstant;
  // L_HEAL is shared as a name with LAttackClass and LSpellCategory, but the three constants are
  // unrelated objects bound from different tables.
  static LBuildingCategory L_GUILD, L_HEAL, L_MAGIC, L_UNIT;
};

// "LBuild.dbf"
class LBuildingCategoryTable : public CEnumConstantTable<LBuildingCategory>
{
public:
  LBuildingCategoryTable(const char* folder, IDBenvironment* environment);
};

// GetTileKey multiplies the identifier by 256 and the terrain's by 4096, so ground identifiers
// must stay within 0..15 for keys to remain distinct: 15 * 256 is 3840, still below 4096.
class LGroundCategory : public CEnumConstant<LGroundCategory>
{
public:
  using CEnumConstant<LGroundCategory>::CEnumConstant;
  // In a tile name L_WATER and L_MOUNTAIN replace the terrain code, while L_PLAIN and L_FOREST
  // leave it: forest on L_HU begins "HUF", water on L_HU begins "WAW".
  static LGroundCategory L_PLAIN, L_FOREST, L_WATER, L_MOUNTAIN;
};

// "LGround.dbf"
class LGroundCategoryTable : public CEnumConstantTable<LGroundCategory>
{
public:
  LGroundCategoryTable(const char* folder, IDBenvironment* environment);
};

class LDifficultyLevel : public CEnumConstant<LDifficultyLevel>
{
public:
  using CEnumConstant<LDifficultyLevel>::CEnumConstant;
  // The scale that the names suggest is not expressed by the declaration; the identifiers are
  // whatever the table holds.
  static LDifficultyLevel L_EASY, L_AVERAGE, L_HARD, L_VERY_HARD;
};

// "LDiff.dbf"
class LDifficultyLevelTable : public CEnumConstantTable<LDifficultyLevel>
{
public:
  LDifficultyLevelTable(const char* folder, IDBenvironment* environment);
};

class LItemCategory : public CEnumConstant<LItemCategory>
{
public:
  using CEnumConstant<LItemCategory>::CEnumConstant;
  // Item classes return the address of their constant from GetCategory, for example L_ARMOR from
  // CItemArmor. Static storage keeps such a pointer valid however long the item lives.
  static LItemCategory L_ARMOR, L_JEWEL, L_WEAPON, L_BANNER, L_POTION_BOOST, L_POTION_HEAL, L_POTION_REVIVE,
      L_POTION_PERMANENT, L_SCROLL, L_WAND, L_VALUABLE;
};

// "LMagItm.dbf"
class LItemCategoryTable : public CEnumConstantTable<LItemCategory>
{
public:
  // The file name does not follow the class name here, so a search for one will not find the
  // other.
  LItemCategoryTable(const char* folder, IDBenvironment* environment);
};

class LLordCategory : public CEnumConstant<LLordCategory>
{
public:
  using CEnumConstant<LLordCategory>::CEnumConstant;
  // L_MAGE also exists in LUnitBranch and LLeaderCategory; this one describes a lord only.
  static LLordCategory L_MAGE, L_WARRIOR, L_DIPLOMAT;
};

// "LLord.dbf"
class LLordCategoryTable : public CEnumConstantTable<LLordCategory>
{
public:
  LLordCategoryTable(const char* folder, IDBenvironment* environment);
};

class LModifierElement : public CEnumConstant<LModifierElement>
{
public:
  using CEnumConstant<LModifierElement>::CEnumConstant;
  // L_ARMOR here is an element that a modifier changes, not the item category
  // LItemCategory::L_ARMOR.
  static LModifierElement L_QTY_TARGET, L_QTY_DAMAGE, L_ARMOR, L_POWER, L_INITIATIVE, L_HP, L_IMMUNITY,
      L_MOVE_ALLOWANCE, L_SCOUTING_RANGE, L_REGENERATION, L_LEADER_ABILITY, L_MOVE_ABILITY, L_LEADERSHIP;
};

// "LModifE.dbf"
class LModifierElementTable : public CEnumConstantTable<LModifierElement>
{
public:
  LModifierElementTable(const char* folder, IDBenvironment* environment);
};

class LObjectiveCategory : public CEnumConstant<LObjectiveCategory>
{
public:
  using CEnumConstant<LObjectiveCategory>::CEnumConstant;
  // L_NIL is a constant like the others, bound from the table, and so differs from a
  // default-constructed LObjectiveCategory, which is unbound.
  static LObjectiveCategory L_NIL, L_LOOT_RUIN, L_DESTROY_STACK, L_OCCUPY_CITY, L_TRANSFORM_TERRAIN;
};

// "LObjec.dbf"
class LObjectiveCategoryTable : public CEnumConstantTable<LObjectiveCategory>
{
public:
  LObjectiveCategoryTable(const char* folder, IDBenvironment* environment);
};

class LRaceCategory : public CEnumConstant<LRaceCategory>
{
public:
  using CEnumConstant<LRaceCategory>::CEnumConstant;
  // There are four races against five terrains in LTerrainCategory, so code that maps terrain to
  // race must decide what to do with the neutral L_NE.
  static LRaceCategory L_HUMAN, L_DWARF, L_HERETIC, L_UNDEAD;
};

// "LRace.dbf"
class LRaceCategoryTable : public CEnumConstantTable<LRaceCategory>
{
public:
  LRaceCategoryTable(const char* folder, IDBenvironment* environment);
};

class LResourceType : public CEnumConstant<LResourceType>
{
public:
  using CEnumConstant<LResourceType>::CEnumConstant;
  static LResourceType L_GOLD, L_RED, L_ORANGE, L_YELLOW, L_WHITE;
};

// "LRes.dbf"
class LResourceTypeTable : public CEnumConstantTable<LResourceType>
{
public:
  LResourceTypeTable(const char* folder, IDBenvironment* environment);
};

class LSiteCategory : public CEnumConstant<LSiteCategory>
{
public:
  using CEnumConstant<LSiteCategory>::CEnumConstant;
  static LSiteCategory L_MERCHANT, L_MAGE_TOWER, L_MERCENARIES, L_TRAINER;
};

// "LSite.dbf"
class LSiteCategoryTable : public CEnumConstantTable<LSiteCategory>
{
public:
  LSiteCategoryTable(const char* folder, IDBenvironment* environment);
};

class LSpellCategory : public CEnumConstant<LSpellCategory>
{
public:
  using CEnumConstant<LSpellCategory>::CEnumConstant;
  // L_ATTACK is also a name in LModifGroup, and L_SUMMON one in LUnitBranch and LUnitCategory.
  static LSpellCategory L_ATTACK, L_LOWER, L_HEAL, L_BOOST, L_SUMMON, L_FOG, L_UNFOG, L_RESTORE_MOVE,
      L_INVISIBILITY;
};

// "LSpell.dbf"
class LSpellCategoryTable : public CEnumConstantTable<LSpellCategory>
{
public:
  LSpellCategoryTable(const char* folder, IDBenvironment* environment);
};

// The identifier forms the highest part of the key built by GetTileKey, above the ground and the
// tile number.
class LTerrainCategory : public CEnumConstant<LTerrainCategory>
{
public:
  using CEnumConstant<LTerrainCategory>::CEnumConstant;
  // TileNames.cpp maps each of these to a two-letter code. A constant added here without an entry
  // in kTerrainCodes would be written as "NE" in tile names.
  static LTerrainCategory L_HU, L_HE, L_DW, L_UN, L_NE;
};

// "LTerrain.dbf"
class LTerrainCategoryTable : public CEnumConstantTable<LTerrainCategory>
{
public:
  // Tile keys rest on the identifiers read here, so keys must be built after this table has loaded
  // and compared only with keys from the same identifiers.
  LTerrainCategoryTable(const char* folder, IDBenvironment* environment);
};

class LLeaderAbility : public CEnumConstant<LLeaderAbility>
{
public:
  using CEnumConstant<LLeaderAbility>::CEnumConstant;
  // L_ROD names an ability here and a kind of leader in LLeaderCategory; the two are bound
  // separately.
  static LLeaderAbility L_INCORRUPTIBLE, L_WEAPON_MASTER, L_WAND_SCROLL_USE, L_WEAPON_ARMOR_USE, L_BANNER_USE,
      L_JEWELRY_USE, L_ROD;
};

// "LLeadA.dbf"
class LLeaderAbilityTable : public CEnumConstantTable<LLeaderAbility>
{
public:
  LLeaderAbilityTable(const char* folder, IDBenvironment* environment);
};

class LLeaderCategory : public CEnumConstant<LLeaderCategory>
{
public:
  using CEnumConstant<LLeaderCategory>::CEnumConstant;
  // L_FIGHTER, L_MAGE and L_NOBLE repeat names from LUnitBranch, yet a leader category cannot
  // stand in for a unit branch.
  static LLeaderCategory L_FIGHTER, L_EXPLORER, L_MAGE, L_ROD, L_NOBLE;
};

// "LLeadC.dbf"
class LLeaderCategoryTable : public CEnumConstantTable<LLeaderCategory>
{
public:
  LLeaderCategoryTable(const char* folder, IDBenvironment* environment);
};

class LAiSpellCategory : public CEnumConstant<LAiSpellCategory>
{
public:
  using CEnumConstant<LAiSpellCategory>::CEnumConstant;
  // L_AIS_ALL and L_AIS_NONE are entries of their own, not combinations of the others, so a
  // comparison with L_AIS_HUMAN alone does not match L_AIS_ALL.
  static LAiSpellCategory L_AIS_ALL, L_AIS_NONE, L_AIS_HUMAN, L_AIS_UNDEAD, L_AIS_HERETIC, L_AIS_DWARF;
};

// "LAiSpell.dbf"
class LAiSpellCategoryTable : public CEnumConstantTable<LAiSpellCategory>
{
public:
  LAiSpellCategoryTable(const char* folder, IDBenvironment* environment);
};

class LModifGroup : public CEnumConstant<LModifGroup>
{
public:
  using CEnumConstant<LModifGroup>::CEnumConstant;
  static LModifGroup L_ATTACK, L_UNIT, L_STACK;
};

// "LModifS.dbf"
class LModifGroupTable : public CEnumConstantTable<LModifGroup>
{
public:
  // The file name ends in S although the class speaks of a group and the getter in the list below
  // is ModifierGroups.
  LModifGroupTable(const char* folder, IDBenvironment* environment);
};

class LAttitudesCategory : public CEnumConstant<LAttitudesCategory>
{
public:
  using CEnumConstant<LAttitudesCategory>::CEnumConstant;
  static LAttitudesCategory L_AI_SMALL, L_AI_MEDIUM, L_AI_LARGE, L_AI_HUMONGOUS;
};

// "LaiAtt.dbf"
class LAttitudesCategoryTable : public CEnumConstantTable<LAttitudesCategory>
{
public:
  // The file name has a lower-case "ai", unlike "LAiSpell.dbf" and "LAiMsg.dbf", which matters
  // where file names are case-sensitive.
  LAttitudesCategoryTable(const char* folder, IDBenvironment* environment);
};

class LAiMsgCategory : public CEnumConstant<LAiMsgCategory>
{
public:
  using CEnumConstant<LAiMsgCategory>::CEnumConstant;
  static LAiMsgCategory L_PLAYER_ACCEPTS_ALL, L_PLAYER_REFUSED_ALL, L_AI_BREAK_ALLIANCE, L_PLAYER_BREAK_ALL,
      L_AI_OFFERS_ALLIANCE, L_PLAYER_GIVE_GOLD, L_AI_GIVE_GOLD, L_TRADE_REFUSED, L_TRADE_ACCEPTED,
      L_HATE_MESSAGE, L_NO_GOLD;
};

// "LAiMsg.dbf"
class LAiMsgCategoryTable : public CEnumConstantTable<LAiMsgCategory>
{
public:
  LAiMsgCategoryTable(const char* folder, IDBenvironment* environment);
};

// The class name is shortened while its getter is NobleActionCategories; the list below takes both
// names because one cannot be derived from the other.
class LNobleActionCat : public CEnumConstant<LNobleActionCat>
{
public:
  using CEnumConstant<LNobleActionCat>::CEnumConstant;
  static LNobleActionCat L_POISON_STACK, L_SPY, L_STEAL_ITEM, L_ASSASSINATE, L_MISFIT, L_DUEL, L_POISON_CITY,
      L_STEAL_SPELL, L_BRIBE, L_STEAL_GOLD, L_STEAL_MERCHANT, L_STEAL_MAGE, L_SPY_RUIN;
};

// "LAction.dbf"
class LNobleActionCatTable : public CEnumConstantTable<LNobleActionCat>
{
public:
  LNobleActionCatTable(const char* folder, IDBenvironment* environment);
};

class LImmuneCat : public CEnumConstant<LImmuneCat>
{
public:
  using CEnumConstant<LImmuneCat>::CEnumConstant;
  // L_NOTIMMUNE is a bound constant, so "not immune" is a definite value and not the same as an
  // unbound LImmuneCat.
  static LImmuneCat L_NOTIMMUNE, L_ONCE, L_ALWAYS;
};

// "LImmune.dbf"
class LImmuneCatTable : public CEnumConstantTable<LImmuneCat>
{
public:
  // This category stands last in the loader's order, so the full set of constants is ready only
  // after this table.
  LImmuneCatTable(const char* folder, IDBenvironment* environment);
};

// The categories in the order the loader reads them: X(category, getter name).
// clang-format off
#define ZV_ENUM_CATEGORIES(X) \
  X(LAttackClass, AttackClasses) \
  X(LAttackSource, AttackSources) \
  X(LAttackReach, AttackReaches) \
  X(LUnitBranch, UnitBranches) \
  X(LUnitCategory, UnitCategories) \
  X(LBuildingCategory, BuildingCategories) \
  X(LGroundCategory, GroundCategories) \
  X(LDifficultyLevel, DifficultyLevels) \
  X(LItemCategory, ItemCategories) \
  X(LLordCategory, LordCategories) \
  X(LModifierElement, ModifierElements) \
  X(LObjectiveCategory, ObjectiveCategories) \
  X(LRaceCategory, RaceCategories) \
  X(LResourceType, ResourceTypes) \
  X(LSiteCategory, SiteCategories) \
  X(LSpellCategory, SpellCategories) \
  X(LTerrainCategory, TerrainCategories) \
  X(LLeaderAbility, LeaderAbilities) \
  X(LLeaderCategory, LeaderCategories) \
  X(LAiSpellCategory, AiSpellCategories) \
  X(LModifGroup, ModifierGroups) \
  X(LAttitudesCategory, AttitudesCategories) \
  X(LAiMsgCategory, AiMsgCategories) \
  X(LNobleActionCat, NobleActionCategories) \
  X(LImmuneCat, ImmuneCategories)
// clang-format on
