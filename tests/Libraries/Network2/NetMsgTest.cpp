/*
 * Checks how messages become bytes and come back: the 44-byte header, the wire form of the fields,
 * and what a reader does with damaged, cut or oversized input. FilledMessage and Frame produce
 * good bytes, ReadBack and ExceptionText read them again, and FieldBytes writes a field without a
 * header. The same serializer functions run in both directions, the stream deciding whether a
 * field is written or read. Several tests run a table of cases and name the one that fails. The
 * last test counts element moves to keep the cost of reading a set bounded.
 */
#include "TestMessages.h"

#include "Base/Streams/LittleEndian.h"
#include "Network2/CNetMsg_exception.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
CKelmoraID Id(const char* text)
{
  return CKelmoraID(text);
}

// Fills the message with values that stand out: negative numbers, high bits, sets inserted out of
// order and a list with a repeated value. Other tests spell out sums and offsets that rest on its
// exact sizes, so a longer text or another entry here changes them.
CTestAllFieldsMsg FilledMessage()
{
  CTestAllFieldsMsg m;
  m.id = Id("S143KC001a");
  m.byte = 0xAB;
  m.flag = true;
  m.number = -123456;
  m.word = 0xF00DBEEFu;
  m.x = -5;
  m.y = 77;
  m.text = "Rhun's banner";
  m.optional.Reset(new CKelmoraID(Id("S143IM0002")));
  m.shared.Reset(new CKelmoraID(Id("G000UU0001")));
  EXPECT_TRUE(m.id.IsValid() && m.optional->IsValid() && m.shared->IsValid());
  m.money.Parse("G0005:R0000:Y0000:E0000:W0012");
  m.ids.Insert(Id("S143KC0003"));
  m.ids.Insert(Id("S143KC0001"));
  m.ids.Insert(Id("S143KC0002"));
  m.intSet.Insert(9);
  m.intSet.Insert(-1);
  m.intList.push_back(9);
  m.intList.push_back(-1);
  m.intList.push_back(9);
  m.record.actingUnitId = Id("S143UN0001");
  m.record.actingIsAttacker = 1;
  m.record.action = 0;
  m.record.entries.push_back({Id("S143UN0002"), 1, 0, -25});
  m.record.entries.push_back({Id("S143UN0003"), 0, 1, 0});
  for (int i = 0; i < 12; ++i)
  {
    // The last byte becomes 33, not zero, which lets the cut-body test tell an unread block from a
    // read one.
    m.block[i] = uint8_t(i * 3);
  }
  return m;
}

// Reads a message of type M from the bytes; the reader's exception passes.
template <class M> M ReadBack(const std::vector<uint8_t>& bytes)
{
  M m;
  CStreamBits stream(bytes.data(), int(bytes.size()), false);
  EXPECT_TRUE(ReadNetMsg(m, stream));
  return m;
}

// Reads the bytes as a CTestEmptyMsg, so a valid frame of another class also ends in the
// exception. The fallback text matches no expected message, so a missing exception fails the
// comparison.
std::string ExceptionText(const std::vector<uint8_t>& bytes)
{
  try
  {
    ReadBack<CTestEmptyMsg>(bytes);
  }
  catch (const CNetMsg_exception& e)
  {
    return e.what();
  }
  return "no exception";
}

std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> list)
{
  return std::vector<uint8_t>(list);
}

// The body of one field written by itself.
template <class F> std::vector<uint8_t> FieldBytes(F write)
{
  // A stream made without a buffer writes into storage of its own, so the bytes are copied out
  // before it is destroyed.
  CStreamBits stream;
  write(stream);
  return std::vector<uint8_t>(stream.GetData(), stream.GetData() + stream.GetSize());
}
}

