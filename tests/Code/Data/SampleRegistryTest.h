#pragma once

#include "Data/Loading/CGlobalData.h"
#include "GameDataFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zvtest
{
// A test suite over the sample content, loaded once through all six steps in
// the language given. Suite is the deriving test class, so that every suite
// keeps its own registry.
template <class Suite, int32_t Language = 0> class SampleRegistryTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    s_registry = new CGlobalData();
    const GlobalLoadResult result =
        LoadSteps(*s_registry, BuiltFolder(), SharedEnvironment(), CGlobalData::kStepCount, Language);
    ASSERT_EQ(result.code, 0) << result.message.c_str();
  }
  static void TearDownTestSuite()
  {
    delete s_registry;
    s_registry = nullptr;
  }
  static const CGlobalData& Registry() { return *s_registry; }

  static inline CGlobalData* s_registry = nullptr;
};
}
