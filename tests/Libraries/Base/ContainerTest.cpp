/*
 * Pins down the observable behaviour of the ky_ containers: growth thresholds, element order,
 * treatment of duplicate keys and checked access. The hash map tests pick small bucket counts and
 * integer keys so that each element's bucket can be worked out by hand. Iteration order is
 * compared exactly, so a change to hashing, chaining or rehashing shows up here even if lookups
 * still succeed.
 */
#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_c_s.h"
#include "Base/Containers/ky_hash_map.h"
#include "Base/Containers/ky_o_c_s.h"
#include "Base/Containers/ky_vector.h"
#include "Base/Errors/os_out_of_range.h"
#include "Base/Strings/easy_string.h"
#include "Base/Strings/quick_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

TEST(KyVector, GrowthRuleAndCheckedAccess)
{
  ky_vector<int32_t> v;
  v.push_back(1);
  // The first allocation holds 4096 bytes: 1024 elements of four bytes, or 512 of eight bytes
  // below.
  EXPECT_EQ(v.capacity(), 1024u);
  ky_vector<int64_t> w;
  w.push_back(1);
  EXPECT_EQ(w.capacity(), 512u);
  // Adds 512 elements to the one present; the last push, the 513th element, outgrows the capacity
  // of 512 while its argument still refers into the old storage.
  for (int i = 1; i < 513; ++i)
  {
    w.push_back(w[0]); // an element of the vector itself, across the growth
  }
  EXPECT_EQ(w.capacity(), 1024u);
  EXPECT_EQ(w.back(), 1);
  v.insert(v.begin(), 0);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[1], 1);
  try
  {
    v.at(2);
    FAIL();
  }
  catch (const os_out_of_range& e)
  {
    EXPECT_STREQ(e.what(), "out of range error");
  }
}

TEST(KyOrderedSet, InsertFindEraseKeepsKeysUniqueAndSorted)
{
  ky_o_c_s<std::pair<CKelmoraID, easy_string>> texts;
  CKelmoraID a("X005TA0001"), b("X005TA0002"), g("G000UU0001");
  EXPECT_TRUE(texts.Insert({b, "two"}).second);
  EXPECT_TRUE(texts.Insert({a, "one"}).second);
  EXPECT_TRUE(texts.Insert({g, "unit"}).second); // G sorts first by value
  // Inserting an existing key leaves the stored text alone and returns an iterator to it.
  auto again = texts.Insert({a, "other"});
  EXPECT_FALSE(again.second);
  EXPECT_STREQ(again.first->second.c_str(), "one");
  ASSERT_EQ(texts.Size(), 3u);
  EXPECT_EQ(texts[0].first, g);
  EXPECT_EQ(texts[1].first, a);
  EXPECT_EQ(texts[2].first, b);
  EXPECT_EQ(texts.Find(CKelmoraID("X005TA0003")), texts.End());
  texts.Erase(texts.Find(a));
  EXPECT_EQ(texts.Size(), 2u);
  EXPECT_EQ(texts.Find(b)->first, b);
  // Two elements remain after the erase, so index 2 is the first one out of range.
  EXPECT_THROW(texts.At(2), os_out_of_range);

  ky_o_c_s<std::pair<quick_string<8>, unsigned long>> names;
  names.Insert({"ZEBRA", 1});
  names.Insert({"APPLE", 2});
  EXPECT_EQ(names.Find("APPLE")->second, 2u);
  EXPECT_STREQ(names[0].first.c_str(), "APPLE");
}

TEST(KyUnorderedSet, KeepsInsertionOrder)
{
  ky_c_s<int> set;
  for (int value : {5, 1, 5, 3})
  {
    set.Insert(value);
  }
  EXPECT_EQ(std::vector<int>(set.begin(), set.end()), (std::vector<int>{5, 1, 3}));
  auto again = set.Insert(1);
  EXPECT_FALSE(again.second);
  EXPECT_EQ(*again.first, 1);
  EXPECT_TRUE(set.Contains(3));
}