TEST(NetMsg, EmptyMessageIsTheBareHeader)
{
  CTestEmptyMsg m;
  const std::vector<uint8_t> bytes = Frame(m);
  ASSERT_EQ(bytes.size(), 44u);
  EXPECT_EQ(GetLE32(bytes.data()), 0x0000FFFFu);
  EXPECT_EQ(GetLE32(bytes.data() + 4), 44u);
  const std::string name(".?AVCTestEmptyMsg@@");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 8)), name);
  // Starts right behind the 19 characters of the name, so bytes 27 to 43 cover both its terminator
  // and the padding to the end of the header.
  for (std::size_t i = 8 + name.size(); i < 44; ++i)
  {
    EXPECT_EQ(bytes[i], 0) << i;
  }
  EXPECT_NO_THROW(ReadBack<CTestEmptyMsg>(bytes));
}

TEST(NetMsg, EveryFieldKindTravelsBothWaysByteForByte)
{
  CTestAllFieldsMsg sent = FilledMessage();
  const std::vector<uint8_t> bytes = Frame(sent);
  // 44 header; 4 id; 1; 1; 4; 4; 8 point; 4 + 14 text; 1 + 4; 1 + 4; 30 currency; 4 + 12 ids;
  // 4 + 8 int set; 4 + 12 int list; record 4 + 1 + 4 + 4 + 2 * 10; 12 block.
  const std::size_t expected = 44 + 4 + 1 + 1 + 4 + 4 + 8 + 18 + 5 + 5 + 30 + 16 + 12 + 16 + 33 + 12;
  ASSERT_EQ(bytes.size(), expected);
  EXPECT_EQ(GetLE32(bytes.data() + 4), expected);

  CTestAllFieldsMsg got = ReadBack<CTestAllFieldsMsg>(bytes);
  EXPECT_EQ(got.id, sent.id);
  EXPECT_EQ(got.byte, 0xAB);
  EXPECT_TRUE(got.flag);
  EXPECT_EQ(got.number, -123456);
  EXPECT_EQ(got.word, 0xF00DBEEFu);
  EXPECT_EQ(got.x, -5);
  EXPECT_EQ(got.y, 77);
  EXPECT_STREQ(got.text.c_str(), "Rhun's banner");
  ASSERT_TRUE(got.optional);
  EXPECT_EQ(*got.optional, Id("S143IM0002"));
  ASSERT_TRUE(got.shared);
  EXPECT_EQ(*got.shared, Id("G000UU0001"));
  EXPECT_EQ(got.money, sent.money);
  EXPECT_EQ(got.ids.Size(), 3u);
  EXPECT_EQ(got.intSet.Size(), 2u);
  EXPECT_EQ(got.intList, sent.intList);
  EXPECT_EQ(got.record.actingUnitId, Id("S143UN0001"));
  ASSERT_EQ(got.record.entries.size(), 2u);
  EXPECT_EQ(got.record.entries[0].amount, -25);
  EXPECT_EQ(got.record.entries[1].immune, 1);
  EXPECT_EQ(std::memcmp(got.block, sent.block, sizeof(got.block)), 0);
  // Framing the message just read must give the same bytes, which also covers what isn't compared
  // above, such as the members of the sets and the record's action.
  EXPECT_EQ(Frame(got), bytes);
}

