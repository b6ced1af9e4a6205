/*
 * Exercises the scenario save format from both ends: maps and single streams are written through
 * CKelStreamEnvFile, the resulting bytes are compared or altered, and the file is read back
 * through the same class. The constructor chosen decides the direction: a description block
 * pointer opens for writing, a target identifier pointer for reading. Save and Load wrap one
 * whole-map pass each, while the field tests open a CScenarioStreamHolder on an environment and
 * must enter a record before streaming fields. Expected offsets and texts are spelled out as
 * literals, so a change to the layout or to an error message shows up here. Writing environments
 * are confined to an inner scope or helper when the test reads the file afterwards, because the
 * file is examined after their destructors have run.
 */
#include "ScenarioFixture.h"
#include "TestFiles.h"
#include "TestObjects.h"
#include "TestPaths.h"

#include "Base/CCurrency.h"
#include "Base/Streams/LittleEndian.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Storage/AiSaveArea.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using zvtest::ScenarioId;

// The outcome of one load. The map is kept even when ok is false, and the error text is a copy, so
// both outlive the environment that produced them.
struct Loaded
{
  bool ok = false;
  std::string error;
  std::unique_ptr<CKelmoraScenarioMap> map;
};

// The offset of a word inside the bytes; throws when its 4 bytes pass the end.
std::size_t WordAt(const std::string& bytes, std::size_t offset)
{
  // Checking the last of the four bytes covers the whole word: with 20 bytes, offset 16 passes
  // because byte 19 exists, and offset 17 throws std::out_of_range, which GoogleTest reports as a
  // failure instead of reading past the buffer.
  static_cast<void>(bytes.at(offset + 3));
  return offset;
}

int32_t IntAt(const std::string& bytes, std::size_t offset)
{
  return GetInt32LE(reinterpret_cast<const unsigned char*>(bytes.data()) + WordAt(bytes, offset));
}

// Overwrites four bytes in place and never lengthens the string, so the fields behind the word
// keep their offsets.
void PutIntAt(std::string& bytes, std::size_t offset, int32_t value)
{
  PutInt32LE(reinterpret_cast<unsigned char*>(bytes.data()) + WordAt(bytes, offset), value);
}

// Cuts the field out first and then ends it at its first NUL, so a text can't run into the next
// field. Without a NUL, find gives npos and the whole field is returned.
std::string TextAt(const std::string& bytes, std::size_t offset, std::size_t size)
{
  const std::string field = bytes.substr(offset, size);
  return field.substr(0, field.find('\0'));
}

class SaveFile : public ::testing::Test
{
protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test of this fixture runs
  // without the global data.
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  std::string PathOf(const char* name) const { return (m_dir.Path() / name).string(); }

  // Saves the map; the environment's error text, empty on success.
  static std::string Save(CKelmoraScenarioMap& map, const std::string& path,
                          const CSaveDescriptionBlock* block)
  {
    // The pointer from Data() isn't a CKelmoraID pointer, so this picks the writing constructor
    // even when the value is null. Being local, the environment is destroyed before the caller
    // opens the file.
    CKelStreamEnvFile env(path.c_str(), map.GetScenarioId(), block != nullptr ? block->Data() : nullptr);
    const bool saved = map.Stream(&env);
    // GetError returns null when nothing went wrong, which std::string can't be built from. The
    // text is copied here while the environment still exists.
    const std::string error = env.GetError() != nullptr ? env.GetError() : "";
    // The return value and the error text must agree: a failure without a reason, or a reason
    // recorded on a successful save, fails the calling test.
    EXPECT_EQ(saved, error.empty()) << error;
    return error;
  }

  static Loaded Load(const std::string& path, const CKelmoraID& fileId, const CKelmoraID* target = nullptr)
  {
    Loaded result;
    // The new map must already carry the identifier it will have after loading, so it takes the
    // target when there is one. The environment still receives fileId, which is what the file's
    // header has to match.
    result.map = std::make_unique<CKelmoraScenarioMap>(target != nullptr ? *target : fileId);
    CKelStreamEnvFile env(path.c_str(), &fileId, target);
    result.ok = result.map->Stream(&env);
    result.error = env.GetError() != nullptr ? env.GetError() : "";
    return result;
  }

  // A saved scenario S005 and its bytes.
  std::string SavedBytes(const std::string& path)
  {
    auto map = zvtest::MakeSavedScenario(5);
    // An EXPECT is used because ASSERT macros return without a value and don't compile in a
    // function that returns a string.
    EXPECT_EQ(Save(*map, path, nullptr), "");
    return zvtest::ReadFile(path);
  }

  zvtest::TempDir m_dir;
};

