#pragma once

#include "BrokenCopies.h"
#include "Data/Loading/CGlobalData.h"

#include <gtest/gtest.h>

#include <string>

namespace zvtest
{
// A test over a table of damaged copies: each case's copy is made and its
// global data loaded by LoadCopy.
class BrokenCopyTest : public ::testing::TestWithParam<BrokenCopy>
{
protected:
  // Makes the case's damaged copy and loads its global data: the answer goes
  // to m_result, the message the case expects of this copy to m_expected.
  void LoadCopy()
  {
    GetParam().edit(m_copy);
    m_expected = ExpectedIn(m_copy, GetParam().message);
    m_result = m_copy.LoadAll(m_registry);
  }

  // The load failed with the expected message, or succeeded when the case
  // expects none. A message of the database may end with its own text, so
  // only its start is compared when wholeMessage is false.
  void ExpectLoadAnswer(bool wholeMessage = true) const
  {
    EXPECT_EQ(m_result.code, m_expected.empty() ? 0 : -1);
    const std::string message = m_result.message.c_str();
    EXPECT_EQ(wholeMessage ? message : message.substr(0, m_expected.size()), m_expected);
  }

  GameDataCopy m_copy;
  CGlobalData m_registry;
  std::string m_expected;
  GlobalLoadResult m_result;
};
}
