/*
 * Checks the answers to damaged tables of buildings, modifiers, items, spells, global variables
 * and the default village values. Each case passes from its CopyEdit through LoadCopy to
 * ExpectLoadAnswer, which wants code -1 with the whole message, or code 0 and no message when the
 * case expects the load to succeed. Some edits touch two tables, so that a value passes an earlier
 * check and the failure comes from a later step. A separate test reads picture names out of the
 * registry after a successful load.
 */
#include "BrokenCopyTest.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TBuildingType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::AppendRow;
using zvtest::Both;
using zvtest::BrokenCopy;
using zvtest::CopyEdit;
using zvtest::CsvRows;
using zvtest::EditRows;
using zvtest::GameDataCopy;
using zvtest::kQueryAll;
using zvtest::RepeatRow;
using zvtest::SetField;
using zvtest::SetRow;

// Sets one field of the village row of the default set with that size.
CopyEdit Village(const char* size, const char* field, const char* value)
{
  // The size picks the row before the field is written, so a case may change the key fields
  // themselves. Village("3", "SIZE", "2") leaves the default set with size 2 twice and no size 3;
  // Village("4", "RACE_ID", "G000RR0099") moves the row for size 4 out of the set.
  return zvtest::SetWhere("GCityInf", {{"RACE_ID", "G000RR9999"}, {"SIZE", size}}, field, value);
}

// Sets PROT_1 to PROT_5 and PROT_CAP in one edit, so that the order among them can be tested.
// values must hold at least six entries, in the order of names below, because the loop indexes it
// without a check.
CopyEdit Protections(std::vector<const char*> values)
{
  return EditRows("GVars",
                  [=](CsvRows& rows)
                  {
                    const char* names[] = {"PROT_1", "PROT_2", "PROT_3", "PROT_4", "PROT_5", "PROT_CAP"};
                    for (int i = 0; i < 6; ++i)
                    {
                      // rows[0] is the header and rows[1] the first row of data. Column finds the
                      // position by name, so the edit does not depend on the order of the columns.
                      rows[1][zvtest::Column(rows, names[i])] = values[i];
                    }
                  });
}

