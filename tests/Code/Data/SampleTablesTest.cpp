/*
 * Checks the tables of the sample content against known records: buildings, items, spells,
 * modifiers, village values and global variables. The fixture takes its registry from the shared
 * base, which loads it once for the suite in language 0, so these tests read from it and must
 * leave it as it was. Records are found by id, mostly cast to their concrete type and then
 * compared value by value. The last test stands outside the fixture, since it needs a registry of
 * its own for each language.
 */
#include "Base/CCurrency.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/IItemExEquipment.h"
#include "Data/Items/IItemExPotionBoost.h"
#include "Data/Items/IItemExPotionHeal.h"
#include "Data/Items/IItemExSpell.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/CUmModifier.h"
#include "Data/Modifiers/TUnitModifier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CGlobalVariables.h"
#include "Data/World/SpellTraits.h"
#include "Data/World/TBuildingUnitUpgType.h"
#include "Data/World/TStrategicSpell.h"
#include "Data/World/VillageInfo.h"
#include "SampleRegistryTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace
{
// The sample content loaded once through all six steps.
class SampleTablesTest : public zvtest::SampleRegistryTest<SampleTablesTest>
{
protected:
  // Turns the id text into a CKelmoraID and looks it up as a const T. The tests check the result
  // for null before they read through it, so a missing record fails the test instead of crashing
  // it.
  template <class T> static const T* Record(const TGlobalTable* table, const char* id)
  {
    return FindRecord<const T>(table, CKelmoraID(id));
  }
};

// Counts the whole table first, then takes one building that upgrades a unit and one that does
// not, to show that both kinds answer the same calls.
TEST_F(SampleTablesTest, BuildingsLoadWithTheirKindsAndUpgrades)
{
  const TGlobalTable* buildings = Registry().GetBuildings();
  ASSERT_NE(buildings, nullptr);
  EXPECT_EQ(buildings->Size(), 71u);
  std::set<int32_t> categories;
  for (const TGlobalTable::Entry& entry : *buildings)
  {
    // The cast is unchecked, so it relies on the table holding nothing but TBuildingType records.
    // The set keeps one id per category, which turns the 71 entries into 4.
    categories.insert(static_cast<const TBuildingType*>(entry.second)->GetCategory().GetId());
  }
  EXPECT_EQ(categories.size(), 4u);

  const auto* knights = Record<TBuildingUnitUpgType>(buildings, "G000BB0002");
  ASSERT_NE(knights, nullptr);
  EXPECT_EQ(knights->GetLevel(), 3);
  EXPECT_EQ(knights->GetBranch(), LUnitBranch::L_FIGHTER);
  ASSERT_NE(knights->GetRequired(), nullptr);
  // The required building is handed out by pointer, so the null check above must come first; a
  // building that requires none answers null, as the temple does below.
  EXPECT_EQ(*knights->GetRequired(), CKelmoraID("G000BB0001"));
  EXPECT_STREQ(knights->GetName(), "Chapter House");
  EXPECT_STREQ(knights->GetPicture(), "HBLD02");
  IUsUnit* upgraded = knights->FindUpgradedUnit(Registry());
  ASSERT_NE(upgraded, nullptr);
  EXPECT_EQ(*upgraded->GetId(), CKelmoraID("G000UU1013"));

  const auto* temple = Record<TBuildingType>(buildings, "G000BB0016");
  ASSERT_NE(temple, nullptr);
  EXPECT_EQ(temple->GetCategory(), LBuildingCategory::L_HEAL);
  // The temple was found as a TBuildingType; this shows that it is not an object of the derived
  // upgrade type. Even so it can be asked for an upgraded unit, and answers null.
  EXPECT_EQ(dynamic_cast<const TBuildingUnitUpgType*>(temple), nullptr);
  EXPECT_EQ(temple->GetRequired(), nullptr);
  EXPECT_EQ(temple->FindUpgradedUnit(Registry()), nullptr);
}

TEST_F(SampleTablesTest, ItemsAnswerThroughTheirExtensions)
{
  const TItemTypeList* items = Registry().GetItemTypes();
  ASSERT_NE(items, nullptr);
  std::set<int32_t> categories;
  for (auto it = items->Begin(); it != items->End(); ++it)
  {
    // The 11 categories counted here are the ones that have a row each in the cases below.
    categories.insert(static_cast<IItem*>(it->second)->GetCategory()->GetId());
  }
  EXPECT_EQ(categories.size(), 11u);
  EXPECT_EQ(items->Find(CKelmoraID("G000IG0999")), nullptr);

  // The four flags say which of the casts must find an extension on the item.
  struct Case
  {
    const char* id;
    const LItemCategory* category;
    bool boost, equipment, heal, spell;
  };
  // No row has more than one flag set. The revive potion and the valuable have none, so all four
  // casts must answer null for them, while the permanent potion shares the boost extension with
  // the ordinary boost potion.
  const Case cases[] = {
      {"G000IG0001", &LItemCategory::L_ARMOR, false, true, false, false},
      {"G000IG0004", &LItemCategory::L_WEAPON, false, true, false, false},
      {"G000IG0017", &LItemCategory::L_JEWEL, false, true, false, false},
      {"G000IG0022", &LItemCategory::L_BANNER, false, true, false, false},
      {"G000IG0006", &LItemCategory::L_POTION_HEAL, false, false, true, false},
      {"G000IG0008", &LItemCategory::L_POTION_REVIVE, false, false, false, false},
      {"G000IG0009", &LItemCategory::L_POTION_BOOST, true, false, false, false},
      {"G000IG0014", &LItemCategory::L_POTION_PERMANENT, true, false, false, false},
      {"G000IG0026", &LItemCategory::L_SCROLL, false, false, false, true},
      {"G000IG0029", &LItemCategory::L_WAND, false, false, false, true},
      {"G000IG0031", &LItemCategory::L_VALUABLE, false, false, false, false},
  };
  for (const Case& c : cases)
  {
    // Adds the item's id to the message of a failure inside the loop, which would otherwise name
    // just the line.
    SCOPED_TRACE(c.id);
    IItem* item = items->Find(CKelmoraID(c.id));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(*item->GetCategory(), *c.category);
    // Comparing the outcome of the cast with the flag tests both directions: an extension that is
    // absent and one that should not be there fail alike.
    EXPECT_EQ(CastToPotionBoostItem(item) != nullptr, c.boost);
    EXPECT_EQ(CastToEquipmentItem(item) != nullptr, c.equipment);
    EXPECT_EQ(CastToPotionHealItem(item) != nullptr, c.heal);
    EXPECT_EQ(CastToSpellItem(item) != nullptr, c.spell);
  }
  // These two casts take null and give null back, so a caller may pass on the result of a failed
  // lookup unchecked.
  EXPECT_EQ(CastToPotionBoostItem(nullptr), nullptr);
  EXPECT_EQ(CastToEquipmentItem(nullptr), nullptr);

  IItem* heal = items->Find(CKelmoraID("G000IG0006"));
  EXPECT_EQ(CastToPotionHealItem(heal)->GetHitPoints(), 50);
  EXPECT_STREQ(heal->GetName(), "Healing Potion");
  EXPECT_STREQ(heal->GetImageId(), "IPOT01");
  EXPECT_EQ(*CastToPotionBoostItem(items->Find(CKelmoraID("G000IG0009")))->GetModifierId(),
            CKelmoraID("G000UM0010"));
  EXPECT_EQ(*CastToEquipmentItem(items->Find(CKelmoraID("G000IG0002")))->GetModifierId(),
            CKelmoraID("G000UM0021"));
  // The scroll and the wand share one extension and differ in its values: the scroll is used up
  // and costs nothing to cast, while the wand stays and costs 50 of the currency at index 0.
  IItemExSpell* scroll = CastToSpellItem(items->Find(CKelmoraID("G000IG0026")));
  EXPECT_TRUE(scroll->IsSingleUse());
  EXPECT_TRUE(scroll->GetCastingCost()->IsZero());
  EXPECT_EQ(*scroll->GetSpellId(), CKelmoraID("G000SS0045"));
  IItemExSpell* wand = CastToSpellItem(items->Find(CKelmoraID("G000IG0029")));
  EXPECT_FALSE(wand->IsSingleUse());
  EXPECT_EQ(wand->GetCastingCost()->Get(0), 50);
}

TEST_F(SampleTablesTest, SpellsOfEveryCategoryLoad)
{
  const TGlobalTable* spells = Registry().GetSpells();
  ASSERT_NE(spells, nullptr);
  std::set<int32_t> categories;
  for (const TGlobalTable::Entry& entry : *spells)
  {
    // Unchecked as for the buildings: each entry has to be a TStrategicSpell. The distinct
    // category ids must come to 9.
    categories.insert(static_cast<const TStrategicSpell*>(entry.second)->GetCategory().GetId());
  }
  EXPECT_EQ(categories.size(), 9u);
  const auto* hellfire = Record<TStrategicSpell>(spells, "G000SS0020");
  ASSERT_NE(hellfire, nullptr);
  EXPECT_EQ(hellfire->GetDamageQty(), 40);
  EXPECT_EQ(*hellfire->GetDamageSource(), LAttackSource::L_FIRE);
  EXPECT_STREQ(hellfire->GetName(), "Hellfire");
  // No lord table is loaded yet, so no lord pays a casting cost.
  EXPECT_EQ(hellfire->GetCastingCost(CKelmoraID("G000LO0001"), Registry()), nullptr);
  const auto* march = Record<TStrategicSpell>(spells, "G000SS0014");
  ASSERT_NE(march, nullptr);
  // The restored movement is held by pointer, so it is checked for null before the value of 75 is
  // read.
  ASSERT_NE(march->GetRestoreMove(), nullptr);
  EXPECT_EQ(march->GetRestoreMove()->Get(), 75);
}

// Walks the spells rather than a list of categories, so a category is covered once a sample spell
// uses it, and checked again for each further spell that shares it.
TEST_F(SampleTablesTest, EverySpellCategoryHasTraitsUnderTheTablesNumber)
{
  const TGlobalTable* spells = Registry().GetSpells();
  ASSERT_NE(spells, nullptr);
  for (const TGlobalTable::Entry& entry : *spells)
  {
    const LSpellCategory& category = static_cast<const TStrategicSpell*>(entry.second)->GetCategory();
    const SpellTraits& traits = GetSpellTraits(category);
    // Stops at a category without an entry, since the checks below would say nothing useful about
    // it. The category's text is added to the message because the loop sets no trace.
    ASSERT_NE(traits.category, nullptr) << category.GetText();
    // The content tools find the category by the number the table gives it.
    EXPECT_EQ(traits.number, category.GetId()) << category.GetText();
    // Compares addresses: the lookup by number must lead to the very object that the lookup by
    // category refers to, not to an equal copy.
    EXPECT_EQ(FindSpellTraits(category.GetId()), &traits) << category.GetText();
    // Only what aims at a stack is hostile; the computer players aim at a
    // stack only with those.
    EXPECT_TRUE(traits.aimsAtStacks || !traits.hostile) << category.GetText();
    // Both sides are bool, so this demands that they agree: hostile spells have the target cell
    // and the others do not. Together with the check above, a target cell implies aimsAtStacks,
    // but a category may aim at stacks without being hostile.
    EXPECT_EQ(traits.aiCell == SpellAiCell::kTarget, traits.hostile) << category.GetText();
  }
}

// Makes three modifiers from one type to show that none depends on another, then checks which
// units a type accepts and what a modifier changes on a unit.
TEST_F(SampleTablesTest, ModifierTypesHandOutIndependentCopies)
{
  const TGlobalTable* modifiers = Registry().GetModifiers();
  const auto* type = Record<TUnitModifier>(modifiers, "G000UM0021");
  ASSERT_NE(type, nullptr);
  // The caller owns what CreateModifier returns, hence the unique_ptr.
  std::unique_ptr<CUmModifier> first(type->CreateModifier());
  std::unique_ptr<CUmModifier> second(type->CreateModifier());
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first.get(), second.get());
  // Destroying one copy must leave the second usable and the type able to make a third.
  first.reset();
  EXPECT_TRUE(second->HasBonus());
  EXPECT_EQ(*second->GetModifierId(), CKelmoraID("G000UM0021"));
  std::unique_ptr<CUmModifier> third(type->CreateModifier());
  EXPECT_TRUE(third->HasBonus());

  // The unit types are stored under a more general type, so the cast picks out the IUsUnit view.
  // The first id is a soldier and the second a leader, the two sides of the checks below.
  IUsUnit* soldier = dynamic_cast<IUsUnit*>(Registry().GetUnitTypes()->FindObject(CKelmoraID("G000UU1011")));
  IUsUnit* leader = dynamic_cast<IUsUnit*>(Registry().GetUnitTypes()->FindObject(CKelmoraID("G000UU1101")));
  const auto* boots = Record<TUnitModifier>(modifiers, "G000UM0028");
  ASSERT_NE(boots, nullptr);
  // The boots refuse the soldier and accept the leader, while the armour modifier accepts the
  // soldier. The same answer can be had from a category alone, without a unit.
  EXPECT_FALSE(boots->CanApplyToUnit(soldier));
  EXPECT_TRUE(boots->CanApplyToUnit(leader));
  EXPECT_TRUE(type->CanApplyToUnit(soldier));
  EXPECT_FALSE(boots->CanApplyToCategory(&LUnitCategory::L_SOLDIER));

  // Plate armour on a sample soldier: its armour rises by 20, the rest is the type's.
  third->SetPrev(soldier);
  IUsSoldier* plain = CastToSoldier(soldier);
  // The modifier is itself an IUsUnit that stands in front of the soldier set as its predecessor,
  // so its soldier view is reached by the same cast as that of a plain unit.
  IUsSoldier* armoured = CastToSoldier(dynamic_cast<IUsUnit*>(third.get()));
  ASSERT_NE(armoured, nullptr);
  // The sum is capped at 90: armour 0 becomes 20, but armour 80 becomes 90 and not 100.
  EXPECT_EQ(armoured->GetArmor().Get(), std::min(plain->GetArmor().Get() + 20, 90));
  EXPECT_EQ(armoured->GetHitPoints(), plain->GetHitPoints());
  EXPECT_STREQ(armoured->GetName(), plain->GetName());
  // The attack is compared by pointer, so the modifier has to pass on the soldier's own attack
  // object.
  EXPECT_EQ(armoured->GetAttack(), plain->GetAttack());
}

