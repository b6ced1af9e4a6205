/*
 * Pins down the compact byte form used to send a scenario over the network. Written and Read run
 * one Operation against a bit buffer, the first returning the bytes it produced and the second the
 * error text of reading given bytes. Tables of cases use them to fix the bytes of the field kinds
 * and the limits on reading. Whole scenarios are also sent, read back and compared, and a message
 * is cut at each length to show that the reader refuses it with a reason.
 */
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestEntries.h"
#include "TestObjects.h"

#include "Base/CCurrency.h"
#include "Base/Streams/CStreamBits.h"
#include "Base/Streams/LittleEndian.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Storage/CKelStreamEnvNet.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamCount.h"
#include "Scenario/Storage/StreamCountTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using zvtest::ScenarioId;

std::string Int(int32_t value)
{
  unsigned char bytes[4];
  // Low byte first, so Int(-2) is FE FF FF FF. The length of 4 is given explicitly because the
  // bytes may be zero, which would end a C string.
  PutInt32LE(bytes, value);
  return std::string(reinterpret_cast<const char*>(bytes), 4);
}

// One field operation against a stream, in either direction.
using Operation = std::function<bool(IKelmoraStreamEnv*, IKelmoraStream*)>;

std::string Written(const Operation& operation)
{
  CStreamBits bits;
  CKelStreamEnvNet env(&bits);
  EXPECT_TRUE(operation(&env, env.FindStream("any", nullptr))) << (env.GetError() ? env.GetError() : "");
  return std::string(reinterpret_cast<const char*>(bits.GetData()), static_cast<std::size_t>(bits.GetSize()));
}

// Reads the bytes with the operation; the error text, empty on success.
std::string Read(const std::string& bytes, const Operation& operation)
{
  CStreamBits bits(bytes.data(), static_cast<int>(bytes.size()), false);
  CKelStreamEnvNet env(&bits);
  const bool ok = operation(&env, env.FindStream("any", nullptr));
  const std::string error = env.GetError() != nullptr ? env.GetError() : "";
  EXPECT_EQ(ok, error.empty()) << error;
  return error;
}

class NetworkForm : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }
};

TEST_F(NetworkForm, ScenarioRoundTripsObjectByObjectWithoutNamesOrMarkers)
{
  auto saved = zvtest::MakeStoredScenario(3, 3, 2);
  const std::string bytes = zvtest::MapBytes(*saved);
  ASSERT_FALSE(bytes.empty());
  for (const char* name :
       {"BEGOBJECT", "ENDOBJECT", "WHAT", "OBJ_ID", "VALUE", "INFO_ID", "NAME_E", "FCount"})
  {
    EXPECT_EQ(bytes.find(name), std::string::npos) << name;
  }
  // The count, then the first object's class name and identifier.
  EXPECT_EQ(GetInt32LE(reinterpret_cast<const unsigned char*>(bytes.data())), saved->GetObjectCount());
  // Bytes 0 to 3 hold the object count and bytes 4 to 7 the length of the class name, which starts
  // at byte 8. Calling rfind with position 0 tests only the start of the name.
  const int32_t nameLength = GetInt32LE(reinterpret_cast<const unsigned char*>(bytes.data()) + 4);
  EXPECT_EQ(bytes.substr(8, static_cast<std::size_t>(nameLength)).rfind(".?AV", 0), 0u);

  CStreamBits bits(bytes.data(), static_cast<int>(bytes.size()), false);
  CKelStreamEnvNet env(&bits);
  CKelmoraScenarioMap loaded(*saved->GetScenarioId());
  ASSERT_TRUE(loaded.Stream(&env)) << env.GetError();
  // The reader has to stop exactly at the end; leftover bytes would mean that the two sides
  // disagree on the layout.
  EXPECT_EQ(bits.GetPosition(), static_cast<int>(bytes.size()));
  zvtest::ExpectSameObjects(*saved, loaded, false);
  // Objects keep their order within the stream only per class, so the maps
  // are compared object by object; the whole message has the same size.
  EXPECT_EQ(zvtest::MapBytes(loaded).size(), bytes.size());
}

