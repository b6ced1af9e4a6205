#include "TestMessages.h"

#include "Base/Streams/LittleEndian.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry_member.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// An owner with a map of its own; each handling is written to a shared log as
// "<owner>:<message value>@<sender>", and an optional action runs inside it.
class CRecorder
{
public:
  CRecorder(CNetMsgDispatcher* dispatcher, std::string name, std::vector<std::string>& log)
      : m_map(new CNetMsgMap(dispatcher)), m_name(std::move(name)), m_log(log)
  {
    m_map->AddEntry(new CNetMsgMapEntry_member<CTestOtherMsg, CRecorder>(this, &CRecorder::OnOther));
  }

  bool OnOther(const CTestOtherMsg* msg, uint32_t sender)
  {
    m_log.push_back(m_name + ":" + std::to_string(msg->value) + "@" + std::to_string(sender));
    if (action)
    {
      action();
    }
    return true;
  }

  bool OnOtherAgain(const CTestOtherMsg*, uint32_t)
  {
    m_log.push_back(m_name + ":second entry");
    return true;
  }

  CNetMsgMap& Map() { return *m_map; }
  void DropMap() { m_map.Reset(); }

  std::function<void()> action;

private:
  OwnerPtr<CNetMsgMap> m_map;
  std::string m_name;
  std::vector<std::string>& m_log;
};

// An entry that only answers its name.
template <class Msg> class CNetMsgMapEntry_template_probe : public CNetMsgMapEntry_template<Msg>
{
public:
  bool OnMsg(const Msg*, uint32_t) override { return true; }
};

std::vector<uint8_t> OtherFrame(int32_t value)
{
  CTestOtherMsg m(value);
  std::vector<uint8_t> bytes = Frame(m);
  bytes.resize(CNetMsg::kMaxSize); // as in a receive buffer
  return bytes;
}
}

// Every test has a dispatcher and the log its owners write to.
class Dispatch : public testing::Test
{
protected:
  CNetMsgDispatcher dispatcher;
  std::vector<std::string> log;
};

TEST_F(Dispatch, EveryMapWithAnEntryGetsItsOwnCopyInRegistrationOrder)
{
  CRecorder a(&dispatcher, "a", log);
  CNetMsgMap unrelated(&dispatcher);
  CRecorder b(&dispatcher, "b", log);
  EXPECT_FALSE(dispatcher.AddMap(&unrelated)); // already there
  EXPECT_FALSE(dispatcher.AddMap(nullptr));

  EXPECT_EQ(dispatcher.Dispatch(OtherFrame(42).data(), 0x00FFFFFF), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"a:42@16777215", "b:42@16777215"}));

  CTestEmptyMsg empty;
  std::vector<uint8_t> emptyFrame = Frame(empty);
  EXPECT_EQ(dispatcher.Dispatch(emptyFrame.data(), 1, int(emptyFrame.size())), 0); // no map knows it
}