TEST_F(SampleTablesTest, VillageValuesAndGlobalVariables)
{
  const VillageInfo* villages = Registry().GetVillageInfo();
  ASSERT_NE(villages, nullptr);
  EXPECT_EQ(villages->GetRaceId(), nullptr);
  EXPECT_EQ(villages->GetProtection(3), CKelmoraID("G000UM0003"));
  EXPECT_TRUE(villages->GetGrowthCost(5).IsZero());
  EXPECT_EQ(villages->GetGrowthCost(1).Get(0), 300);
  // Village sizes run from 1 to 5, and these are the neighbours on either side. Outside the range
  // the cost is invalid, which is not the same as the valid lookup above for size 5, whose cost is
  // zero.
  for (int size : {0, 6})
  {
    EXPECT_EQ(villages->GetScout(size), 0);
    EXPECT_FALSE(villages->GetGrowthCost(size).IsValid());
    EXPECT_FALSE(villages->GetProtection(size).IsValid());
  }
  for (const char* race : {"G000RR0001", "G000RR0002", "G000RR0003", "G000RR0004"})
  {
    CKelmoraID id(race);
    // Builds a separate set for one race. It is given s_registry itself, because Registry() offers
    // the same object as const; linking is then done with the const view.
    VillageInfo set(&id, zvtest::BuiltFolder().c_str(), zvtest::SharedEnvironment(), *s_registry);
    EXPECT_EQ(*set.GetRaceId(), id);
    EXPECT_NO_THROW(set.Link(Registry()));
  }

  const CGlobalVariables* variables = Registry().GetGlobalVariables();
  ASSERT_NE(variables, nullptr);
  EXPECT_EQ(variables->GetBattleRound(), 40);
  EXPECT_EQ(variables->GetMorale(6), 30);
  EXPECT_EQ(variables->GetTCity(5), 6);
  EXPECT_EQ(variables->GetProtection(5), 25);
  EXPECT_EQ(variables->GetProtectionCapital(), 30);
  EXPECT_EQ(variables->GetRodCost().Get(0), 100);
  EXPECT_EQ(variables->GetBattleBoost(3)->Get(), 75);
  EXPECT_EQ(variables->GetBonus(LDifficultyLevel::L_EASY), 4);
  // Hard and very hard must differ, or the fallback to very hard checked at the end could not be
  // told from one to hard.
  EXPECT_NE(variables->GetIncome(LDifficultyLevel::L_HARD)->Get(),
            variables->GetIncome(LDifficultyLevel::L_VERY_HARD)->Get());
  EXPECT_EQ(variables->GetIncome(LDifficultyLevel::L_AVERAGE)->Get(), 20);
  // Numbers outside 1 to 5 give 0 and no error, while 5 itself gives 25.
  for (int n : {0, 6})
  {
    EXPECT_EQ(variables->GetProtection(n), 0);
  }
  // A default-constructed level matches no named one: it has no bonus, but its income is the same
  // object as that of very hard.
  EXPECT_EQ(variables->GetBonus(LDifficultyLevel()), 0);
  EXPECT_EQ(variables->GetIncome(LDifficultyLevel()), variables->GetIncome(LDifficultyLevel::L_VERY_HARD));
}

