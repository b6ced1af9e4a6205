/*
 * Checks COM identity comparison against small stub objects, and rectangle subtraction against
 * hand-worked bands. The stubs count references in a plain integer and live on the stack, so
 * reaching zero would destroy nothing. The comparison is judged by its answer and by the counts it
 * leaves behind.
 */
#include "Base/ComIdentity.h"
#include "Base/RectHelpers.h"

#include <gtest/gtest.h>

namespace
{
// One object with two interfaces; both answer the first as its identity.
class TwoFaced
{
public:
  struct Face : IUnknown
  {
    Face(TwoFaced* o) : owner(o) {}
    HRESULT QueryInterface(const IID& iid, void** object) override
    {
      if (!(iid == IID_IUnknown))
      {
        *object = nullptr;
        return E_NOINTERFACE;
      }
      *object = static_cast<IUnknown*>(&owner->first);
      // A successful query hands out a reference that the caller must release; both faces share
      // the owner's count, so a leak through either one shows up in refs.
      owner->refs++;
      return S_OK;
    }
    uint32_t AddRef() override { return ++owner->refs; }
    uint32_t Release() override { return --owner->refs; }
    TwoFaced* owner;
  };

  Face first{this};
  Face second{this};
  int refs = 1;
};

// An object that answers no identity at all.
struct Faceless : IUnknown
{
  HRESULT QueryInterface(const IID&, void** object) override
  {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
};
}

TEST(ComIdentity, ComparesIdentityPointers)
{
  TwoFaced one, other;
  EXPECT_TRUE(IsSameComObject(nullptr, nullptr));
  EXPECT_FALSE(IsSameComObject(&one.first, nullptr));
  EXPECT_TRUE(IsSameComObject(&one.first, &one.first));
  EXPECT_TRUE(IsSameComObject(&one.first, &one.second));
  EXPECT_EQ(one.refs, 1); // every reference taken was released
  EXPECT_FALSE(IsSameComObject(&one.second, &other.second));
  EXPECT_EQ(other.refs, 1);
  // Two objects without an identity are not taken for one.
  Faceless a, b;
  EXPECT_FALSE(IsSameComObject(&a, &b));
  // Equal pointers count as the same object even though the query for an identity fails.
  EXPECT_TRUE(IsSameComObject(&a, &a));
}

TEST(SubtractRects, BandsAroundTheInnerRectangle)
{
  ky_vector<RECT> bands;
  RECT outer{0, 0, 100, 50};
  EXPECT_TRUE(SubtractRects(bands, outer, outer));
  EXPECT_TRUE(bands.empty());

  // The vector is reused without clearing: the sizes 2 and then 4 show that each call replaces the
  // earlier bands.
  SubtractRects(bands, outer, {0, 0, 60, 30});
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0], (RECT{60, 0, 100, 50}));
  EXPECT_EQ(bands[1], (RECT{0, 30, 60, 50}));

  SubtractRects(bands, outer, {10, 5, 60, 30});
  ASSERT_EQ(bands.size(), 4u);
  // Left and right bands take the full height; top and bottom span only the inner width, so
  // corners are not covered twice.
  EXPECT_EQ(bands[0], (RECT{0, 0, 10, 50}));
  EXPECT_EQ(bands[1], (RECT{60, 0, 100, 50}));
  EXPECT_EQ(bands[2], (RECT{10, 0, 60, 5}));
  EXPECT_EQ(bands[3], (RECT{10, 30, 60, 50}));
  // Starts from the inner area, 1250; the bands add 500, 2000, 250 and 1000, which gives 5000.
  long area = 50 * 25;
  for (const RECT& r : bands)
  {
    area += long(r.right - r.left) * (r.bottom - r.top);
  }
  EXPECT_EQ(area, 100 * 50); // bands and inner cover the outer once
}