TEST_F(Dispatch, TheFirstEntryForAMessageStays)
{
  CRecorder a(&dispatcher, "a", log);
  EXPECT_FALSE(
      a.Map().AddEntry(new CNetMsgMapEntry_member<CTestOtherMsg, CRecorder>(&a, &CRecorder::OnOtherAgain)));
  EXPECT_FALSE(a.Map().AddEntry(nullptr));
  EXPECT_TRUE(a.Map().AddEntry(new CNetMsgMapEntry_member<CTestEmptyMsg, CRecorder>(nullptr, nullptr)));
  EXPECT_EQ(dispatcher.Dispatch(OtherFrame(1).data(), 1), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:1@1"}));
}

TEST_F(Dispatch, MapsRemovedOrAddedByAHandler)
{
  CRecorder a(&dispatcher, "a", log);
  CRecorder b(&dispatcher, "b", log);
  CRecorder c(&dispatcher, "c", log);
  CRecorder d(&dispatcher, "d", log);
  OwnerPtr<CRecorder> late;
  // a drops its own map; b drops itself and c; d opens a new owner.
  a.action = [&] { a.DropMap(); };
  b.action = [&]
  {
    b.DropMap();
    c.DropMap();
  };
  d.action = [&]
  {
    if (!late)
    {
      late.Reset(new CRecorder(&dispatcher, "late", log));
    }
  };
  EXPECT_EQ(dispatcher.Dispatch(OtherFrame(3).data(), 1), 4);
  EXPECT_EQ(log, (std::vector<std::string>{"a:3@1", "b:3@1", "d:3@1", "late:3@1"}));

  log.clear();
  EXPECT_EQ(dispatcher.Dispatch(OtherFrame(4).data(), 1), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"d:4@1", "late:4@1"}));

  // The last map closes itself and opens the next one: that one still gets it.
  OwnerPtr<CRecorder> next;
  late->action = [&]
  {
    late->DropMap();
    next.Reset(new CRecorder(&dispatcher, "next", log));
  };
  log.clear();
  EXPECT_EQ(dispatcher.Dispatch(OtherFrame(5).data(), 1), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"d:5@1", "late:5@1", "next:5@1"}));
}

TEST_F(Dispatch, AHandlerThatDispatchesAgainKeepsBothWalksWhole)
{
  CRecorder a(&dispatcher, "a", log);
  CRecorder b(&dispatcher, "b", log);
  CRecorder c(&dispatcher, "c", log);
  bool once = false;
  a.action = [&]
  {
    if (!once)
    {
      once = true;
      b.DropMap();
      dispatcher.Dispatch(OtherFrame(9).data(), 2);
    }
  };
  EXPECT_EQ(dispatcher.Dispatch(OtherFrame(8).data(), 1), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"a:8@1", "a:9@2", "c:9@2", "c:8@1"}));
}