TEST_F(SaveFile, HeaderAndDescriptionBlockSitAtTheirOffsets)
{
  auto map = zvtest::MakeSavedScenario(5);
  CSaveDescriptionBlock block;
  const CScenarioInfo* info = GetScenarioInfo(map.get());
  ASSERT_NE(info, nullptr);
  block.SetScenarioInfo(*info);
  block.SetSourceFlag(true);
  block.SetPlayerName("Mara");
  block.SetPlayerRace(4);
  block.SetPlayerLord(2);
  block.SetPlayerFace(3);
  int32_t words[CSaveDescriptionBlock::kRandomWords];
  for (int i = 0; i < CSaveDescriptionBlock::kRandomWords; ++i)
  {
    // Each word gets its own value, so the checks on the first word (1000) and the last one (1249)
    // would notice a shifted or shortened array.
    words[i] = 1000 + i;
  }
  block.SetRandomState(17, words);
  // Places are handed out in order of request, so taking one for player 1 first pushes player 2
  // into the second place. The 0x5A written below is then expected 56 + 3720 + 5 bytes into the
  // area.
  ASSERT_NE(TakeAiSavePlace(block.AiArea(), ScenarioId(5, "PL", 1)), nullptr);
  unsigned char* memory = TakeAiSavePlace(block.AiArea(), ScenarioId(5, "PL", 2));
  ASSERT_NE(memory, nullptr);
  memory[5] = 0x5A;

  const std::string path = PathOf("header.sg");
  ASSERT_EQ(Save(*map, path, &block), "");
  const std::string bytes = zvtest::ReadFile(path);
  ASSERT_GT(bytes.size(), 18275u);
  // The header is 16 bytes of magic, a 4-byte version, an 11-byte identifier and 11 more bytes, 42
  // in all; 42 + 18233 gives 18275. The block therefore ends exactly where the body starts.
  static_assert(SaveFileHeader::kSize == 18275 && CSaveDescriptionBlock::kSize == 18233);

  // The length is passed explicitly because the expected bytes contain NULs, at which the plain
  // const char* constructor would stop.
  EXPECT_EQ(bytes.substr(0, 16), std::string("KelFile\0\0\0\0\0\0\0\0\0", 16));
  EXPECT_EQ(IntAt(bytes, 16), 28);
  EXPECT_EQ(bytes.substr(20, 11), std::string("S005SC0000\0", 11));
  EXPECT_EQ(bytes.substr(31, 11), std::string(11, '\0'));
  // Start of the description block; the offsets added to it below are relative to the block. Its
  // fields are packed without padding: the 11-byte campaign identifier at 546 puts the race count
  // at the odd offset 557.
  const std::size_t b = 42;
  EXPECT_EQ(TextAt(bytes, b + 0, 256), "Two races meet.");
  EXPECT_EQ(TextAt(bytes, b + 256, 21), "Ilse");
  EXPECT_EQ(bytes[b + 277], 1);
  EXPECT_EQ(TextAt(bytes, b + 278, 256), "Dark Fens");
  EXPECT_EQ(IntAt(bytes, b + 534), 72);
  EXPECT_EQ(IntAt(bytes, b + 538), LDifficultyLevel::L_HARD.GetId());
  EXPECT_EQ(IntAt(bytes, b + 542), 7);
  EXPECT_EQ(bytes.substr(b + 546, 11), std::string("C000CC0001\0", 11));
  EXPECT_EQ(IntAt(bytes, b + 557), 2);
  EXPECT_EQ(IntAt(bytes, b + 561), LRaceCategory::L_UNDEAD.GetId());
  EXPECT_EQ(IntAt(bytes, b + 565), LRaceCategory::L_HUMAN.GetId());
  EXPECT_EQ(IntAt(bytes, b + 569), 0);
  EXPECT_EQ(IntAt(bytes, b + 573), 0);
  EXPECT_EQ(TextAt(bytes, b + 577, 256), "Mara");
  EXPECT_EQ(IntAt(bytes, b + 833), 4);
  EXPECT_EQ(IntAt(bytes, b + 837), 2);
  EXPECT_EQ(IntAt(bytes, b + 841), 3);
  EXPECT_EQ(IntAt(bytes, b + 845), 17);
  // The 250 words run from 849 to 849 + 4 * 250 = 1849, which is where the AI area begins.
  EXPECT_EQ(IntAt(bytes, b + 849), 1000);
  EXPECT_EQ(IntAt(bytes, b + 849 + 4 * 249), 1249);
  EXPECT_EQ(bytes.substr(b + 1849, 8), std::string("AISAVE\0\0", 8));
  EXPECT_EQ(bytes[b + 1849 + 8], 4);
  // Four 11-byte player identifiers start at 12 and end at 12 + 44 = 56, the start of the first
  // memory place. The unused third entry must still begin with 0.
  EXPECT_EQ(TextAt(bytes, b + 1849 + 12, 11), "S005PL0001");
  EXPECT_EQ(TextAt(bytes, b + 1849 + 12 + 11, 11), "S005PL0002");
  EXPECT_EQ(bytes[b + 1849 + 12 + 22], 0);
  EXPECT_EQ(bytes[b + 1849 + 56 + 3720 + 5], 0x5A);
  // Four places of 3720 bytes after the first 56 end at 14936. The remaining 1448 bytes fill the
  // area up to 16384 and stay zero.
  EXPECT_EQ(bytes.substr(b + 1849 + 14936, 1448), std::string(1448, '\0'));
  // The body starts with the object count under the scenario's object-list id.
  EXPECT_EQ(bytes.substr(18275, 10), "S005OB0000");
  // The identifier in front of a count is stored as its 10 characters with no length and no NUL,
  // so the number follows at 18275 + 10. The five objects are the scenario, its information and
  // three test units.
  EXPECT_EQ(IntAt(bytes, 18285), 5);

  // The menus read the block without loading the scenario.
  CKelmoraID id;
  CSaveDescriptionBlock read;
  ASSERT_TRUE(ReadSaveFileHeader(path.c_str(), &id, read.Data()));
  EXPECT_EQ(id, ScenarioId(5, "SC", 0));
  EXPECT_EQ(std::memcmp(read.Data(), block.Data(), CSaveDescriptionBlock::kSize), 0);
  EXPECT_EQ(std::string(read.GetName().c_str()), "Dark Fens");
  EXPECT_EQ(read.GetCampaign(), CKelmoraID("C000CC0001"));
  // Race indexes start at 0, so index 1 is the second race, stored at block offset 565.
  EXPECT_EQ(read.GetRace(1), LRaceCategory::L_HUMAN.GetId());
  EXPECT_EQ(FindAiSavePlace(read.AiArea(), ScenarioId(5, "PL", 2))[5], 0x5A);
}