// PROT_ values must not fall from PROT_2 on: 5, 6, 4 fails, 5, 3, 4, 6, 7, 8 loads although the
// second is below the first, and a PROT_CAP of 4 after a PROT_5 of 5 fails.
// ItemCategoryWithoutClass first adds 12 to LMagItm, so the lookup succeeds and the item list
// refuses the category; ModifierGroupWithoutClass does the same through LModifS. The modifier
// G000UM0028 is refused for a potion and a banner but loads on the armour G000IG0001. HP_POTION
// loads at 1000 and fails at 0 and 1001.
const BrokenCopy kCases[] = {
    // Buildings
    {"BuildingRequiresItself", SetRow("GBuild", "G000BB0005", "REQUIRED", "G000BB0005"),
     "GLOBAL: Error linking 'G000BB0005' to 'G000BB0005' in file 'GBuild.dbf'"},
    {"BuildingRequiresMissing", SetRow("GBuild", "G000BB0015", "REQUIRED", "G000BB0099"),
     "GLOBAL: Error linking 'G000BB0015' to 'G000BB0099' in file 'GBuild.dbf'"},
    {"UnitBuildingLevel5", SetRow("GBuild", "G000BB0001", "LEVEL", "5"),
     "DB: Invalid value '5' in field 'LEVEL' in table '{dir}\\GBuild.dbf" + kQueryAll},
    {"UnitBuildingLevel0", SetRow("GBuild", "G000BB0001", "LEVEL", "0"),
     "DB: Invalid value '0' in field 'LEVEL' in table '{dir}\\GBuild.dbf" + kQueryAll},
    {"OtherBuildingIgnoresBranchAndLevel",
     Both(SetRow("GBuild", "G000BB0015", "BRANCH", "99"), SetRow("GBuild", "G000BB0015", "LEVEL", "9")), ""},
    {"DuplicateBuilding", RepeatRow("GBuild", "G000BB0003"),
     "DB: Error duplicate record. id 'G000BB0003', table '{dir}\\GBuild.dbf'"},
    {"PictureOfNineCharacters",
     EditRows("GBuild",
              [](CsvRows& rows)
              {
                // Header cells have the form name:type:width. The column is declared 9 wide so
                // that all nine characters of the value reach the loader, whose message quotes
                // them in full. The name stays PIC_1, so SetField still finds the column.
                rows[0][zvtest::Column(rows, "PIC_1")] = "PIC_1:C:9";
                SetField(rows, "G000BB0007", "PIC_1", "abcdefghi");
              }),
     "DB: Invalid value 'abcdefghi' in field 'PIC_1'.\n    Table is '{dir}\\GBuild.dbf" + kQueryAll},
    // Modifiers
    {"ModifierWithoutLines", AppendRow("GModif", {"G000UM0099", "2"}),
     "DB: Missing 'G000UM0099' from '{dir}\\GModifL.dbf'"},
    {"DuplicateModifier", AppendRow("GModif", {"G000UM0001", "2"}),
     "DB: Error duplicate record. id 'G000UM0001', table '{dir}\\GModif.dbf'"},
    {"ModifierGroupUnknown", SetRow("GModif", "G000UM0001", "SOURCE", "9"),
     "DB: Error finding lookup '9'. field 'SOURCE', table '{dir}\\GModif.dbf'"},
    {"ModifierGroupWithoutClass",
     Both(AppendRow("LModifS", {"4", "L_AURA"}), SetRow("GModif", "G000UM0001", "SOURCE", "4")),
     "DB: Missing 'G000UM0001' from '{dir}\\GModifL.dbf'"},
    // Items
    {"HealPotion0", SetRow("GItem", "G000IG0006", "HP_POTION", "0"),
     "ItemPotionHeal: Qty HP '0' is outside range [1:1000]"},
    {"HealPotion1001", SetRow("GItem", "G000IG0006", "HP_POTION", "1001"),
     "ItemPotionHeal: Qty HP '1001' is outside range [1:1000]"},
    {"HealPotion1000", SetRow("GItem", "G000IG0006", "HP_POTION", "1000"), ""},
    {"WandCastsForNothing", SetRow("GItem", "G000IG0029", "CASTING", "G0000:R0000:Y0000:E0000:W0000"),
     "ItemWand: Invalid casting cost 'G0000:R0000:Y0000:E0000:W0000'. Item 'G000IG0029'"},
    {"ScrollOfMissingSpell", SetRow("GItem", "G000IG0026", "SPELL_ID", "G000SS0099"),
     "ItemSpell: Invalid spell 'G000SS0099'. Item 'G000IG0026'"},
    {"PotionOfMissingModifier", SetRow("GItem", "G000IG0009", "MOD_POTION", "G000UM0099"),
     "ItemPotionBoost: Missing modifier 'G000UM0099'. Item 'G000IG0009'"},
    {"PotionOfStackModifier", SetRow("GItem", "G000IG0009", "MOD_POTION", "G000UM0028"),
     "ItemPotionBoost: Invalid type of modifier 'G000UM0028'. Item 'G000IG0009'"},
    {"BannerOfStackModifier", SetRow("GItem", "G000IG0022", "MOD_EQUIP", "G000UM0028"),
     "CItemBanner: Invalid type of modifier 'G000UM0028'. Item 'G000IG0022'"},
    {"ArmourOfStackModifier", SetRow("GItem", "G000IG0001", "MOD_EQUIP", "G000UM0028"), ""},
    {"WeaponOfMissingModifier", SetRow("GItem", "G000IG0004", "MOD_EQUIP", "G000UM0099"),
     "ItemEquipment: Invalid modifier 'G000UM0099'. Item 'G000IG0004'"},
    {"DuplicateItem", RepeatRow("GItem", "G000IG0031"),
     "ItemList: Duplicate item 'G000IG0031'. Table '{dir}\\GItem.dbf'"},
    {"ItemCategoryWithoutClass",
     Both(AppendRow("LMagItm", {"12", "L_RELIC"}), SetRow("GItem", "G000IG0031", "ITEM_CAT", "12")),
     "ItemList: Unknown item category 'L_RELIC'. Table '{dir}\\GItem.dbf'"},
    // Spells
    {"AttackSpellWithoutDamage", SetRow("GSpells", "G000SS0020", "DAMAGE_QTY", "0"),
     "DB: Spell 'G000SS0020:L_ATTACK' has an invalid amount for damage, Table 'GSpells.dbf'"},
    {"AttackSpellWithoutSource", SetRow("GSpells", "G000SS0020", "DAMAGE_SRC", ""),
     "DB: Spell 'G000SS0020:L_ATTACK' is missing an attack source, Table 'GSpells.dbf'"},
    {"HealSpellWithoutHealing", SetRow("GSpells", "G000SS0001", "HEAL_QTY", "0"),
     "DB: Spell 'G000SS0001:L_HEAL' has an invalid amount for healing, Table 'GSpells.dbf'"},
    {"BoostSpellWithoutModifier", SetRow("GSpells", "G000SS0002", "MODIF_ID", ""),
     "DB: Spell 'G000SS0002:L_BOOST' is missing a modifier id, Table 'GSpells.dbf'"},
    {"SummonSpellWithoutUnit", SetRow("GSpells", "G000SS0004", "UNIT_ID", ""),
     "DB: Missing value. Id 'G000SS0004', Table 'GSpells.dbf'"},
    {"FogSpellOfArea1", SetRow("GSpells", "G000SS0023", "AREA", "1"),
     "DB: Missing value. Id 'G000SS0023', Table 'GSpells.dbf'"},
    {"FogSpellOfArea2", SetRow("GSpells", "G000SS0023", "AREA", "2"), ""},
    {"RestoreSpellWithoutShare", SetRow("GSpells", "G000SS0014", "RESTORE_M", "0"),
     "DB: Missing value. Id 'G000SS0014', Table 'GSpells.dbf'"},
    {"RestoreSpellNegative", SetRow("GSpells", "G000SS0014", "RESTORE_M", "-5"),
     "DB: Invalid value '-5' in field 'RESTORE_M' in table '{dir}\\GSpells.dbf" + kQueryAll},
    {"SpellLevel6", SetRow("GSpells", "G000SS0040", "LEVEL", "6"),
     "DB: Invalid value '6' in field 'LEVEL' in table '{dir}\\GSpells.dbf" + kQueryAll},
    {"BoostSpellThatLowers", SetRow("GSpells", "G000SS0002", "MODIF_ID", "G000UM0044"),
     "DB: Invalid spell modifier. Spell 'G000SS0002', Modifier 'G000UM0044'"},
    {"LowerSpellThatBoosts", SetRow("GSpells", "G000SS0030", "MODIF_ID", "G000UM0040"),
     "DB: Invalid spell modifier. Spell 'G000SS0030', Modifier 'G000UM0040'"},
    {"BoostSpellOfMissingModifier", SetRow("GSpells", "G000SS0002", "MODIF_ID", "G000UM0099"),
     "GLOBAL: Error linking 'G000SS0002' to 'G000UM0099' in file 'GSpells.dbf'"},
    {"SummonSpellOfSoldier", SetRow("GSpells", "G000SS0004", "UNIT_ID", "G000UU1011"),
     "GLOBAL: Error linking 'G000SS0004' to 'G000UU1011' in file 'GSpells.dbf'"},
    {"DuplicateSpell", RepeatRow("GSpells", "G000SS0041"),
     "DB: Error duplicate record. id 'G000SS0041', table '{dir}\\GSpells.dbf'"},
    // Global variables
    {"BattleRound0", SetRow("GVars", "10", "BAT_ROUND", "0"),
     "DB: Value '0' from 'BAT_ROUND' is out of bound [+1:+100]. Table '{dir}\\GVars.dbf'"},
    {"BattleRound100", SetRow("GVars", "10", "BAT_ROUND", "100"), ""},
    {"AttackStackDiplomacyPositive", SetRow("GVars", "10", "D_ATTAK_SC", "1"),
     "DB: Value '1' from 'D_ATTAK_SC' is out of bound [-100:+0]. Table '{dir}\\GVars.dbf'"},
    {"ProtectionsThatFall", Protections({"5", "6", "4", "7", "8", "9"}),
     "DB Error: Field PROT_, Table '{dir}\\GVars.dbf'"},
    {"ProtectionOfFirstLevelIsFree", Protections({"5", "3", "4", "6", "7", "8"}), ""},
    {"CapitalProtectionBelowCity", Protections({"1", "2", "3", "4", "5", "4"}),
     "DB Error: Field PROT_, Table '{dir}\\GVars.dbf'"},
    {"GlobalVariablesWithoutRow", EditRows("GVars", [](CsvRows& rows) { rows.resize(1); }),
     "DB: Error reading field 'WEAPN_MSTR' in table '{dir}\\GVars.dbf' \n No error"},
    {"RuinRegenerationNegative", SetRow("GVars", "10", "REGEN_RUIN", "-1"),
     "DB Error: Field 'f'. Table '{dir}\\GVars.dbf'"},
    {"WeaponMasterOver100", SetRow("GVars", "10", "WEAPN_MSTR", "101"),
     "DB: Invalid value '101' in field 'WEAPN_MSTR' in table '{dir}\\GVars.dbf" + kQueryAll},
    {"RodCostMalformed", SetRow("GVars", "10", "ROD_COST", "G01:R0000:Y0000:E0000:W0000"),
     "DB: Invalid value 'G01:R0000:Y0000:E0000:W0000' in field 'ROD_COST'.\n    Table is '{dir}\\GVars.dbf" +
         kQueryAll},
    // Village values
    {"VillageSizeMissing", Village("4", "RACE_ID", "G000RR0099"), "{dir}\\GCityInf.dbf"},
    {"VillageSizeTwice", Village("3", "SIZE", "2"), "{dir}\\GCityInf.dbf"},
    {"VillageSize6", Village("3", "SIZE", "6"),
     "DB: Invalid value '6' in field 'SIZE' in table '{dir}\\GCityInf.dbf'\n    Query is "
     "'UPPER(RACE_ID) = \"G000RR9999\"'"},
    {"LargestVillageGrows", Village("5", "GROWTH", "G0001:R0000:Y0000:E0000:W0000"),
     "DB: Error invalid value 'cost size 5' in table '{dir}\\GCityInf.dbf'"},
    {"VillageProtectionMissing", Village("2", "PROTECTION", "G000UM0099"),
     "VillageInfo: Invalid protection 'G000UM0099'"},
};

