/*
 * Tests CKelmoraPlan, the grid that records which map elements cover which cells. The fixture
 * makes an empty plan of side 48; each test adds elements with a position and a size, then asks
 * the plan by cell, by type or by neighbourhood. Adding either records the whole footprint or
 * changes nothing, and the counts are of covered cells, not of elements. The last test writes the
 * plan to memory and reads it back, whole and with single fields damaged.
 */
#include "MapFixture.h"
#include "ScenarioFixture.h"
#include "TestObjects.h"

#include "Scenario/Map/CKelmoraPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::CTestMapElement;
using zvtest::ScenarioId;
using Ids = std::vector<CKelmoraID>;

// All identifiers belong to scenario 2: type KC with index 2 gives S002KC0002.
CKelmoraID Id(const char* type, int index)
{
  return ScenarioId(2, type, index);
}

class Plan : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const CKelmoraID id = Id("PN", 0);
    m_plan = std::make_unique<CKelmoraPlan>(&id);
    ASSERT_TRUE(m_plan->SetSide(48));
  }

  Ids At(MapPosition cell) const
  {
    // The list starts with a foreign identifier, so a GetObjectsAt that appended instead of
    // replacing would fail the comparisons. Its return value is not used, which lets tests ask
    // about empty cells and cells outside.
    Ids ids{Id("UN", 99)};
    m_plan->GetObjectsAt(&ids, cell);
    return ids;
  }

  std::unique_ptr<CKelmoraPlan> m_plan;
};

// The village covers x and y from 5 to 8 and the capital would start at (8, 8). That one shared
// cell is enough to refuse it, as both are of type FO; the road and the stack may share the
// village's cells.
TEST_F(Plan, ElementsOfDifferentTypesShareCellsButNotOfOneType)
{
  const CTestMapElement road(Id("RO", 1), {6, 6});
  const CTestMapElement village(Id("FO", 2), {5, 5}, {4, 4});
  const CTestMapElement capital(Id("FO", 3), {8, 8}, {5, 5});
  const CTestMapElement stack(Id("KC", 4), {6, 6});
  ASSERT_TRUE(m_plan->AddElement(&road));
  ASSERT_TRUE(m_plan->AddElement(&village));
  EXPECT_FALSE(m_plan->AddElement(&capital)); // (8, 8) is the village's
  // One cell of road and 4 x 4 of village. The refused capital adds none, and its free cell (10,
  // 10) stays empty.
  EXPECT_EQ(m_plan->GetFixedCount(), 17);
  EXPECT_EQ(At({10, 10}), Ids{});
  ASSERT_TRUE(m_plan->AddElement(&stack));
  // Mobile elements first; within a table the later element stands first.
  EXPECT_EQ(At({6, 6}), (Ids{Id("KC", 4), Id("FO", 2), Id("RO", 1)}));
  EXPECT_EQ(At({8, 8}), Ids{Id("FO", 2)});
  EXPECT_EQ(At({48, 8}), Ids{});

  // (8, 5) is the last column of the village, not its origin: the search works for any covered
  // cell, and (9, 5) is just past it.
  const CKelmoraID* found = m_plan->FindObjectAt({8, 5}, 23);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(*found, Id("FO", 2));
  EXPECT_EQ(m_plan->FindObjectAt({9, 5}, 23), nullptr);
  EXPECT_EQ(m_plan->FindObjectAt({6, 6}, 40), nullptr);
  EXPECT_TRUE(m_plan->ContainsElementAt({6, 6}, Id("RO", 1)));
  EXPECT_FALSE(m_plan->ContainsElementAt({6, 6}, Id("RO", 7)));
  const int bagOrStack[] = {40, 32};
  const int tombOrSite[] = {46, 42};
  // One matching type is enough, and the last argument is the length of the array.
  EXPECT_TRUE(m_plan->HasElementOfTypesAt({6, 6}, bagOrStack, 2));
  EXPECT_FALSE(m_plan->HasElementOfTypesAt({6, 6}, tombOrSite, 2));
  EXPECT_FALSE(m_plan->HasElementOfTypesAt({5, 5}, bagOrStack, 2));
}

// Three reasons to refuse: a footprint from 46 to 49 that passes the last cell 47, a type that the
// plan does not take although its cell is free, and a negative position.
TEST_F(Plan, RefusedElementsChangeNothing)
{
  const CTestMapElement edge(Id("FO", 1), {46, 46}, {4, 4});
  const CTestMapElement unit(Id("UN", 2), {3, 3});
  const CTestMapElement outside(Id("KC", 3), {-1, 0});
  for (const CTestMapElement* element : {&edge, &unit, &outside})
  {
    EXPECT_FALSE(m_plan->AddElement(element));
  }
  EXPECT_FALSE(m_plan->AddElement(nullptr));
  EXPECT_EQ(m_plan->GetFixedCount() + m_plan->GetMobileCount(), 0);
  // This corner of the refused footprint lies inside the plan, yet must not be marked.
  EXPECT_FALSE(m_plan->IsOccupied({46, 46}));
  EXPECT_FALSE(m_plan->IsOccupied({3, 3}));
}

