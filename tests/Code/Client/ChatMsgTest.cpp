#include "MessageBytes.h"

#include "Client/Chat/CKelChatMsg.h"

#include <gtest/gtest.h>

#include <string>

using namespace zvtest;

namespace
{
// Name and text are cut to their fields on construction; a received field
// without a NUL still reads as a terminated text.
TEST(ChatMsg, CutsLongTextsAndTerminatesReceivedOnes)
{
  const std::string line(300, 'w');
  const std::string name(80, 'n');
  CKelChatMsg chat({LRaceCategory(nullptr, 3)}, LRaceCategory(nullptr, 1), 9, line.c_str(), name.c_str());
  EXPECT_EQ(std::string(chat.GetText()), line.substr(0, 255));
  EXPECT_EQ(std::string(chat.GetName()), name.substr(0, 63));

  Bytes bytes = WriteMessage(chat);
  ASSERT_EQ(bytes.size(), 368u + 4 + 4 + 4);
  bytes[44 + 4 + 63] = 'x';
  bytes[44 + 4 + 64 + 255] = 'y';
  const auto received = ReadAs<CKelChatMsg>(bytes);
  EXPECT_EQ(std::string(received.GetName()), name.substr(0, 63));
  EXPECT_EQ(std::string(received.GetText()), line.substr(0, 255));
  EXPECT_EQ(received.GetSender(), 9u);
  EXPECT_EQ(received.GetSenderRaceId(), 1);
  EXPECT_EQ(received.GetRecipientIds().Size(), 1u);
}

// A recipient count beyond the message reads only the races present.
TEST(ChatMsg, RecipientCountIsBoundedByTheMessage)
{
  CKelChatMsg chat({LRaceCategory(nullptr, 3), LRaceCategory(nullptr, 2)}, LRaceCategory(nullptr, 1), 9, "a",
                   "b");
  Bytes bytes = WriteMessage(chat);
  PutWord(bytes, 368 + 4, 0x40000000u);
  const auto received = ReadAs<CKelChatMsg>(bytes);
  EXPECT_EQ(received.GetRecipientIds().Size(), 2u);
}
}