// A network game's save carries a mark in the first byte that was reserved;
// every other file, and every file written before, holds 0 there and reads
// as single play. The file loads the same either way.
TEST_F(SaveFile, ANetworkGamesSaveIsToldApartByItsHeader)
{
  auto map = zvtest::MakeSavedScenario(5);
  const std::string single = PathOf("single.sg");
  const std::string network = PathOf("network.sg");
  ASSERT_EQ(Save(*map, single, nullptr), "");
  {
    // The fourth argument marks the save as a network game. The inner scope closes the environment
    // before the file is read.
    CKelStreamEnvFile env(network.c_str(), map->GetScenarioId(), nullptr, true);
    ASSERT_TRUE(map->Stream(&env)) << (env.GetError() ? env.GetError() : "");
  }
  const std::string bytes = zvtest::ReadFile(network);
  EXPECT_EQ(bytes[SaveFileHeader::kNetworkOffset], 1);
  EXPECT_EQ(bytes.substr(SaveFileHeader::kReservedOffset, SaveFileHeader::kReservedSize),
            std::string(SaveFileHeader::kReservedSize, '\0'));
  // Beyond the header both files must be byte for byte the same, so the mark can't influence how
  // the body is written.
  EXPECT_EQ(bytes.substr(SaveFileHeader::kSize), zvtest::ReadFile(single).substr(SaveFileHeader::kSize));
  for (const auto& [path, expected] : {std::pair{single, false}, std::pair{network, true}})
  {
    // Starts as the opposite of the expected answer, so the check passes only if
    // ReadSaveFileHeader really writes the flag, also when the answer is false.
    bool networkGame = !expected;
    CKelmoraID id;
    ASSERT_TRUE(ReadSaveFileHeader(path.c_str(), &id, nullptr, &networkGame)) << path;
    EXPECT_EQ(networkGame, expected) << path;
    EXPECT_TRUE(Load(path, ScenarioId(5, "SC", 0)).ok) << path;
  }
}

TEST(AiSaveArea, FourPlacesFoundByPlayer)
{
  std::vector<unsigned char> area(AiSaveArea::kSize, 0);
  static_assert(AiSaveArea::kSize == CSaveDescriptionBlock::kAiAreaSize);
  // A zeroed area holds no players yet and is a valid starting point: searching it finds nothing,
  // and the first take below makes it searchable.
  EXPECT_EQ(FindAiSavePlace(area.data(), ScenarioId(1, "PL", 1)), nullptr);
  for (int i = 1; i <= 4; ++i)
  {
    unsigned char* memory = TakeAiSavePlace(area.data(), ScenarioId(1, "PL", i));
    // Place i starts at 56 + (i - 1) * 3720, so the third player's memory is at 56 + 7440 = 7496.
    // The returned pointer lies inside the caller's area, which must outlive it.
    ASSERT_EQ(memory, area.data() + 56 + (i - 1) * 3720);
    memory[0] = static_cast<unsigned char>(i);
  }
  // With the four places taken, a fifth player gets null and the existing entries stay as they
  // were, as the search for player 3 shows.
  EXPECT_EQ(TakeAiSavePlace(area.data(), ScenarioId(1, "PL", 5)), nullptr);
  EXPECT_EQ(FindAiSavePlace(area.data(), ScenarioId(1, "PL", 3))[0], 3);
  EXPECT_EQ(FindAiSavePlace(area.data(), ScenarioId(1, "PL", 5)), nullptr);
  // The area's version byte is 4 when written. With another value the search reports nothing, even
  // for a player whose entry is still there.
  area[8] = 3; // another version
  EXPECT_EQ(FindAiSavePlace(area.data(), ScenarioId(1, "PL", 3)), nullptr);
}

TEST_F(SaveFile, DescriptionBlockTextsStayInsideTheirFields)
{
  CSaveDescriptionBlock block;
  const std::string longText(300, 'x');
  block.SetDescription(longText.c_str());
  block.SetCreator(longText.c_str());
  block.SetName(longText.c_str());
  block.SetPlayerName(longText.c_str());
  // A setter keeps one byte for the terminator, so 300 characters are cut to 255 in a 256-byte
  // field and to 20 in the 21-byte creator field.
  EXPECT_EQ(block.GetDescription().Length(), 255u);
  EXPECT_EQ(block.GetCreator().Length(), 20u);
  EXPECT_EQ(block.GetName().Length(), 255u);
  EXPECT_EQ(block.GetPlayerName().Length(), 255u);
  EXPECT_EQ(block.Data()[CSaveDescriptionBlock::kCreatorOffset + 20], 0);
  // The source flag lies directly behind the creator field, at 256 + 21 = 277, so a copy one byte
  // too long would turn it nonzero.
  EXPECT_EQ(block.Data()[CSaveDescriptionBlock::kSourceFlagOffset], 0);

  // A damaged block without terminators is read within each field.
  std::memset(block.Data(), 'y', CSaveDescriptionBlock::kSize);
  // With no NUL to stop at, a getter returns the full field width, one character more than a
  // setter would ever store.
  EXPECT_EQ(block.GetDescription().Length(), 256u);
  EXPECT_EQ(block.GetCreator().Length(), 21u);
  EXPECT_EQ(block.GetCampaign(), CKelmoraID());
  // The block has four race slots, indexes 0 to 3. The memory is full of 'y', so the 0 must come
  // from the range check and not from the data.
  EXPECT_EQ(block.GetRace(4), 0);
  EXPECT_FALSE(block.SetRaces(nullptr, 5));
}