TEST(NetMsg, FieldWireForms)
{
  struct Case
  {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> expected;
  };
  easy_string empty;
  OwnerPtr<CKelmoraID> absent;
  // Four different bytes make the order visible: 0x01020304 goes out as 4, 3, 2, 1 behind the
  // presence byte 1.
  OwnerPtr<CKelmoraID> present(new CKelmoraID(CKelmoraID::FromValue(0x01020304)));
  CCurrency money;
  money.Parse("G0005:R0000:Y0000:E0000:W0012");
  // Left unparsed, so it is written as the 16 characters INVALID-CURRENCY and padded with zeros to
  // the same 30 bytes as a real amount.
  CCurrency invalid;
  NetIdSet ids;
  for (uint32_t v : {0x30u, 0x10u, 0x20u})
  {
    ids.Insert(CKelmoraID::FromValue(v));
  }
  std::vector<uint8_t> moneyText(30, 0);
  std::memcpy(moneyText.data(), "G0005:R0000:Y0000:E0000:W0012", 29);
  std::vector<uint8_t> invalidText(30, 0);
  std::memcpy(invalidText.data(), "INVALID-CURRENCY", 16);
  int32_t x = 1;
  int32_t y = -2;
  const Case cases[] = {
      {"empty text", FieldBytes([&](CKyStream& s) { SerializeEasyString(s, empty); }),
       Bytes({1, 0, 0, 0, 0})},
      {"absent id", FieldBytes([&](CKyStream& s) { SerializeOptionalId(s, absent); }), Bytes({0})},
      {"present id", FieldBytes([&](CKyStream& s) { SerializeOptionalId(s, present); }),
       Bytes({1, 4, 3, 2, 1})},
      {"currency", FieldBytes([&](CKyStream& s) { SerializeCurrency(s, money); }), moneyText},
      {"invalid currency", FieldBytes([&](CKyStream& s) { SerializeCurrency(s, invalid); }), invalidText},
      {"id set ascending", FieldBytes([&](CKyStream& s) { SerializeIdSet(s, ids); }),
       Bytes({3, 0, 0, 0, 0x10, 0, 0, 0, 0x20, 0, 0, 0, 0x30, 0, 0, 0})},
      {"point", FieldBytes([&](CKyStream& s) { SerializePoint(s, x, y); }),
       Bytes({1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF})},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.bytes, c.expected) << c.what;
  }
}

TEST(NetMsg, ABadHeaderRaisesTheReadersException)
{
  CTestEmptyMsg m;
  const std::vector<uint8_t> good = Frame(m);
  struct Case
  {
    const char* what;
    int offset; // -1: cut the buffer to 43 bytes
    uint32_t value;
    const char* text;
  };
  const Case cases[] = {
      {"wrong magic", 0, 0x0000FFFE, "CNetMsg Invalid header"},
      {"size below 44", 4, 43, "CNetMsg Invalid header"},
      {"buffer shorter than a header", -1, 0, "CNetMsg Invalid header"},
      {"another class", 8, 0x58, "CNetMsg Invalid header id"}, // ".?AV" becomes "X?AV"
  };
  for (const Case& c : cases)
  {
    std::vector<uint8_t> bad = good;
    if (c.offset < 0)
    {
      bad.resize(43);
    }
    else if (c.offset == 8)
    {
      // Changes a single byte, since PutLE32 would overwrite four characters of the name.
      bad[8] = uint8_t(c.value);
    }
    else
    {
      PutLE32(bad.data() + c.offset, c.value);
    }
    EXPECT_EQ(ExceptionText(bad), c.text) << c.what;
  }
  CTestOtherMsg other(5);
  std::vector<uint8_t> otherBytes = Frame(other);
  EXPECT_EQ(ExceptionText(otherBytes), "CNetMsg Invalid header id");

  // The exception keeps at most 511 characters of its text.
  const std::string longText(600, 'x');
  CNetMsg_exception e(longText.c_str());
  EXPECT_EQ(std::string(e.what()), longText.substr(0, 511));
}

