/*
 * Checks items, bags, their lists and their inventories against a small scenario built in memory.
 * SetUp adds an item list and a bag list to it, and NewItem and NewBag then enter an object twice:
 * the object itself in the scenario's object map and its identifier in the matching list. The
 * stream tests record what an object writes as name and value fields, play these or damaged copies
 * back into a fresh object with the same identifier, and compare the values or the exact error
 * text.
 */
#include "MapFixture.h"
#include "ScenarioFixture.h"
#include "TestObjects.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::CMemoryStreamEnv;
using zvtest::ScenarioId;
using Fields = std::vector<CMemoryStreamEnv::Field>;

// Both types must exist in the game data that SetUp loads, because SetType refuses an identifier
// it cannot find there, as G000IG0999 shows below.
const CKelmoraID kArmour("G000IG0001");
const CKelmoraID kHelm("G000IG0002");

// The 8 must match the scenario that SetUp builds, since the tests compare these identifiers with
// those the lists make. Id("IM", 4) is S008IM0004 in text.
CKelmoraID Id(const char* type, int index)
{
  return ScenarioId(8, type, index);
}

class Items : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Item types are looked up in this data, so it is loaded first. A failed assertion here keeps
    // the test body from running.
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    // With a side of 48 the last valid coordinate is 47, on which the bag placement cases rest. No
    // test containers are asked for, so the real lists below can take their identifiers.
    m_scenario = zvtest::MakeMapScenario(8, 48, false);
    const CKelmoraScenario* root = zvtest::RootOf(*m_scenario);
    ASSERT_TRUE(m_scenario->InsertObject(new CKelItemList(root->GetItemListId())));
    ASSERT_TRUE(m_scenario->InsertObject(new CKelBagList(root->GetBagListId())));
  }

  // A new item of the type, in the object map and the item list.
  CKelmoraID NewItem(const CKelmoraID& type)
  {
    CKelItemList* list = GetItemList(m_scenario.get());
    // MakeNewId reserves nothing. The number counts as used only once Add has listed it, so a
    // second call before that gives the same identifier.
    const CKelmoraID id = list->MakeNewId();
    auto* item = new CKelItem(&id);
    EXPECT_TRUE(item->SetType(m_scenario.get(), type));
    // The object goes in before its identifier is listed, because the list's Add refuses an
    // identifier that has no object in the map.
    EXPECT_TRUE(m_scenario->InsertObject(item));
    EXPECT_TRUE(list->Add(m_scenario.get(), nullptr, id));
    return id;
  }

  // A new bag placed at the cell, in the object map and the bag list.
  CKelBag* NewBag(MapPosition cell, const char* image)
  {
    const CKelmoraID id = GetBagList(m_scenario.get())->MakeNewBagId();
    auto* bag = new CKelBag(&id);
    EXPECT_TRUE(bag->Place(m_scenario.get(), cell, image));
    // From here on the scenario holds the bag. The pointer returned is for use by the test, which
    // must not delete it.
    EXPECT_TRUE(m_scenario->InsertObject(bag));
    EXPECT_TRUE(GetBagList(m_scenario.get())->Add(m_scenario.get(), nullptr, id));
    return bag;
  }

  // Each test gets a new fixture and so a new scenario, which is why the numbers of items and bags
  // start at 1 in every test.
  std::unique_ptr<CKelmoraScenarioMap> m_scenario;
};

// An item has a null type until one SetType succeeds. The refused attempts, one with an unknown
// type and one with an identifier of another kind, leave it free to take a type later; after that
// a second SetType is refused.
TEST_F(Items, AnItemTakesOneTypeOfTheGameData)
{
  const CKelmoraID id = Id("IM", 1);
  CKelItem item(&id);
  EXPECT_EQ(item.GetItemType(), nullptr);
  EXPECT_FALSE(item.SetType(m_scenario.get(), CKelmoraID("G000IG0999")));
  EXPECT_FALSE(item.SetType(m_scenario.get(), CKelmoraID("G000UU0001")));
  CKelItem other(&id);
  // CopyType replaces a type but does not give a first one. It fails here with both items untyped,
  // fails again when only the source has a type, and succeeds once both have one, turning kHelm
  // into kArmour.
  EXPECT_FALSE(item.CopyType(&other));
  ASSERT_TRUE(item.SetType(m_scenario.get(), kArmour));
  EXPECT_FALSE(item.SetType(m_scenario.get(), kHelm));
  EXPECT_FALSE(other.CopyType(&item));
  ASSERT_TRUE(other.SetType(m_scenario.get(), kHelm));
  ASSERT_TRUE(other.CopyType(&item));
  EXPECT_EQ(*other.GetItemType(), kArmour);
  EXPECT_FALSE(other.CopyType(nullptr));
}

