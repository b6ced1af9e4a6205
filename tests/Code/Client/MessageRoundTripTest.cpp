#include "MessageBytes.h"
#include "MessageSamples.h"
#include "ScenarioFixture.h"

#include "Network2/CNetMsg.h"
#include "Network2/CNetMsg_exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace zvtest;

namespace
{
// The game data is loaded: enumeration fields read known identifiers as
// their constants.
class MessageRoundTrip : public testing::TestWithParam<MessageSample>
{
protected:
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }
};

std::string SampleName(const testing::TestParamInfo<MessageSample>& info)
{
  // ".?AVCStackMoveMsg@@" -> "CStackMoveMsg"
  return info.param.name.substr(4, info.param.name.size() - 6);
}

// Every class frames its sample with the header it owns, at the size of its
// fields, and a receiver reads it back into the same bytes.
TEST_P(MessageRoundTrip, WritesItsSizeAndReadsBackByteIdentical)
{
  const MessageSample& sample = GetParam();
  const auto message = sample.make();
  const Bytes bytes = WriteMessage(*message);
  ASSERT_EQ(static_cast<int>(bytes.size()), sample.size);
  EXPECT_EQ(Word(bytes, 0), CNetMsg::kMagic);
  EXPECT_EQ(Word(bytes, CNetMsg::kSizeOffset), static_cast<uint32_t>(sample.size));
  EXPECT_EQ(WireName(bytes), sample.name);
  EXPECT_STREQ(message->GetMsgName(), sample.name.c_str());
  EXPECT_TRUE(std::all_of(bytes.begin() + CNetMsg::kNameOffset + sample.name.size(),
                          bytes.begin() + CNetMsg::kHeaderSize, [](uint8_t b) { return b == 0; }));

  const auto received = sample.blank();
  ReadMessage(*received, bytes);
  EXPECT_EQ(WriteMessage(*received), bytes);
}

// A body that ends early leaves every missing field at its default: a header
// alone reads back as the default message, and no cut reads past its end.
TEST_P(MessageRoundTrip, ShortBodiesKeepTheirDefaults)
{
  const MessageSample& sample = GetParam();
  const Bytes bytes = WriteMessage(*sample.make());
  const Bytes defaults = WriteMessage(*sample.blank());

  const auto headerOnly = sample.blank();
  ReadMessage(*headerOnly, CutBody(bytes, CNetMsg::kHeaderSize));
  EXPECT_EQ(WriteMessage(*headerOnly), defaults);

  for (int length = CNetMsg::kHeaderSize + 1; length < sample.size; ++length)
  {
    const auto received = sample.blank();
    ReadMessage(*received, CutBody(bytes, length));
    EXPECT_LE(WriteMessage(*received).size(), bytes.size()) << "cut at " << length;
  }
}

// Wire names tell the classes apart: each is unique, fits the header, and a
// class refuses the buffer of another one.
TEST(MessageWireNames, AreUniqueAndRefuseOtherClasses)
{
  std::vector<MessageSample> all;
  for (const auto* samples : AllMessageSamples())
  {
    all.insert(all.end(), samples->begin(), samples->end());
  }
  std::set<std::string> names;
  for (std::size_t i = 0; i < all.size(); ++i)
  {
    EXPECT_TRUE(names.insert(all[i].name).second) << all[i].name;
    EXPECT_TRUE(CNetMsg::IsValidMsgName(all[i].name.c_str())) << all[i].name;
    const Bytes other = WriteMessage(*all[(i + 1) % all.size()].make());
    const auto received = all[i].blank();
    try
    {
      ReadMessage(*received, other);
      ADD_FAILURE() << all[i].name << " read another class's buffer";
    }
    catch (const CNetMsg_exception& error)
    {
      EXPECT_STREQ(error.what(), "CNetMsg Invalid header id");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, MessageRoundTrip, testing::ValuesIn(RequestSamples()), SampleName);
INSTANTIATE_TEST_SUITE_P(Session, MessageRoundTrip, testing::ValuesIn(SessionSamples()), SampleName);
INSTANTIATE_TEST_SUITE_P(Commands, MessageRoundTrip, testing::ValuesIn(CommandSamples()), SampleName);
INSTANTIATE_TEST_SUITE_P(Chat, MessageRoundTrip, testing::ValuesIn(ChatSamples()), SampleName);
}