// Loads the whole content again for each language, as the fixture's registry holds the texts of
// language 0 alone.
TEST(SampleTablesTexts, NamesComeInTheChosenLanguage)
{
  // The accented names are split into two literals because a hex escape takes in all hex digits
  // that follow: the c of "cole" and the e of "er" would otherwise become part of the character
  // code.
  struct Case
  {
    int32_t language;
    const char* building;
    const char* itemId;
    const char* item;
  };
  // Windows-1252 text, converted from the tables' code page 850.
  for (const Case& c : {Case{1,
                             "\xC9"
                             "cole d'escrime",
                             "G000IG0006", "Potion de soins"},
                        Case{2, "Fechtschule", "G000IG0007",
                             "Gro\xDF"
                             "er Heiltrank"}})
  {
    // Created inside the loop, so each language starts from an empty registry and nothing of the
    // one before remains.
    CGlobalData registry;
    ASSERT_EQ(zvtest::LoadSteps(registry, zvtest::BuiltFolder(), zvtest::SharedEnvironment(),
                                CGlobalData::kStepCount, c.language)
                  .code,
              0);
    auto* school =
        dynamic_cast<const TBuildingType*>(registry.GetBuildings()->FindObject(CKelmoraID("G000BB0003")));
    ASSERT_NE(school, nullptr);
    EXPECT_STREQ(school->GetName(), c.building);
    EXPECT_STREQ(registry.GetItemTypes()->Find(CKelmoraID(c.itemId))->GetName(), c.item);
  }
}
}