TEST_F(NetworkForm, EveryFieldKindHasItsCompactBytes)
{
  const CKelmoraID id = ScenarioId(1, "UN", 1);
  struct Case
  {
    const char* what;
    Operation write;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"string",
       [](auto*, IKelmoraStream* s)
       {
         char t[8] = "abc";
         return s->StreamString("N", t);
       },
       Int(3) + "abc"},
      {"empty string",
       [](auto*, IKelmoraStream* s)
       {
         char t[8] = "";
         return s->StreamString("N", t);
       },
       Int(0)},
      {"int",
       [](auto*, IKelmoraStream* s)
       {
         int v = -2;
         return s->StreamInt("N", &v);
       },
       Int(-2)},
      {"byte",
       [](auto*, IKelmoraStream* s)
       {
         uint8_t v = 7;
         return s->StreamByte("N", &v);
       },
       "\x07"},
      {"bool",
       [](auto*, IKelmoraStream* s)
       {
         bool v = true;
         return s->StreamBool("N", &v);
       },
       "\x01"},
      {"binary",
       [](auto*, IKelmoraStream* s)
       {
         char d[2] = {1, 2};
         int n = 2;
         return s->StreamBinary("N", d, &n, 2);
       },
       Int(2) + std::string("\x01\x02", 2)},
      {"identifier",
       [id](auto*, IKelmoraStream* s)
       {
         CKelmoraID v = id;
         return s->StreamId("N", &v);
       },
       Int(static_cast<int32_t>(id.GetValue()))},
      {"absent identifier",
       [](auto*, IKelmoraStream* s)
       {
         // A null pointer is sent as the fixed value 0x003F0000, the same one that is refused when
         // a required identifier is read.
         CKelmoraID* v = nullptr;
         return s->StreamOptionalId("N", &v);
       },
       Int(0x003F0000)},
      {"currency",
       [](auto*, IKelmoraStream* s)
       {
         // The order in the message is G, Y, E, W, R, unlike the text: R0002 comes out as the last
         // number.
         CCurrency c;
         c.Parse("G0001:R0002:Y0003:E0004:W0005");
         return s->StreamCurrency("N", &c);
       },
       Int(1) + Int(3) + Int(4) + Int(5) + Int(2)},
      {"text",
       [id](auto*, IKelmoraStream* s)
       {
         // Only the text of the current language is sent, here English; the other two are dropped.
         CScenarioText t(id);
         t.SetAll("Fen", "Sumpf", "Marais");
         return s->StreamText("N", &t);
       },
       Int(3) + "Fen"},
      {"count",
       [id](IKelmoraStreamEnv* e, auto*)
       {
         int type = 11, n = 5;
         return e->GetCountStream()->StreamCount(&type, &id, &n);
       },
       Int(5)},
      {"records", [](auto*, IKelmoraStream* s) { return s->EnterRecord() && s->LeaveRecord(); }, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Written(c.write), c.bytes);
  }
}