TEST_F(SaveFile, LoadsBackEqual)
{
  auto saved = zvtest::MakeSavedScenario(5);
  const std::string path = PathOf("round.sg");
  ASSERT_EQ(Save(*saved, path, nullptr), "");

  Loaded loaded = Load(path, ScenarioId(5, "SC", 0));
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_EQ(loaded.map->GetObjectCount(), saved->GetObjectCount());
  const CKelmoraScenario* root = zvtest::RootOf(*loaded.map);
  ASSERT_NE(root, nullptr);
  for (int i = 0; i < CKelmoraScenario::kContainerCount; ++i)
  {
    EXPECT_EQ(*root->GetContainerId(i), *zvtest::RootOf(*saved)->GetContainerId(i));
  }
  const CScenarioInfo* info = GetScenarioInfo(loaded.map.get());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetNameText(), GetScenarioInfo(saved.get())->GetNameText());
  EXPECT_STREQ(info->GetDescription(), "Two races meet.");
  EXPECT_STREQ(info->GetCreator(), "Ilse");
  EXPECT_EQ(info->GetMapSize(), 72);
  EXPECT_EQ(info->GetCurrentTurn().Get(), 7);
  EXPECT_EQ(info->GetCampaignId(), CKelmoraID("C000CC0001"));
  EXPECT_EQ(info->GetGameDifficulty(), LDifficultyLevel::L_HARD);
  // The order matters as well as the content: the first race set must come back first.
  EXPECT_EQ(info->GetRaceOrder(),
            (CScenarioInfo::RaceOrder{LRaceCategory::L_UNDEAD, LRaceCategory::L_HUMAN}));
  for (int i = 1; i <= 3; ++i)
  {
    const CKelmoraID id = ScenarioId(5, "UN", i);
    auto* object = FindObjectAs<zvtest::CTestObject>(loaded.map.get(), &id);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->value, i * 100);
  }
}

TEST_F(SaveFile, LoadsUnderAnotherScenarioIndexWithItsIdentifiersRenumbered)
{
  const std::string path = PathOf("moved.sg");
  // Only the file is wanted here; the returned bytes are ignored.
  SavedBytes(path);
  const CKelmoraID target = ScenarioId(9, "SC", 0);
  // The header is matched against S005 while the identifiers read are rewritten to S009, so the
  // file itself stays unchanged.
  Loaded loaded = Load(path, ScenarioId(5, "SC", 0), &target);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  const CKelmoraScenario* root = zvtest::RootOf(*loaded.map);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(*root->GetInfoId(), ScenarioId(9, "IF", 0));
  EXPECT_EQ(*root->GetRodListId(), ScenarioId(9, "RS", 0));
  const CScenarioInfo* info = GetScenarioInfo(loaded.map.get());
  ASSERT_NE(info, nullptr);
  // Identifiers of other categories keep their numbers.
  EXPECT_EQ(info->GetCampaignId(), CKelmoraID("C000CC0001"));
  for (int i = 1; i <= 3; ++i)
  {
    const CKelmoraID moved = ScenarioId(9, "UN", i);
    const CKelmoraID old = ScenarioId(5, "UN", i);
    EXPECT_NE(loaded.map->FindObject(&moved), nullptr);
    // Units must be moved, not duplicated: the old identifier finds nothing, and the object count
    // below is still five.
    EXPECT_EQ(loaded.map->FindObject(&old), nullptr);
  }
  EXPECT_EQ(loaded.map->GetObjectCount(), 5);
}