namespace
{
std::vector<uint32_t> Keys(const ky_hash_map<uint32_t, int>& map)
{
  std::vector<uint32_t> keys;
  for (const auto& item : map)
  {
    keys.push_back(item.first);
  }
  return keys;
}
}

TEST(KyHashMap, GrowsTo2nPlus1OnThe153rdElement)
{
  // The limit is 203 * 0.75 = 152.25, so 152 elements fit and the next one grows the table to 2 *
  // 203 + 1 = 407 buckets.
  ky_hash_map<uint32_t, int> map(203, 0.75);
  for (uint32_t k = 0; k < 152; ++k)
  {
    map.Insert(k, int(k));
  }
  EXPECT_EQ(map.BucketCount(), 203u);
  map.Insert(1000u, 1000);
  EXPECT_EQ(map.BucketCount(), 407u);
  EXPECT_EQ(map.Size(), 153u);
  // Growth must relink the old elements so that each key is still found with its value.
  for (uint32_t k = 0; k < 152; ++k)
  {
    ASSERT_NE(map.Find(k), map.end());
    EXPECT_EQ(map.Find(k)->second, int(k));
  }
}

TEST(KyHashMap, IteratesBucketsInOrderAndChainsFromTheHead)
{
  ky_hash_map<uint32_t, int> map(5, 0.75); // grows past 3 elements
  // Keys 1, 6, 11 share bucket 1: each new one is linked at the head.
  map.Insert(1u, 0);
  map.Insert(6u, 0);
  map.Insert(0x80000002u, 0); // top bit cleared: bucket 2
  EXPECT_EQ(Keys(map), (std::vector<uint32_t>{6, 1, 0x80000002u}));
  auto dup = map.Insert(6u, 9);
  EXPECT_FALSE(dup.second);
  EXPECT_EQ(dup.first->second, 0);
  // The fourth element grows the map to 11 buckets; chains are moved bucket
  // by bucket to the head of their new chain.
  map.Insert(11u, 0);
  EXPECT_EQ(map.BucketCount(), 11u);
  // With 11 buckets, key 11 falls into bucket 0, 1 into 1, 0x80000002 into 2 and 6 into 6.
  EXPECT_EQ(Keys(map), (std::vector<uint32_t>{11, 1, 0x80000002u, 6}));

  // Erase returns the next element in iteration order, here the head of the following bucket.
  auto it = map.Erase(map.Find(1u));
  EXPECT_EQ(it->first, 0x80000002u);
  EXPECT_EQ(map.Find(1u), map.end());
  EXPECT_EQ(map.Size(), 3u);
  ky_hash_map<uint32_t, int> copy(map);
  // A copy keeps the iteration order as well as the contents.
  EXPECT_EQ(Keys(copy), Keys(map));
}

TEST(KyHashMap, DuplicatesFollowTheFirstEqualKey)
{
  // The false argument lets equal keys coexist; 3 and 10 both leave remainder 3 with 7 buckets.
  ky_hash_map<uint32_t, int, ky_hash<uint32_t>, false> map(7, 0.75);
  map.Insert(3u, 1);
  map.Insert(10u, 2); // same bucket, now at the head
  map.Insert(3u, 3);  // right after the first 3
  std::vector<int> values;
  for (const auto& item : map)
  {
    values.push_back(item.second);
  }
  EXPECT_EQ(values, (std::vector<int>{2, 1, 3}));
}

TEST(KyHashMap, IdentifierKeys)
{
  ky_hash_map<CKelmoraID, std::string> objects(1013, 0.75);
  CKelmoraID id("S143KC001a");
  // Indexing with a missing key inserts an entry, which is then assigned.
  objects[id] = "stack";
  EXPECT_EQ(objects.Find(id)->second, "stack");
  EXPECT_EQ(objects.Find(CKelmoraID("S143KC001b")), objects.end());
}