TEST(NetMsg, AShortBodyKeepsTheDefaultsOfWhatIsMissing)
{
  CTestAllFieldsMsg sent = FilledMessage();
  const std::vector<uint8_t> bytes = Frame(sent);
  // Tries each length from the bare header to one byte short of the full 213, so cuts fall both
  // between fields and inside them.
  for (std::size_t cut = 44; cut < bytes.size(); ++cut)
  {
    // Heap copy of exactly the cut length, so that any read past it shows.
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(cut));
    CTestAllFieldsMsg got = ReadBack<CTestAllFieldsMsg>(part);
    if (cut < 48)
    {
      EXPECT_FALSE(got.id.IsValid()) << cut; // not the identifier with raw value 0
    }
    else
    {
      EXPECT_EQ(got.id, sent.id);
    }
    // Before the text come 22 bytes of fields, and the text takes 4 for its length and 14 for its
    // characters and terminator, so it is whole from byte 84 on. A partly present text must leave
    // the field empty, not hold a piece.
    const bool textWhole = cut >= 44 + 22 + 18;
    EXPECT_STREQ(got.text.c_str(), textWhole ? "Rhun's banner" : "") << cut;
    if (cut >= bytes.size() - 12)
    {
      EXPECT_EQ(got.record.entries.size(), 2u) << cut;
    }
    EXPECT_LE(got.record.entries.size(), 2u);
    // Even the longest cut lacks the final byte of the block, which was sent as 33, so it must
    // still be 0.
    EXPECT_EQ(got.block[11], 0) << cut;
  }
}

TEST(NetMsg, TextsLongerThanTheirBufferAreNeverReadOrWrittenWhole)
{
  // Writing: cut to the buffer, the length field at most the buffer size.
  easy_string longText(std::string(300, 'a').c_str());
  // With the default limit of 256, 300 characters become 255 and a terminator. The false result
  // reports the cut even though a well-formed field was written.
  CStreamBits w;
  EXPECT_FALSE(SerializeEasyString(w, longText));
  ASSERT_EQ(w.GetSize(), 4 + 256);
  EXPECT_EQ(GetLE32(w.GetData()), 256u);
  EXPECT_EQ(w.GetData()[4 + 255], 0);
  easy_string name(std::string(499, 'n').c_str());
  CStreamBits w500;
  EXPECT_TRUE(SerializeEasyString(w500, name, 500));
  EXPECT_EQ(w500.GetSize(), 4 + 500);

  // Reading: a length above the buffer or beyond the data skips what it claims.
  struct Case
  {
    const char* what;
    uint32_t length;
    int payload;      // bytes that follow the length field
    int32_t trailing; // the int32 read after the text; 0 when it is gone
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"fits", 4, 4, 7, "abc", true},
      {"zero length", 0, 0, 7, "", true},
      {"above the buffer, present", 300, 300, 7, "keep", false},
      {"exactly the buffer", 256, 256, 7, nullptr, true}, // 255 characters, checked below
      {"beyond the data", 0xFFFFFFFF, 10, 0, "keep", false},
  };
  for (const Case& c : cases)
  {
    std::vector<uint8_t> body(4, 0);
    PutLE32(body.data(), c.length);
    for (int i = 0; i < c.payload; ++i)
    {
      // The last payload byte is the terminator and the ones before it are z, so a payload of 256
      // carries 255 characters.
      body.push_back(i + 1 == c.payload ? 0 : 'z');
    }
    if (c.length == 4)
    {
      std::memcpy(body.data() + 4, "abc", 4);
    }
    if (c.trailing)
    {
      body.resize(body.size() + 4);
      PutLE32(body.data() + body.size() - 4, uint32_t(c.trailing));
    }
    CStreamBits r(body.data(), int(body.size()), false);
    // Starts with a text of its own so that a refused read, which must leave it alone, differs
    // from a read of an empty text, which must clear it.
    easy_string text("keep");
    int32_t trailing = 0;
    EXPECT_EQ(SerializeEasyString(r, text), c.ok) << c.what;
    // Shows where the text read left the stream: after a 300-byte text that is present the next
    // integer is still 7, while a claim of 0xFFFFFFFF bytes uses up the data and leaves trailing
    // at 0.
    SerializeInt32(r, trailing);
    if (c.length == 256)
    {
      EXPECT_EQ(std::string(text.c_str()), std::string(255, 'z')) << c.what;
    }
    else
    {
      EXPECT_STREQ(text.c_str(), c.text) << c.what;
    }
    EXPECT_EQ(trailing, c.trailing) << c.what;
  }
}