TEST_F(SaveFile, DamagedFilesFailWithAReasonAndNoCrash)
{
  const std::string path = PathOf("good.sg");
  const std::string good = SavedBytes(path);
  // Searches the undamaged bytes from the start of the body, so a match inside the header or
  // description block can't be hit. The offsets hold for each case because its damage starts from
  // a fresh copy of the same bytes. With last set, the search runs backwards from the end.
  auto find = [&](const std::string& what, bool last = false)
  {
    const std::size_t at = last ? good.rfind(what) : good.find(what, SaveFileHeader::kSize);
    EXPECT_NE(at, std::string::npos) << what;
    return at;
  };
  struct Case
  {
    const char* name;
    std::function<void(std::string&)> damage;
    // Compared as a prefix of the recorded error, so a case may leave out details that follow,
    // such as the path.
    const char* reason;
  };
  // Offsets are counted from the text that was found. A string field is its name, a 4-byte length
  // and the characters, so "WHAT" + 4 and "OBJ_ID" + 6 are lengths, and cutting at "OBJ_ID" + 8
  // leaves half a length. Writing 'Z' at index 4 turns S005UN0002 into S005ZN0002. The class swap
  // keeps the 10-character size, so nothing behind it moves and the mismatch itself is what fails.
  // Header cases change bytes 0, 16 and 24 and give the generic opening error.
  const Case cases[] = {
      {"version 27", [](std::string& b) { PutIntAt(b, 16, 27); }, "StreamFile: Error opening file"},
      {"version 29", [](std::string& b) { PutIntAt(b, 16, 29); }, "StreamFile: Error opening file"},
      {"magic", [](std::string& b) { b[0] = 'k'; }, "StreamFile: Error opening file"},
      {"identifier text", [](std::string& b) { b[24] = 'Z'; }, "StreamFile: Error opening file"},
      {"truncated header", [](std::string& b) { b.resize(18000); }, "StreamFile: Error opening file"},
      {"damaged begin marker", [&](std::string& b) { b[find("BEGOBJECT") + 3] = 'x'; },
       "StreamFile: Error with marker begin"},
      {"damaged end marker", [&](std::string& b) { b[find("ENDOBJECT", true) + 9] = 'x'; },
       "StreamFile: Error with marker end"},
      {"truncated body", [](std::string& b) { b.resize(b.size() - 4); }, "StreamFile: Error with marker end"},
      {"truncated in a string", [&](std::string& b) { b.resize(find("OBJ_ID") + 8); },
       "StreamFile: Error reading string 'OBJ_ID'"},
      {"string longer than its buffer", [&](std::string& b) { PutIntAt(b, find("WHAT") + 4, 100000); },
       "StreamFile: Invalid string length 100000, buffer 256, field 'WHAT'"},
      {"identifier longer than its buffer", [&](std::string& b) { PutIntAt(b, find("OBJ_ID") + 6, 12); },
       "StreamFile: Invalid string length 12, buffer 11, field 'OBJ_ID'"},
      {"negative length", [&](std::string& b) { PutIntAt(b, find("WHAT") + 4, -5); },
       "StreamFile: Invalid string length -5"},
      {"field name", [&](std::string& b) { b[find("WHAT") + 3] = 'X'; },
       "StreamFile: Invalid field id 'WHAT'"},
      {"identifier that does not parse", [&](std::string& b) { b[find("S005UN0002") + 4] = 'Z'; },
       "StreamFile: Invalid id 'S005ZN0002', field 'OBJ_ID'"},
      {"class that does not match its identifier",
       [&](std::string& b) { b.replace(find("S005UN0002"), 10, "S005IF0002"); },
       "StreamFile: Class '.?AVCTestObject@@'"},
      {"unknown class", [&](std::string& b) { b[find(".?AVCTestObject@@") + 6] = 'Q'; },
       "StreamFile: Unknown class '.?AVCTQstObject@@'"},
      {"race count of one", [&](std::string& b) { PutIntAt(b, find("PLAYER_2") + 8, 99); },
       "Invalid number of races '1'"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::string bytes = good;
    c.damage(bytes);
    const std::string damaged = PathOf("damaged.sg");
    zvtest::WriteFile(damaged, bytes);
    Loaded loaded = Load(damaged, ScenarioId(5, "SC", 0));
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.error.rfind(c.reason, 0), 0u) << loaded.error;
    // Each recorded error ends its own line, which lets several be joined in one text.
    EXPECT_EQ(loaded.error.back(), '\n');
  }

  // The reserved bytes of the header may hold anything.
  std::string reserved = good;
  reserved.replace(SaveFileHeader::kReservedOffset, SaveFileHeader::kReservedSize,
                   SaveFileHeader::kReservedSize, '\x7f');
  zvtest::WriteFile(PathOf("reserved.sg"), reserved);
  EXPECT_TRUE(Load(PathOf("reserved.sg"), ScenarioId(5, "SC", 0)).ok);

  // A file of another scenario and a missing file are refused at the header.
  EXPECT_EQ(Load(path, ScenarioId(6, "SC", 0)).error, "StreamFile: Error opening file '" + path + "'\n");
  EXPECT_FALSE(Load(PathOf("missing.sg"), ScenarioId(5, "SC", 0)).ok);
  CKelmoraID id;
  EXPECT_FALSE(ReadSaveFileHeader(PathOf("missing.sg").c_str(), &id, nullptr));
}

TEST_F(SaveFile, SavesThatCannotBeWrittenFailWithAReason)
{
  const std::string path = PathOf("bad.sg");
  {
    // The campaign visitor may store the invalid identifier; saving refuses it.
    auto map = zvtest::MakeSavedScenario(5);
    // Storing the invalid identifier succeeds; the refusal comes from the stream when the field is
    // written.
    GetScenarioInfo(map.get())->SetCampaignId(CKelmoraID());
    EXPECT_EQ(Save(*map, path, nullptr), "StreamFile: Invalid id 'INVALID-ID', field 'CAMPAIGN'\n");
  }
  {
    auto map = zvtest::MakeSavedScenario(5);
    const CKelmoraID infoId = ScenarioId(5, "IF", 0);
    ASSERT_TRUE(map->EraseObject(infoId));
    // The information object is gone, and the scenario object is replaced by one built from
    // nothing but its identifier. The save must then report the gap in the scenario's own words,
    // without the stream prefix.
    map->ReplaceObject(new CKelmoraScenario(map->GetScenarioId()));
    EXPECT_EQ(Save(*map, path, nullptr), "Scenario 'S005SC0000' has no information\n");
  }
  {
    auto map = zvtest::MakeSavedScenario(5);
    const std::string unwritable = PathOf("no-such-folder/x.sg");
    // Constructing on a path that can't be opened doesn't throw; the failure appears when Stream
    // returns false and GetError gives the reason. The cast is needed because a bare nullptr would
    // fit the target identifier overload equally well.
    CKelStreamEnvFile env(unwritable.c_str(), map->GetScenarioId(), static_cast<const void*>(nullptr));
    EXPECT_FALSE(map->Stream(&env));
    ASSERT_NE(env.GetError(), nullptr);
    EXPECT_EQ(std::string(env.GetError()), "StreamFile: Error opening file '" + unwritable + "'\n");
  }
}