TEST_F(NetworkForm, ReadingIsBoundedByTheBufferAndTheMessage)
{
  struct Case
  {
    const char* what;
    std::string bytes;
    Operation read;
    const char* error; // empty: accepted
  };
  auto string = [](int capacity, std::string* out)
  {
    return [capacity, out](auto*, IKelmoraStream* s)
    {
      // The fill of 'x' makes a missing write visible, and the final zero ends the copy below even
      // when nothing is written.
      std::vector<char> buffer(static_cast<std::size_t>(capacity), 'x');
      buffer.back() = '\0';
      const bool ok = s->StreamString("NAME", buffer.data(), capacity);
      *out = buffer.data();
      return ok;
    };
  };
  std::string text;
  auto id = [](bool optional, bool* absent)
  {
    return [optional, absent](auto*, IKelmoraStream* s)
    {
      if (!optional)
      {
        CKelmoraID v;
        return s->StreamId("OWNER", &v);
      }
      // A present identifier would be allocated by the stream and belong to the caller, so it is
      // deleted here. Deleting null does nothing.
      CKelmoraID* v = nullptr;
      const bool ok = s->StreamOptionalId("OWNER", &v);
      *absent = v == nullptr;
      delete v;
      return ok;
    };
  };
  bool absent = false;
  auto binary = [](auto*, IKelmoraStream* s)
  {
    char d[4];
    int n = 0;
    return s->StreamBinary("DATA", d, &n, 4);
  };
  // The type decides whether the number is held against the bytes left: 1000 units with 4 bytes to
  // come are refused, while the side 96 under MAP is accepted with none.
  auto count = [](int type)
  {
    return [type](IKelmoraStreamEnv* e, auto*)
    {
      int t = type, n = 0;
      const CKelmoraID owner = ScenarioId(1, "UT", 0);
      return e->GetCountStream()->StreamCount(&t, &owner, &n);
    };
  };
  // A string needs room for its terminator, so 8 characters do not fit a buffer of 8. Zero and
  // negative lengths both count as an empty string. Length 6 fits the buffer of 64 but not the 3
  // bytes that follow, so it fails later, while reading. 0x003F0000 is 4128768 in decimal, as the
  // message shows it.
  const std::vector<Case> cases = {
      {"length 0", Int(0), string(8, &text), ""},
      {"negative length", Int(-5), string(8, &text), ""},
      {"longer than the buffer", Int(8) + "abcdefgh", string(8, &text),
       "StreamNet: Invalid string length 8, buffer 8, field 'NAME'"},
      {"longer than the message", Int(6) + "abc", string(64, &text),
       "StreamNet: Error reading string 'NAME'"},
      {"cut length", "\x02\x00", string(8, &text), "StreamNet: Error reading string 'NAME'"},
      {"invalid required identifier", Int(0x003F0000), id(false, &absent),
       "StreamNet: Invalid id '4128768', field 'OWNER'"},
      {"absent optional identifier", Int(0x003F0000), id(true, &absent), ""},
      {"binary beyond its buffer", Int(5) + "abcde", binary,
       "StreamNet: Invalid binary length 5, buffer 4, field 'DATA'"},
      {"binary beyond the message", Int(3) + "ab", binary, "StreamNet: Error reading binary 'DATA'"},
      {"count beyond the message", Int(1000) + "abcd", count(StreamCountTypes::UNITS),
       "StreamNet: Invalid count '1000', field 'StreamCount'"},
      {"negative count", Int(-1), count(StreamCountTypes::UNITS),
       "StreamNet: Invalid count '-1', field 'StreamCount'"},
      {"a map side is no element count", Int(96), count(StreamCountTypes::MAP), ""},
      {"cut currency", Int(1) + Int(2),
       [](auto*, IKelmoraStream* s)
       {
         CCurrency c;
         return s->StreamCurrency("BANK", &c);
       },
       "StreamNet: Error streaming currency 'BANK'"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::string error = Read(c.bytes, c.read);
    if (*c.error == '\0')
    {
      EXPECT_EQ(error, "");
    }
    else
    {
      // Only the start is compared, since the error text ends with a line break that the table
      // leaves out.
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
  }
  EXPECT_TRUE(absent);
  // The buffer was full of 'x', so an empty text proves that the stream wrote a terminator for the
  // negative length.
  Read(Int(-5), string(8, &text));
  EXPECT_EQ(text, "");
}

TEST_F(NetworkForm, ReceivedTextSetsOnlyTheCurrentLanguage)
{
  const CKelmoraID owner = ScenarioId(1, "UN", 1);
  CScenarioText text(owner);
  text.SetAll("Old", "Alt", "Vieux");
  EXPECT_EQ(Read(Int(3) + "New", [&](auto*, IKelmoraStream* s) { return s->StreamText("NAME", &text); }), "");
  // Just the English text arrives; the German and French ones keep their old values, so they can
  // be out of step with it afterwards.
  EXPECT_STREQ(text.English().c_str(), "New");
  EXPECT_STREQ(text.German().c_str(), "Alt");
  EXPECT_STREQ(text.French().c_str(), "Vieux");
}

TEST_F(NetworkForm, WritingRefusesWhatTheReaderWouldRefuse)
{
  CStreamBits bits;
  CKelStreamEnvNet env(&bits);
  IKelmoraStream* stream = env.FindStream("SUnit.dbf", nullptr);
  EXPECT_FALSE(stream->LeaveRecord());
  CKelmoraID invalid;
  EXPECT_FALSE(stream->StreamId("UNIT_ID", &invalid));
  EXPECT_STREQ(env.GetError(), "StreamNet: Invalid id 'INVALID-ID', field 'UNIT_ID'\n");
  EXPECT_EQ(bits.GetSize(), 0);
  int value = 1;
  // The failure sticks: even a valid int is refused from here on, so a caller cannot carry on
  // writing a message with a hole in it.
  EXPECT_FALSE(stream->StreamInt("HP", &value));
  EXPECT_FALSE(env.OpenStream("SUnit.dbf", nullptr));
}

// A message cut anywhere fails with a reason and leaves nothing half-read
// behind but the objects already complete.
TEST_F(NetworkForm, CutMessageFailsAtEveryLength)
{
  auto saved = zvtest::MakeStoredScenario(2, 2, 1);
  const std::string bytes = zvtest::MapBytes(*saved);
  ASSERT_FALSE(bytes.empty());
  // The full length is left out, since that message loads. At size 0 even the object count is
  // missing. Each pass uses a new buffer, environment and scenario, so nothing carries over from
  // the pass before.
  for (std::size_t size = 0; size < bytes.size(); ++size)
  {
    CStreamBits bits(bytes.data(), static_cast<int>(size), false);
    CKelStreamEnvNet env(&bits);
    CKelmoraScenarioMap loaded(*saved->GetScenarioId());
    ASSERT_FALSE(loaded.Stream(&env)) << size;
    ASSERT_NE(env.GetError(), nullptr) << size;
  }
}
}