TEST_F(Items, ItemsStreamWithTheirTypeAndRefuseOthers)
{
  const CKelmoraID id = Id("IM", 4);
  CKelItem untyped(&id);
  // Built without fields, the environment records what is written to it; built from a field
  // vector, it plays those fields back to a reader. An untyped item must refuse before its first
  // field, so that no partial record is left.
  CMemoryStreamEnv refused;
  EXPECT_FALSE(untyped.Stream(nullptr, &refused));
  EXPECT_TRUE(refused.Fields().empty());

  CKelItem item(&id);
  // A null object map is enough here, because the type is checked against the game data and not
  // against objects of the scenario.
  ASSERT_TRUE(item.SetType(nullptr, kHelm));
  CMemoryStreamEnv out;
  ASSERT_TRUE(item.Stream(nullptr, &out)) << out.Error();
  EXPECT_EQ(out.Fields(), (Fields{{"ITEM_ID", "S008IM0004"}, {"ITEM_TYPE", "G000IG0002"}}));

  CMemoryStreamEnv in(out.Fields());
  CKelItem read(&id);
  ASSERT_TRUE(read.Stream(nullptr, &in)) << in.Error();
  EXPECT_EQ(*read.GetItemType(), kHelm);

  // The item identifier is the expected one, so only the unknown type can make this read fail. The
  // message names both.
  CMemoryStreamEnv bad(Fields{{"ITEM_ID", "S008IM0004"}, {"ITEM_TYPE", "G000IG0999"}});
  CKelItem damaged(&id);
  EXPECT_FALSE(damaged.Stream(nullptr, &bad));
  EXPECT_EQ(bad.Error(), "StreamTest: KelItem: Invalid type 'G000IG0999'. Item 'S008IM0004'\n");
}

TEST_F(Items, TheItemListNamesNewItemsAndRefusesDuplicates)
{
  CKelItemList* list = GetItemList(m_scenario.get());
  // Asking does not use the number up: the first NewItem below still gets 1.
  EXPECT_EQ(list->MakeNewId(), Id("IM", 1));
  const CKelmoraID first = NewItem(kArmour);
  const CKelmoraID second = NewItem(kHelm);
  EXPECT_EQ(second, Id("IM", 2));
  EXPECT_FALSE(list->Add(m_scenario.get(), nullptr, first));
  EXPECT_FALSE(list->Add(m_scenario.get(), nullptr, Id("IM", 9)));    // no such object
  EXPECT_FALSE(list->Add(m_scenario.get(), nullptr, *list->GetId())); // not an item
  EXPECT_TRUE(list->Remove(nullptr, first));
  EXPECT_FALSE(list->Remove(nullptr, first));
  // With 1 removed and 2 still listed the next number is 3, so the gap is not filled. Once the
  // list is empty it starts again at 1, although both item objects are still in the object map.
  EXPECT_EQ(list->MakeNewId(), Id("IM", 3));
  EXPECT_TRUE(list->Remove(nullptr, second));
  EXPECT_EQ(list->MakeNewId(), Id("IM", 1));

  // Removing an identifier from the list left its object in the scenario, so both can be listed
  // again.
  ASSERT_TRUE(list->Add(m_scenario.get(), nullptr, first));
  ASSERT_TRUE(list->Add(m_scenario.get(), nullptr, second));
  CMemoryStreamEnv out;
  ASSERT_TRUE(list->Stream(nullptr, &out)) << out.Error();
  // One leading field and one for each item, so indexes 1 and 2 are the two identifiers.
  ASSERT_EQ(out.Fields().size(), 3u);
  CKelItemList read(list->GetId());
  CMemoryStreamEnv in(out.Fields());
  // No object map is passed, so the identifiers are read without looking up their objects.
  ASSERT_TRUE(read.Stream(nullptr, &in)) << in.Error();
  EXPECT_EQ(read.GetCount(), 2);
  EXPECT_NE(read.Find(second), read.End());

  Fields twice = out.Fields();
  // Both item fields now hold S008IM0001 while the leading field stays as written, which leaves
  // the repetition as the only damage.
  twice[2].value = twice[1].value;
  CMemoryStreamEnv dup(twice);
  CKelItemList damaged(list->GetId());
  EXPECT_FALSE(damaged.Stream(nullptr, &dup));
  EXPECT_EQ(dup.Error(), "StreamTest: ItemList: Duplicate item 'S008IM0001'\n");
}