// Only the environment's own errors carry its prefix: the field helpers' and
// the callers' texts are recorded as given, one line each.
TEST_F(SaveFile, OnlyTheEnvironmentsOwnErrorsCarryItsPrefix)
{
  const std::string path = PathOf("texts.sg");
  const CKelmoraID scenario = ScenarioId(3, "SC", 0);
  struct Case
  {
    const char* name;
    std::function<void(IKelmoraStream*)> fail;
    const char* error;
  };
  const Case cases[] = {
      {"ranged integer",
       [](IKelmoraStream* s)
       {
         // 12 lies outside 0 to 10, and the message quotes the field, the value and both bounds.
         int value = 12;
         StreamIntInRange(s, "LEVEL", &value, 0, 10);
       },
       "Id 'LEVEL', Value '12' out of bound [0,10]\n"},
      {"turn",
       [](IKelmoraStream* s)
       {
         CTurnNumber turn(1000);
         StreamTurn(s, "TURN", &turn);
       },
       "Invalid turn '1000', field 'TURN'\n"},
      {"caller", [](IKelmoraStream* s) { s->SetError("Unit 'S003UN0001' has no stack"); },
       "Unit 'S003UN0001' has no stack\n"},
      {"caller through the environment",
       [](IKelmoraStream* s)
       {
         // Errors are appended, not replaced, so the first cause stays at the front of the text.
         RecordStreamError(s, "First");
         RecordStreamError(s, "Second");
       },
       "First\nSecond\n"},
      {"record", [](IKelmoraStream* s) { s->EnterRecord(); }, "StreamFile: Record already open\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKelStreamEnvFile env(path.c_str(), &scenario, static_cast<const void*>(nullptr));
    CScenarioStreamHolder holder(&env, "STest.dbf", nullptr);
    ASSERT_FALSE(holder.Failed());
    // A record is already open when a case runs. The "record" case relies on that: its second
    // EnterRecord is the error.
    ASSERT_TRUE(holder->EnterRecord());
    c.fail(holder.Get());
    ASSERT_NE(env.GetError(), nullptr);
    EXPECT_EQ(std::string(env.GetError()), c.error);
  }
}

// Writes every kind of field into one record of a file and reads it back.
TEST_F(SaveFile, FieldsAreWrittenAsNameAndValue)
{
  const std::string path = PathOf("fields.sg");
  const CKelmoraID scenario = ScenarioId(3, "SC", 0);
  // The number is hexadecimal in the text form, so 0x2a is stored as S003UN002a.
  const CKelmoraID unit = ScenarioId(3, "UN", 0x2a);
  CCurrency money;
  money.Parse("G9999:R9999:Y9999:E9999:W9999");
  ASSERT_TRUE(money.IsValid());
  {
    CKelStreamEnvFile env(path.c_str(), &scenario, static_cast<const void*>(nullptr));
    CScenarioStreamHolder holder(&env, "STest.dbf", nullptr);
    ASSERT_FALSE(holder.Failed());
    // One byte is enough for the empty text, since the capacity includes the terminator.
    char empty[1] = {};
    int number = -2;
    uint8_t byte = 200;
    bool flag = true;
    unsigned char blob[3] = {1, 2, 3};
    int blobLength = 3;
    CKelmoraID id = unit;
    CKelmoraID* none = nullptr;
    CKelmoraID* some = &id;
    CScenarioText text(unit);
    text.SetAll("Hi", "", "Salut");
    ASSERT_TRUE(holder->EnterRecord());
    EXPECT_TRUE(holder->StreamString("S", empty, 1));
    EXPECT_TRUE(holder->StreamInt("I", &number));
    EXPECT_TRUE(holder->StreamByte("B", &byte));
    EXPECT_TRUE(holder->StreamBool("F", &flag));
    EXPECT_TRUE(holder->StreamBinary("X", blob, &blobLength, 3));
    EXPECT_TRUE(holder->StreamId("ID", &id));
    EXPECT_TRUE(holder->StreamOptionalId("O1", &none));
    EXPECT_TRUE(holder->StreamOptionalId("O2", &some));
    EXPECT_TRUE(holder->StreamCurrency("C", &money));
    EXPECT_TRUE(holder->StreamText("T", &text));
    EXPECT_TRUE(holder->LeaveRecord());
    int count = 4;
    int type = 11;
    // Counts go through the environment's own count stream, after the record is left, and are
    // stored under an identifier instead of a field name.
    EXPECT_TRUE(env.GetCountStream()->StreamCount(&type, &unit, &count));
    EXPECT_EQ(env.GetError(), nullptr);
  }
  const std::string body = zvtest::ReadFile(path).substr(SaveFileHeader::kSize);
  // Names are written without length or terminator. Strings carry a 4-byte little-endian length
  // that includes the NUL: "Hi" has length 3, and the 29 characters of the currency have 0x1e =
  // 30. A byte value takes four bytes but a bool one. A null optional identifier is stored like an
  // empty string, length 1 and a NUL. The text field becomes three strings whose names extend "T"
  // with the language.
  const std::string expected =
      std::string("S\x01\0\0\0\0", 6) + "I" + std::string("\xfe\xff\xff\xff", 4) + "B" +
      std::string("\xc8\0\0\0", 4) + "F\x01" + std::string("X\x03\0\0\0\x01\x02\x03", 8) + "ID" +
      std::string("\x0b\0\0\0S003UN002a\0", 15) + "O1" + std::string("\x01\0\0\0\0", 5) + "O2" +
      std::string("\x0b\0\0\0S003UN002a\0", 15) + "C" +
      std::string("\x1e\0\0\0G9999:R9999:Y9999:E9999:W9999\0", 34) + "T_ENGLISH" +
      std::string("\x03\0\0\0Hi\0", 7) + "T_GERMAN" + std::string("\x01\0\0\0\0", 5) + "T_FRENCH" +
      std::string("\x06\0\0\0Salut\0", 10) + "S003UN002a" + std::string("\x04\0\0\0", 4);
  EXPECT_EQ(body, expected);

  // Read back under another scenario index; the counter is still found.
  const CKelmoraID target = ScenarioId(8, "SC", 0);
  CKelStreamEnvFile env(path.c_str(), &scenario, &target);
  CScenarioStreamHolder holder(&env, "STest.dbf", nullptr);
  // The starting values differ from those in the file, so a call that returns true without storing
  // anything is caught by the checks below.
  char text[2] = "?";
  int number = 0;
  uint8_t byte = 0;
  bool flag = false;
  unsigned char blob[3] = {};
  int blobLength = 0;
  CKelmoraID id;
  // Points at a local identifier, so reading an absent value has to set the pointer to null
  // without deleting what it pointed to.
  CKelmoraID* none = &id;
  CKelmoraID* some = nullptr;
  CCurrency readMoney;
  CScenarioText scenarioText(unit);
  ASSERT_TRUE(holder->EnterRecord());
  EXPECT_TRUE(holder->StreamString("S", text, 2));
  EXPECT_STREQ(text, "");
  EXPECT_TRUE(holder->StreamInt("I", &number));
  EXPECT_EQ(number, -2);
  EXPECT_TRUE(holder->StreamByte("B", &byte));
  EXPECT_EQ(byte, 200);
  EXPECT_TRUE(holder->StreamBool("F", &flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(holder->StreamBinary("X", blob, &blobLength, 3));
  EXPECT_EQ(blobLength, 3);
  EXPECT_EQ(blob[2], 3);
  EXPECT_TRUE(holder->StreamId("ID", &id));
  EXPECT_EQ(id, ScenarioId(8, "UN", 0x2a));
  EXPECT_TRUE(holder->StreamOptionalId("O1", &none));
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(holder->StreamOptionalId("O2", &some));
  ASSERT_NE(some, nullptr);
  EXPECT_EQ(*some, ScenarioId(8, "UN", 0x2a));
  // Reading a present optional identifier allocates it, and the caller owns the result.
  delete some;
  EXPECT_TRUE(holder->StreamCurrency("C", &readMoney));
  EXPECT_EQ(readMoney, money);
  EXPECT_TRUE(holder->StreamText("T", &scenarioText));
  EXPECT_STREQ(scenarioText.French().c_str(), "Salut");
  EXPECT_TRUE(holder->LeaveRecord());
  int count = 0;
  int type = 11;
  // The file holds the count under S003UN002a, but the reader must ask with the renumbered
  // identifier.
  const CKelmoraID movedUnit = ScenarioId(8, "UN", 0x2a);
  EXPECT_TRUE(env.GetCountStream()->StreamCount(&type, &movedUnit, &count));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(env.GetError(), nullptr);
  // A field outside a record fails with a reason, and so does all after it.
  EXPECT_FALSE(holder->StreamInt("I", &number));
  EXPECT_NE(env.GetError(), nullptr);
  // After the first error the environment refuses further work, even a call that has nothing to do
  // with the failed field.
  EXPECT_FALSE(env.BeginObject(&id));

  // A null identifier is refused with a reason in both directions.
  for (bool writing : {false, true})
  {
    // Reading reuses the file written above, while writing goes to a new name so as not to
    // overwrite it. The first stored field is "S", not "ID", so the expected message also shows
    // that the null check comes before the field name is compared.
    const std::string other = PathOf(writing ? "null-write.sg" : "fields.sg");
    auto nullEnv = writing ? std::make_unique<CKelStreamEnvFile>(other.c_str(), &scenario,
                                                                 static_cast<const void*>(nullptr))
                           : std::make_unique<CKelStreamEnvFile>(other.c_str(), &scenario, &target);
    CScenarioStreamHolder nullHolder(nullEnv.get(), "STest.dbf", nullptr);
    ASSERT_TRUE(nullHolder->EnterRecord());
    EXPECT_FALSE(nullHolder->StreamId("ID", nullptr));
    EXPECT_STREQ(nullEnv->GetError(), "StreamFile: Invalid id '', field 'ID'\n");
  }
}

TEST_F(SaveFile, StoredLengthsBeyondTheCallersBufferFail)
{
  const std::string path = PathOf("long.sg");
  const CKelmoraID scenario = ScenarioId(3, "SC", 0);
  {
    CKelStreamEnvFile env(path.c_str(), &scenario, static_cast<const void*>(nullptr));
    CScenarioStreamHolder holder(&env, "STest.dbf", nullptr);
    char text[8] = "abcdefg";
    unsigned char blob[4] = {};
    int length = 4;
    ASSERT_TRUE(holder->EnterRecord());
    // "abcdefg" is stored with length 8, its terminator included; the capacities 7 and 8 below sit
    // on either side of that limit.
    EXPECT_TRUE(holder->StreamString("S", text, 8));
    EXPECT_TRUE(holder->StreamBinary("X", blob, &length, 4));
  }
  struct Case
  {
    int stringCapacity;
    int binaryCapacity;
    const char* reason;
  };
  const Case cases[] = {
      {7, 4, "StreamFile: Invalid string length 8, buffer 7, field 'S'\n"},
      {8, 3, "StreamFile: Invalid binary length 4, buffer 3, field 'X'\n"},
  };
  for (const Case& c : cases)
  {
    CKelStreamEnvFile env(path.c_str(), &scenario);
    CScenarioStreamHolder holder(&env, "STest.dbf", nullptr);
    char text[8] = "keep";
    unsigned char blob[4] = {};
    int length = 0;
    ASSERT_TRUE(holder->EnterRecord());
    // The && stops at the first failure. Capacity 7 fails at the string; capacity 8 is exactly
    // enough, so the second case gets as far as the binary field, where 4 stored bytes meet a
    // buffer of 3.
    const bool read = holder->StreamString("S", text, c.stringCapacity) &&
                      holder->StreamBinary("X", blob, &length, c.binaryCapacity);
    EXPECT_FALSE(read);
    EXPECT_EQ(std::string(env.GetError()), c.reason);
    if (c.stringCapacity < 8)
    {
      // A refused string must leave the caller's buffer untouched.
      EXPECT_STREQ(text, "keep");
    }
  }
}

TEST_F(SaveFile, AStoredLengthOfZeroReadsAsTheEmptyText)
{
  const std::string path = PathOf("zero.sg");
  const CKelmoraID scenario = ScenarioId(3, "SC", 0);
  {
    CKelStreamEnvFile env(path.c_str(), &scenario, static_cast<const void*>(nullptr));
    CScenarioStreamHolder holder(&env, "STest.dbf", nullptr);
    char empty[1] = {};
    int number = 5;
    ASSERT_TRUE(holder->EnterRecord());
    ASSERT_TRUE(holder->StreamString("S", empty, 1) && holder->StreamInt("I", &number));
  }
  // "S", length 1 and the NUL become "S" and length 0.
  std::string bytes = zvtest::ReadFile(path);
  ASSERT_EQ(bytes.substr(SaveFileHeader::kSize, 6), std::string("S\x01\0\0\0\0", 6));
  // The length becomes 0 and its NUL goes away, so the body shrinks by one byte. The integer that
  // follows reads as 5 only if no byte is consumed for the empty text.
  bytes.replace(SaveFileHeader::kSize, 6, std::string("S\0\0\0\0", 5));
  zvtest::WriteFile(path, bytes);

  CKelStreamEnvFile env(path.c_str(), &scenario);
  CScenarioStreamHolder holder(&env, "STest.dbf", nullptr);
  // Holds old content, so the reader has to write a terminator itself even though there are no
  // characters to copy.
  char text[4] = "old";
  int number = 0;
  ASSERT_TRUE(holder->EnterRecord());
  EXPECT_TRUE(holder->StreamString("S", text, 4));
  EXPECT_STREQ(text, "");
  EXPECT_TRUE(holder->StreamInt("I", &number));
  EXPECT_EQ(number, 5);
}

// Streams are told apart by name and the key's text form, names included.
TEST_F(SaveFile, StreamsAreKeptByNameAndKeyText)
{
  const std::string path = PathOf("keys.sg");
  const CKelmoraID scenario = ScenarioId(3, "SC", 0);
  {
    CKelStreamEnvFile env(path.c_str(), &scenario, static_cast<const void*>(nullptr));
    // Both keys carry the same value under different names and must still lead to two separate
    // streams.
    CStreamKey byUnit;
    byUnit.AddText("UNIT_ID", "S003UN0001");
    CStreamKey byInventory;
    byInventory.AddText("INV_ID", "S003UN0001");
    ASSERT_TRUE(env.OpenStream("STest.dbf", &byUnit));
    // A second open under the same name and key is refused, but it isn't recorded as an error:
    // GetError is still null at the end of this block.
    EXPECT_FALSE(env.OpenStream("STest.dbf", &byUnit));
    ASSERT_TRUE(env.OpenStream("STest.dbf", &byInventory));
    IKelmoraStream* unitStream = env.FindStream("STest.dbf", &byUnit);
    ASSERT_NE(unitStream, nullptr);
    EXPECT_NE(env.FindStream("STest.dbf", &byInventory), unitStream);
    // No stream was opened without a key, so a null key must not match the keyed ones.
    EXPECT_EQ(env.FindStream("STest.dbf", nullptr), nullptr);
    // Closing forgets the stream.
    EXPECT_TRUE(env.CloseStream(unitStream, "STest.dbf", &byUnit));
    EXPECT_EQ(env.FindStream("STest.dbf", &byUnit), nullptr);
    EXPECT_EQ(env.GetError(), nullptr);
  }
  // Streams leave no trace in the file.
  EXPECT_EQ(zvtest::ReadFile(path).size(), SaveFileHeader::kSize);
}

TEST(SaveFileName, KeepsSgeAndOtherwiseUsesSg)
{
  // Only the last extension counts, so "end.sge.bak" loses ".bak" and gets ".sg". The comparison
  // with ".sge" ignores case but keeps the spelling given, and the dot in the folder "a.b" isn't
  // taken for an extension.
  const std::pair<const char*, const char*> cases[] = {
      {"game.sge", "game.sge"},      {"game.SGE", "game.SGE"}, {"game.sav", "game.sg"},
      {"game", "game.sg"},           {"game.sg", "game.sg"},   {"a.b/game", "a.b/game.sg"},
      {"end.sge.bak", "end.sge.sg"},
  };
  for (const auto& [requested, expected] : cases)
  {
    EXPECT_STREQ(MakeSaveFileName(requested).c_str(), expected) << requested;
  }
}
}