// Three elements share one cell and leave one by one. Without the bag the stack must still be
// found, without the stack the ruin still occupies the cell, and only the last removal frees it.
TEST_F(Plan, TheOccupancyBitsFollowTheLastElementOfEachTable)
{
  const CTestMapElement bag(Id("BG", 1), {9, 2});
  const CTestMapElement stack(Id("KC", 2), {9, 2});
  const CTestMapElement ruin(Id("RU", 3), {9, 2});
  for (const CTestMapElement* element : {&bag, &stack, &ruin})
  {
    ASSERT_TRUE(m_plan->AddElement(element));
  }
  ASSERT_TRUE(m_plan->RemoveElement(&bag));
  EXPECT_EQ(At({9, 2}), (Ids{Id("KC", 2), Id("RU", 3)}));
  const int mobile[] = {32};
  EXPECT_TRUE(m_plan->HasElementOfTypesAt({9, 2}, mobile, 1));
  ASSERT_TRUE(m_plan->RemoveElement(&stack));
  EXPECT_FALSE(m_plan->HasElementOfTypesAt({9, 2}, mobile, 1));
  EXPECT_EQ(m_plan->FindObjectAt({9, 2}, 32), nullptr);
  EXPECT_TRUE(m_plan->IsOccupied({9, 2}));
  ASSERT_TRUE(m_plan->RemoveElement(&ruin));
  EXPECT_FALSE(m_plan->IsOccupied({9, 2}));
  EXPECT_EQ(At({9, 2}), Ids{});
}

// Elements at the corners, the edges, across the bytes of a row and inside;
// every cell of the plan and a ring outside it asked both ways.
TEST_F(Plan, AnyOccupiedAroundIsTheNineCellsLookedAtOneByOne)
{
  const CTestMapElement corner(Id("KC", 1), {0, 0});
  const CTestMapElement farCorner(Id("KC", 2), {47, 47});
  const CTestMapElement edge(Id("BG", 3), {23, 0});
  const CTestMapElement byteEnd(Id("RU", 4), {11, 20});
  const CTestMapElement byteStart(Id("RU", 5), {16, 30});
  const CTestMapElement village(Id("FO", 6), {30, 9}, {2, 2});
  for (const CTestMapElement* element : {&corner, &farCorner, &edge, &byteEnd, &byteStart, &village})
  {
    ASSERT_TRUE(m_plan->AddElement(element));
  }
  // Goes two cells beyond each side: (-1, -1) still touches the element at (0, 0), while (-2, -2)
  // touches nothing. IsOccupied must therefore accept outside cells and answer false.
  for (int y = -2; y < 50; ++y)
  {
    for (int x = -2; x < 50; ++x)
    {
      bool any = false;
      for (int dy = -1; dy <= 1; ++dy)
      {
        for (int dx = -1; dx <= 1; ++dx)
        {
          any = any || m_plan->IsOccupied({x + dx, y + dy});
        }
      }
      // ASSERT stops at the first difference, as one mistake could otherwise report many of the
      // 2704 positions.
      ASSERT_EQ(m_plan->IsAnyOccupiedAround({x, y}), any) << x << "," << y;
    }
  }
}

TEST_F(Plan, StreamsItsEntriesAndRefusesDamagedOnes)
{
  const CTestMapElement village(Id("FO", 1), {2, 1}, {2, 2});
  const CTestMapElement stack(Id("KC", 2), {3, 2});
  ASSERT_TRUE(m_plan->AddElement(&village));
  ASSERT_TRUE(m_plan->AddElement(&stack));
  zvtest::CMemoryStreamEnv out;
  ASSERT_TRUE(m_plan->Stream(nullptr, &out)) << out.Error();
  // Side, count, then (POS_X, POS_Y, ELEMENT) per entry, the fixed table first.
  ASSERT_EQ(out.Fields().size(), 2u + 5 * 3);
  EXPECT_EQ(out.Fields()[1].value, "5");
  // Entries start at field 2 and take three fields each. The fifth, the stack's, starts at 2 + 4 *
  // 3 = 14 with its x and ends at 16 with its identifier.
  EXPECT_EQ(out.Fields()[14].value, "3");
  EXPECT_EQ(out.Fields()[16].value, "S002KC0002");

  {
    // SetSide is not called here: the side of 48 has to come from the stream.
    CKelmoraPlan read(m_plan->GetId());
    zvtest::CMemoryStreamEnv in(out.Fields());
    ASSERT_TRUE(read.Stream(nullptr, &in)) << in.Error();
    EXPECT_EQ(read.GetSide(), 48);
    Ids ids;
    ASSERT_TRUE(read.GetObjectsAt(&ids, {3, 2}));
    EXPECT_EQ(ids, (Ids{Id("KC", 2), Id("FO", 1)}));
    EXPECT_TRUE(read.IsOccupied({2, 1}));
    EXPECT_FALSE(read.IsOccupied({4, 1}));
  }

  struct Case
  {
    std::size_t field;
    std::string value;
    std::string error;
  };
  // Fields 2 and 3 are the position of the first entry and 7 is the element of the second, at (3,
  // 1). A negative count is refused by the counter, a huge one by the plan itself.
  const Case cases[] = {
      {3, "48", "MapElementPlan: Invalid pos '2:48'"},
      {2, "200", "MapElementPlan: Invalid pos '200:1'"},
      {7, "S002UN0001", "MapElementPlan: Invalid id at pos '3:1'"},
      {1, "-1", "Invalid count '-1', counter 'MAPEL_COUNT' of 'S002PN0000'"},
      {1, "2000000000", "MapElementPlan: Invalid count '2000000000'"},
  };
  for (const Case& c : cases)
  {
    std::vector<zvtest::CMemoryStreamEnv::Field> fields = out.Fields();
    fields.at(c.field).value = c.value;
    CKelmoraPlan read(m_plan->GetId());
    zvtest::CMemoryStreamEnv in(fields);
    EXPECT_FALSE(read.Stream(nullptr, &in));
    EXPECT_EQ(in.Error(), "StreamTest: " + c.error + "\n");
  }
}
}