TEST(NetMsg, CountsAreBoundedByTheBytesPresent)
{
  // A count of 0xFFFFFFFF is followed by just two elements: the read returns false but keeps the
  // two that are there.
  std::vector<uint8_t> body(4 + 8, 0);
  PutLE32(body.data(), 0xFFFFFFFFu);
  PutLE32(body.data() + 4, 0x10);
  PutLE32(body.data() + 8, 0x20);
  {
    CStreamBits r(body.data(), int(body.size()), false);
    NetIdSet ids;
    EXPECT_FALSE(SerializeIdSet(r, ids));
    EXPECT_EQ(ids.Size(), 2u);
  }
  {
    CStreamBits r(body.data(), int(body.size()), false);
    NetIntList list;
    EXPECT_FALSE(SerializeIntList(r, list));
    EXPECT_EQ(list.size(), 2u);
  }
  {
    // A battle record claiming many entries keeps those that are whole.
    std::vector<uint8_t> rec(4 + 1 + 4 + 4 + 10 + 6, 0);
    PutLE32(rec.data(), 0x10);
    // The count sits at offset 9, behind the 4-byte unit, one byte and another 4; the first entry
    // starts at 13. Its 10 bytes are whole, the 6 after them are a cut second entry.
    PutLE32(rec.data() + 9, 1000);
    PutLE32(rec.data() + 13, 0x20);
    CStreamBits r(rec.data(), int(rec.size()), false);
    BattleResultRecord record;
    EXPECT_FALSE(SerializeBattleResultRecord(r, record));
    ASSERT_EQ(record.entries.size(), 1u);
    EXPECT_EQ(record.entries[0].unitId.GetValue(), 0x20u);
  }
}