TEST_F(Dispatch, BadBuffersReachNoHandler)
{
  CRecorder a(&dispatcher, "a", log);
  struct Case
  {
    const char* what;
    int offset;
    uint32_t value;
    int available;
  };
  const Case cases[] = {
      {"wrong magic", 0, 0xFFFF0000, CNetMsg::kMaxSize},
      {"size 43", 4, 43, CNetMsg::kMaxSize},
      {"size 98,305", 4, 98305, CNetMsg::kMaxSize},
      {"unknown name", 12, 0x41414141, CNetMsg::kMaxSize},
      {"size beyond the buffer", 4, 100, 99},
      {"buffer below a header", 4, 48, 43},
  };
  for (const Case& c : cases)
  {
    std::vector<uint8_t> bytes = OtherFrame(5);
    PutLE32(bytes.data() + c.offset, c.value);
    EXPECT_EQ(dispatcher.Dispatch(bytes.data(), 1, c.available), 0) << c.what;
  }
  EXPECT_EQ(dispatcher.Dispatch(nullptr, 1), 0);
  EXPECT_TRUE(log.empty());

  // Size 98,304 passes; the receiver goes on with the next message.
  std::vector<uint8_t> largest = OtherFrame(6);
  PutLE32(largest.data() + 4, 98304);
  EXPECT_EQ(dispatcher.Dispatch(largest.data(), 1), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:6@1"}));
}

TEST_F(Dispatch, AShortBodyIsHandledWithItsDefaults)
{
  CRecorder a(&dispatcher, "a", log);
  std::vector<uint8_t> bytes = OtherFrame(77);
  PutLE32(bytes.data() + 4, 46); // two of the value's four bytes
  EXPECT_EQ(dispatcher.Dispatch(bytes.data(), 1), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:0@1"}));
}

TEST_F(Dispatch, NamesAreKeyedOnTheirFirst36Characters)
{
  struct CTestLongNameMsg : CNetMsg
  {
    const char* GetMsgName() const override { return ".?AVCTestAbcdefghijklmnopqrstuvwxyz0123@@"; }
  };
  CRecorder owner(&dispatcher, "x", log);
  owner.Map().AddEntry(new CNetMsgMapEntry_template_probe<CTestLongNameMsg>());
  EXPECT_TRUE(owner.Map().HasEntry(".?AVCTestAbcdefghijklmnopqrstuvwxyz0123@@"));
  EXPECT_TRUE(owner.Map().HasEntry(".?AVCTestAbcdefghijklmnopqrstuvwxyz01-differs-here"));
  EXPECT_FALSE(owner.Map().HasEntry(".?AVCTestAbcdefghijklmnopqrstuvwxyz"));
  EXPECT_TRUE(owner.Map().HasEntry(".?AVCTestOtherMsg@@"));
  EXPECT_FALSE(owner.Map().HasEntry(".?AVCTestOther"));
  EXPECT_FALSE(owner.Map().HasEntry(nullptr));
  EXPECT_FALSE(owner.Map().Handle(".?AVCTestEmptyMsg@@", OtherFrame(1).data(), 1));

  // A received name field of 36 characters without its zero matches that key;
  // the reader refuses the header and the receiver goes on.
  std::vector<uint8_t> bytes = OtherFrame(1);
  std::memcpy(bytes.data() + 8, ".?AVCTestAbcdefghijklmnopqrstuvwxyz01", 36);
  EXPECT_EQ(dispatcher.Dispatch(bytes.data(), 1), 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(Dispatch, AReceivedNameEndsAtItsFirstZeroWhereverItFalls)
{
  // Entries named by prefixes of one text, so that a name cut one character
  // short or read one too far would reach a neighbour. Bytes with the high
  // bit set and ones come before and after the zero.
  class CNamedEntry : public CNetMsgMapEntry
  {
  public:
    CNamedEntry(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    const char* GetMsgName() const override { return m_name.c_str(); }
    bool Handle(const void*, uint32_t) override
    {
      m_log.push_back(m_name);
      return true;
    }

  private:
    std::string m_name;
    std::vector<std::string>& m_log;
  };
  const std::string text = ".?AVC\x01\x80ghijklmnopqrstuv\xffxyz012345678";
  ASSERT_EQ(text.size(), 36u);
  CNetMsgMap map(&dispatcher);
  const std::size_t lengths[] = {1, 7, 8, 9, 15, 16, 17, 24, 31, 32, 33, 35, 36};
  for (std::size_t length : lengths)
  {
    map.AddEntry(new CNamedEntry(text.substr(0, length), log));
  }
  for (std::size_t length : lengths)
  {
    std::vector<uint8_t> bytes(CNetMsg::kMaxSize, 0);
    PutLE32(bytes.data(), CNetMsg::kMagic);
    PutLE32(bytes.data() + 4, CNetMsg::kHeaderSize);
    for (int i = 0; i < CNetMsg::kNameSize; ++i)
    {
      bytes[8 + i] = i % 2 ? 0x01 : 0xFF;
    }
    std::memcpy(bytes.data() + 8, text.data(), length);
    if (length < 36)
    {
      bytes[8 + length] = 0;
    }
    log.clear();
    EXPECT_EQ(dispatcher.Dispatch(bytes.data(), 1), 1) << length;
    EXPECT_EQ(log, std::vector<std::string>{text.substr(0, length)}) << length;
  }
  // A field that ends where no entry does reaches none.
  std::vector<uint8_t> bytes(CNetMsg::kMaxSize, 0);
  PutLE32(bytes.data(), CNetMsg::kMagic);
  PutLE32(bytes.data() + 4, CNetMsg::kHeaderSize);
  std::memcpy(bytes.data() + 8, text.data(), 12);
  EXPECT_EQ(dispatcher.Dispatch(bytes.data(), 1), 0);
}

TEST_F(Dispatch, AMapOutlivingItsDispatcherIsDetached)
{
  OwnerPtr<CNetMsgDispatcher> owned(new CNetMsgDispatcher);
  CNetMsgMap map(owned.Get());
  EXPECT_EQ(map.GetDispatcher(), owned.Get());
  owned.Reset();
  EXPECT_EQ(map.GetDispatcher(), nullptr);
}