TEST_F(Items, InventoriesHoldEachItemOnceInTheirOrder)
{
  const CKelmoraID a = NewItem(kArmour);
  const CKelmoraID b = NewItem(kHelm);
  const CKelmoraID c = NewItem(kHelm);
  CKelInventory inventory;
  for (const CKelmoraID& item : {a, b, c})
  {
    ASSERT_TRUE(inventory.AddItem(nullptr, item, m_scenario.get()));
  }
  // Three different refusals: an item already held, an identifier without an object, and an object
  // that is not an item.
  EXPECT_FALSE(inventory.AddItem(nullptr, b, m_scenario.get()));
  EXPECT_FALSE(inventory.AddItem(nullptr, Id("IM", 40), m_scenario.get()));
  EXPECT_FALSE(inventory.AddItem(nullptr, *GetItemList(m_scenario.get())->GetId(), m_scenario.get()));
  EXPECT_EQ(inventory.GetItemCount(), 3);
  EXPECT_TRUE(inventory.RemoveItem(nullptr, b, m_scenario.get()));
  EXPECT_FALSE(inventory.RemoveItem(nullptr, b, m_scenario.get()));
  EXPECT_EQ(inventory.GetItemCount(), 2);
  // Removing b closes the gap: c moves from position 2 to position 1, and the order of the others
  // stays. Positions outside the inventory give null, and an item not held gives -1.
  EXPECT_EQ(*inventory.GetItemAt(0), a);
  EXPECT_EQ(*inventory.GetItemAt(1), c);
  EXPECT_EQ(inventory.GetItemAt(2), nullptr);
  EXPECT_EQ(inventory.GetItemAt(-1), nullptr);
  EXPECT_EQ(inventory.FindItem(c), 1);
  EXPECT_EQ(inventory.FindItem(b), -1);
  // No bag with this identifier exists in the scenario, and the check of the items still passes.
  EXPECT_TRUE(inventory.Check(Id("BG", 1), m_scenario.get()));
}

TEST_F(Items, InventoriesStreamUnderTheirOwner)
{
  const CKelmoraID owner = Id("BG", 3);
  CKelInventory inventory;
  const CKelmoraID a = NewItem(kArmour);
  const CKelmoraID b = NewItem(kHelm);
  // The item with the higher number goes in first, so code that sorted the inventory on writing or
  // reading would fail the comparisons below.
  ASSERT_TRUE(inventory.AddItem(nullptr, b, m_scenario.get()));
  ASSERT_TRUE(inventory.AddItem(nullptr, a, m_scenario.get()));
  CMemoryStreamEnv out;
  ASSERT_TRUE(inventory.Stream(&out, owner)) << out.Error();
  // The name of the first field is the owner's identifier and its value is the item count. A
  // reader must therefore be given the same owner.
  EXPECT_EQ(out.Fields(),
            (Fields{{"S008BG0003", "2"}, {"ITEM_ID", "S008IM0002"}, {"ITEM_ID", "S008IM0001"}}));
  CKelInventory read;
  CMemoryStreamEnv in(out.Fields());
  ASSERT_TRUE(read.Stream(&in, owner)) << in.Error();
  ASSERT_EQ(read.GetItemCount(), 2);
  EXPECT_EQ(*read.GetItemAt(0), b);

  struct Case
  {
    Fields fields;
    std::string error;
  };
  // In the first case the count agrees with the fields, so only the repeated item is wrong. In the
  // second the count is refused for its own value; no item fields follow it.
  const Case cases[] = {
      {{{"S008BG0003", "2"}, {"ITEM_ID", "S008IM0002"}, {"ITEM_ID", "S008IM0002"}},
       "StreamTest: Inventory: Duplicate item 'S008IM0002'. Inventory 'S008BG0003'\n"},
      {{{"S008BG0003", "2000000000"}},
       "StreamTest: Inventory: Invalid count '2000000000'. Inventory 'S008BG0003'\n"},
  };
  for (const Case& c : cases)
  {
    CKelInventory damaged;
    CMemoryStreamEnv bad(c.fields);
    EXPECT_FALSE(damaged.Stream(&bad, owner));
    EXPECT_EQ(bad.Error(), c.error);
  }
  CKelInventory empty;
  CMemoryStreamEnv none(Fields{{"S008BG0003", "0"}});
  EXPECT_TRUE(empty.Stream(&none, owner));
  EXPECT_EQ(empty.GetItemCount(), 0);
}