TEST(NetMsg, OutOfRangeIdentifiersReadAsInvalid)
{
  const uint8_t raw[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  CStreamBits r(raw, 4, false);
  CKelmoraID id = CKelmoraID::FromValue(0x10);
  // Four bytes were there, so the read succeeds; the value out of range shows only in the
  // identifier.
  EXPECT_TRUE(SerializeId(r, id));
  EXPECT_FALSE(id.IsValid());
}

TEST(NetMsg, AMessageThatDoesNotFitIsRefused)
{
  struct CBigMsg : CNetMsg
  {
    // The body is raw bytes without a count, so a message is exactly 44 + n bytes long and a case
    // can hit the limit to the byte.
    explicit CBigMsg(int n) : body(std::size_t(n), 0x5A) {}
    const char* GetMsgName() const override { return ".?AVCBigMsg@@"; }
    void Serialize(CKyStream& s) override
    {
      CNetMsg::Serialize(s);
      SerializeBlock(s, body.data(), int(body.size()));
    }
    std::vector<uint8_t> body;
  };
  struct Case
  {
    int body;
    bool growable;
    bool ok;
  };
  // A body of 98304 - 44 fills the limit exactly and one byte more must fail, in a growable stream
  // too: the limit belongs to the message, not to the buffer.
  const Case cases[] = {
      {98304 - 44, false, true}, {98304 - 43, false, false}, {98304 - 44, true, true},
      {98304 - 43, true, false}, {600000, true, false},
  };
  std::vector<uint8_t> buffer(98304);
  for (const Case& c : cases)
  {
    CBigMsg m(c.body);
    CStreamBits fixed(buffer.data(), int(buffer.size()));
    CStreamBits growable;
    CStreamBits& s = c.growable ? growable : fixed;
    EXPECT_EQ(WriteNetMsg(m, s), c.ok) << c.body << " " << c.growable;
    if (c.ok)
    {
      EXPECT_EQ(GetNetMsgSize(s.GetData()), 98304u);
    }
  }
  // A stream that already failed frames nothing more.
  uint8_t small[10];
  CStreamBits tiny(small, 10);
  CTestEmptyMsg empty;
  EXPECT_FALSE(WriteNetMsg(empty, tiny));
  CStreamBits reader(small, 10, false);
  EXPECT_FALSE(WriteNetMsg(empty, reader));
}

TEST(NetMsg, WireNamesOfTheRightForm)
{
  struct Case
  {
    const char* name;
    bool ok;
  };
  // The name field runs from offset 8 to 43, 36 bytes, so 35 characters and a terminator are the
  // most that fit.
  const Case cases[] = {
      {".?AVCStackMoveMsg@@", true},
      {".?AVCKelChatMsg@@", true},
      {".?AV@@", false},
      {"CStackMoveMsg", false},
      {".?AVCStackMoveMsg", false},
      {".?AVCAbcdefghijklmnopqrstuvwxyz01@@", true},   // 35 characters
      {".?AVCAbcdefghijklmnopqrstuvwxyz012@@", false}, // 36 characters
      {nullptr, false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(CNetMsg::IsValidMsgName(c.name), c.ok) << (c.name ? c.name : "null");
  }
}

namespace
{
// An int32 that counts how often elements are moved or copied around.
struct CountedInt
{
  // Shared by all instances, so a test must clear it before the work it measures.
  static inline long moves = 0;
  int32_t value = 0;

  CountedInt() = default;
  // Declaring the copy operations leaves the class without move operations, so code that moves
  // elements lands here too and gets counted.
  CountedInt(const CountedInt& other) : value(other.value) { ++moves; }
  CountedInt& operator=(const CountedInt& other)
  {
    value = other.value;
    ++moves;
    return *this;
  }
  friend bool operator<(const CountedInt& a, const CountedInt& b) { return a.value < b.value; }
};

bool SerializeCounted32(CKyStream& stream, CountedInt& item)
{
  return SerializeInt32(stream, item.value);
}
}

// A maximal message whose set comes in descending order reads in about
// n log n element moves, not one move of every element already read per
// element; the set is whole, sorted, and keeps one element per value and the
// elements it held.
TEST(NetMsg, SetsReadInNLogNWhateverTheirOrder)
{
  // With the limit of 98304, (98304 - 44 - 4) / 4 gives 24564 elements, the 4 taken off being the
  // set's count field.
  const int n = (CNetMsg::kMaxSize - CNetMsg::kHeaderSize - 4) / 4;
  std::vector<uint8_t> body(4 + 4 * size_t(n));
  PutLE32(body.data(), uint32_t(n));
  // For n = 24564 the values run 24562, 24562, 24560, 24560 down to 0, 0: 12282 different ones,
  // all even.
  for (int i = 0; i < n; ++i)
    PutLE32(body.data() + 4 + 4 * i, uint32_t(n - 1 - i) / 2 * 2); // descending, every value twice
  for (bool held : {false, true})
  {
    SCOPED_TRACE(held ? "a set that holds an element" : "an empty set");
    ky_o_c_s<CountedInt> set;
    if (held)
    {
      CountedInt one;
      // Odd, so it can't coincide with a value from the stream and must show up as one element
      // more.
      one.value = 1;
      set.Insert(one);
    }
    CountedInt::moves = 0;
    CStreamBits r(body.data(), int(body.size()), false);
    EXPECT_TRUE(SerializeSet(r, set, SerializeCounted32));
    // The bound is about 1.6 million moves against about 150 million for insertion one by one, so
    // it leaves room for another sort but not for a quadratic one.
    EXPECT_LT(CountedInt::moves, 64L * n); // one by one: about n * n / 4
    ASSERT_EQ(set.Size(), size_t((n + 1) / 2 + (held ? 1 : 0)));
    for (size_t i = 1; i < set.Size(); ++i)
      EXPECT_LT(set[i - 1].value, set[i].value);
  }

  CStreamBits r(body.data(), int(body.size()), false);
  NetIdSet ids;
  EXPECT_TRUE(SerializeIdSet(r, ids));
  EXPECT_EQ(ids.Size(), size_t((n + 1) / 2));
}