// Has no members of its own; it gives this list a suite name apart from those of the other lists
// built on BrokenCopyTest.
class BrokenTablesTest : public zvtest::BrokenCopyTest
{
};

TEST_P(BrokenTablesTest, LoadAnswersTheMessage)
{
  // Runs the edit before the load and replaces "{dir}" with this copy's folder; the check below
  // reads what it leaves in m_result and m_expected.
  LoadCopy();
  // Called with its default, so the whole message is compared and extra text after the expected
  // part fails the case too.
  ExpectLoadAnswer();
}

// ValuesIn makes a test of every element, and BrokenCopyName puts the case's name at the end of
// the test's name, so two cases must not share a name.
INSTANTIATE_TEST_SUITE_P(Tables, BrokenTablesTest, ::testing::ValuesIn(kCases), zvtest::BrokenCopyName);

// Lower-case names go into two tables and must come out of the loaded types in upper case, through
// GetPicture for a building and GetImageId for an item.
TEST(PictureNameTest, PictureNamesAreStoredInUpperCase)
{
  GameDataCopy copy;
  // Each edit is built and run at once; both have to reach the copy before LoadAll reads it.
  SetRow("GBuild", "G000BB0007", "PIC_1", "hbldabbe")(copy);
  SetRow("GItem", "G000IG0006", "IMAGE_ID", "ipot01")(copy);
  CGlobalData registry;
  ASSERT_EQ(copy.LoadAll(registry).code, 0);
  // GetPicture is called on TBuildingType, so the object found must be cast down to it. The cast
  // gives null for a null pointer and for an object of another class, and the ASSERT_NE below ends
  // the test before such a pointer is used.
  auto* abbey =
      dynamic_cast<const TBuildingType*>(registry.GetBuildings()->FindObject(CKelmoraID("G000BB0007")));
  ASSERT_NE(abbey, nullptr);
  EXPECT_STREQ(abbey->GetPicture(), "HBLDABBE");
  EXPECT_STREQ(registry.GetItemTypes()->Find(CKelmoraID("G000IG0006"))->GetImageId(), "IPOT01");
}
}