TEST_F(Items, BagsArePlacedOnceOnTheMapWithAShortPicture)
{
  // The one accepted case is at both limits, the last cell of the map and a picture of eight
  // characters. Each other case breaks one rule: a cell just outside, nine characters, an empty
  // picture or a null one.
  const struct
  {
    MapPosition cell;
    const char* image;
    bool placed;
  } cases[] = {
      {{47, 47}, "BAGGOLD1", true}, {{48, 0}, "BAG", false}, {{0, -1}, "BAG", false},
      {{3, 3}, "BAGGOLD12", false}, {{3, 3}, "", false},     {{3, 3}, nullptr, false},
  };
  for (const auto& c : cases)
  {
    const CKelmoraID id = Id("BG", 1);
    // Every case needs a new bag, because a bag that has been placed cannot be placed again.
    CKelBag bag(&id);
    EXPECT_FALSE(bag.IsPlaced());
    EXPECT_EQ(bag.Place(m_scenario.get(), c.cell, c.image), c.placed) << c.cell.x << ":" << c.cell.y;
    EXPECT_EQ(bag.IsPlaced(), c.placed);
    // An unplaced bag must give an empty picture and not null, since a string is built from the
    // pointer here.
    EXPECT_EQ(std::string(bag.GetImage()), c.placed ? c.image : "");
  }
  const CKelmoraID id = Id("BG", 1);
  CKelBag bag(&id);
  ASSERT_TRUE(bag.Place(m_scenario.get(), {2, 2}, "BAG"));
  // The cell and the picture are valid, so the refusal comes from the earlier placement alone, and
  // the bag stays at 2:2.
  EXPECT_FALSE(bag.Place(m_scenario.get(), {3, 3}, "BAG"));
  EXPECT_EQ(*bag.GetPosition(), (MapPosition{2, 2}));
  EXPECT_EQ(*bag.GetSize(), (MapSize{1, 1}));
  // This scenario has only its identifier and no map object, so there is nothing to check the cell
  // against and the placement fails.
  CKelmoraScenarioMap noMap(*m_scenario->GetScenarioId());
  CKelBag lost(&id);
  EXPECT_FALSE(lost.Place(&noMap, {2, 2}, "BAG"));
}

TEST_F(Items, BagsStreamWithTheirInventory)
{
  CKelBag* bag = NewBag({20, 30}, "BAGSILV");
  const CKelmoraID item = NewItem(kArmour);
  ASSERT_TRUE(bag->GetInventory()->AddItem(nullptr, item, m_scenario.get()));
  CMemoryStreamEnv out;
  ASSERT_TRUE(bag->Stream(m_scenario.get(), &out)) << out.Error();
  // The inventory follows the bag's own fields in the same stream, and the bag's identifier is the
  // name of its count field.
  EXPECT_EQ(out.Fields(), (Fields{{"BAG_ID", "S008BG0001"},
                                  {"POS_X", "20"},
                                  {"POS_Y", "30"},
                                  {"IMAGE", "BAGSILV"},
                                  {"S008BG0001", "1"},
                                  {"ITEM_ID", "S008IM0001"}}));
  CKelBag read(bag->GetId());
  CMemoryStreamEnv in(out.Fields());
  ASSERT_TRUE(read.Stream(m_scenario.get(), &in)) << in.Error();
  EXPECT_EQ(*read.GetPosition(), (MapPosition{20, 30}));
  EXPECT_STREQ(read.GetImage(), "BAGSILV");
  EXPECT_EQ(read.GetInventory()->FindItem(item), 0);

  // A long picture read keeps its first eight characters.
  Fields longImage = out.Fields();
  // Index 3 is IMAGE. Reading is more lenient than Place: the ten characters here are cut, while
  // Place refuses the nine of BAGGOLD12.
  longImage[3].value = "BAGSILVERX";
  CKelBag cut(bag->GetId());
  CMemoryStreamEnv cutIn(longImage);
  ASSERT_TRUE(cut.Stream(m_scenario.get(), &cutIn)) << cutIn.Error();
  EXPECT_STREQ(cut.GetImage(), "BAGSILVE");

  // A bag that was never placed has no position to store, so it refuses before writing its first
  // field.
  CKelBag unplaced(bag->GetId());
  CMemoryStreamEnv refused;
  EXPECT_FALSE(unplaced.Stream(m_scenario.get(), &refused));
  EXPECT_TRUE(refused.Fields().empty());
}

TEST_F(Items, TheBagListKeepsBagsOnly)
{
  CKelBagList* list = GetBagList(m_scenario.get());
  CKelBag* first = NewBag({1, 1}, "B1");
  CKelBag* second = NewBag({2, 1}, "B2");
  EXPECT_EQ(*second->GetId(), Id("BG", 2));
  EXPECT_FALSE(list->Add(m_scenario.get(), nullptr, *first->GetId()));
  // The item exists in the object map, so it is refused for its kind and not for being absent.
  EXPECT_FALSE(list->Add(m_scenario.get(), nullptr, NewItem(kHelm)));
  EXPECT_FALSE(list->Remove(m_scenario.get(), nullptr, Id("BG", 7)));
  EXPECT_EQ(list->MakeNewBagId(), Id("BG", 3));

  CMemoryStreamEnv out;
  ASSERT_TRUE(list->Stream(nullptr, &out)) << out.Error();
  ASSERT_EQ(out.Fields().size(), 3u);
  CKelBagList read(list->GetId());
  CMemoryStreamEnv in(out.Fields());
  ASSERT_TRUE(read.Stream(nullptr, &in)) << in.Error();
  EXPECT_EQ(read.GetCount(), 2);
  EXPECT_NE(read.Find(*first->GetId()), read.End());

  struct Case
  {
    std::string id;
    std::string error;
  };
  // The first case fails on the kind of identifier. The second takes the bag that was written
  // first, whichever it is, so it does not depend on the order in the list.
  const Case cases[] = {
      {"S008IM0001", "StreamTest: BagList: Invalid bag 'S008IM0001'\n"},
      {out.Fields()[1].value, "StreamTest: BagList: Duplicate bag '" + out.Fields()[1].value + "'\n"},
  };
  for (const Case& c : cases)
  {
    Fields damaged = out.Fields();
    // Field 1 stays valid and only the last identifier is replaced, so the error must come from
    // the second bag read.
    damaged[2].value = c.id;
    CKelBagList bad(list->GetId());
    CMemoryStreamEnv badIn(damaged);
    EXPECT_FALSE(bad.Stream(nullptr, &badIn));
    EXPECT_EQ(badIn.Error(), c.error);
  }

  EXPECT_TRUE(list->Remove(m_scenario.get(), nullptr, *first->GetId()));
  EXPECT_EQ(list->GetCount(), 1);
}

TEST_F(Items, TheHolderOfAnItemIsFoundThroughItsBag)
{
  CKelBag* bag = NewBag({5, 5}, "BAG");
  // A second, empty bag makes the search choose between bags instead of finding the only one.
  NewBag({6, 5}, "BAG");
  const CKelmoraID item = NewItem(kArmour);
  const CKelmoraID loose = NewItem(kHelm);
  ASSERT_TRUE(bag->GetInventory()->AddItem(nullptr, item, m_scenario.get()));

  // The inventory returned is the bag's own and not a copy. Both an identifier without an object
  // and an object that has no inventory give null.
  EXPECT_EQ(GetInventoryOf(*bag->GetId(), m_scenario.get()), bag->GetInventory());
  EXPECT_EQ(GetInventoryOf(Id("BG", 9), m_scenario.get()), nullptr);
  EXPECT_EQ(GetInventoryOf(item, m_scenario.get()), nullptr);

  CKelStack* stack = nullptr;
  CFortification* fortification = nullptr;
  CKelBag* holder = nullptr;
  EXPECT_EQ(FindItemHolder(m_scenario.get(), item, &stack, &fortification, &holder), bag);
  EXPECT_EQ(holder, bag);
  EXPECT_EQ(stack, nullptr);
  // The loose item is in the item list but in no inventory. The holder still points to the bag
  // from the call before, so the null afterwards shows that a failed search clears it.
  EXPECT_EQ(FindItemHolder(m_scenario.get(), loose, &stack, &fortification, &holder), nullptr);
  EXPECT_EQ(holder, nullptr);
}
}
