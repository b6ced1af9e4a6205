// The sounds the image tables name, played by the game's players on pull
// output: leaders by their unit type, fallen leaders by race, spells, and
// the map's music alternating between its lists.
#include "Base/CLogFile.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Files/CWdbIndex.h"
#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Engine/Sound/CSoundSystemStream.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Tables/AmbientMusic.h"
#include "ImgLib/Tables/DeadLeaderSnd.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/SpellImg.h"
#include "ImgLib/Tables/StackImg.h"
#include "SampleGlobals.h"
#include "Sound/CKelMusic.h"
#include "Sound/KelSound.h"
#include "SoundFixtures.h"
#include "TestPaths.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace soundtest;

namespace
{
// Despite its name it keeps every line, so that the tests can assert that the log stayed empty.
class NullLog : public CLogFile
{
public:
  NullLog() : CLogFile(nullptr) {}
  void WriteLine(const char* text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

const CKelmoraID kHumanLeader("G000UU1101");
const CKelmoraID kSpell("G000SS0001");

// Loads the sample globals and the image tables for each test, while the sounds and tracks are
// written by the tests themselves. What is checked is the way from a unit type, race or spell
// through the tables to a sound name and on to the output.
class TableSounds : public SoundTest
{
protected:
  void SetUp() override
  {
    SoundTest::SetUp();
    // A failed assertion here makes the test framework skip the test body but still run TearDown.
    ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
    ImgLibPools::Create();
    const SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
    const ImgLoadResult tables =
        ImgData::Load((zvtest::RootDir() / "Imgdata").string().c_str(), environment.Get());
    ASSERT_TRUE(tables.ok) << tables.message;
  }
  // The players go first, then the tables they look names up in, then the pools. The layer state
  // and the music alternation are static, outside the destroyed objects, and would otherwise carry
  // over into the next test.
  void TearDown() override
  {
    CKelMusic::Destroy();
    KelSound::Destroy();
    ImgData::Destroy();
    LIsoLayer::Reset();
    AmbientMusic::ResetAlternation();
    ImgLibPools::Release();
    SoundTest::TearDown();
  }

  // A bank of the names, each a sound of its own level.
  void WriteSounds(const std::map<std::string, int16_t>& sounds)
  {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> records;
    for (const auto& [name, level] : sounds)
      records.emplace_back(name, Wav(10, level));
    // The bank has to be on disk before Create, which refuses a missing one.
    WriteBank(dir / "sounds.wdb", records);
    ASSERT_TRUE(KelSound::Create((dir / "sounds.wdb").string().c_str(), &log));
  }

  // The level the output starts with after the call; the sound then plays out.
  int LevelOf(int playId)
  {
    // An id of 0 means that nothing was played, and the level read next would then say nothing
    // about the requested sound.
    EXPECT_NE(playId, 0);
    const int level = Pull(1)[0];
    // The sounds are 10 long, so 20 more values run past the end, and Pump then lets the end
    // handler run. Without this the next call would start while the old sound is still playing.
    Pull(20);
    Pump();
    return level;
  }

  zvtest::TempDir dir;
  NullLog log;
};
}

// Each name in the bank has its own level, so a level stands for one table column. Levels 11 to 17
// belong to the living leader, 21 to 26 to the fallen one, 31 and 32 to the spell.
TEST_F(TableSounds, LeadersFallenLeadersAndSpellsPlayTheirTablesNames)
{
  // The human leader's names (istack), the human race's fallen-leader names
  // (irace) and the first spell's (ispell, by its category).
  WriteSounds({{"LACKH", 11},
               {"LACKH2", 12},
               {"LIDLH", 13},
               {"LID2H", 14},
               {"LMOVH", 15},
               {"LAMVH", 16},
               {"LKILH", 17},
               {"DACKH", 21},
               {"DACKH2", 22},
               {"DIDH1", 23},
               {"DIDH2", 24},
               {"DMOVH", 25},
               {"DATTH", 26},
               {"SPC3", 31},
               {"SPE3", 32}});
  const SmartPtr<KelSound> sounds = KelSound::Get();
  const LRaceCategory& human = LRaceCategory::L_HUMAN;
  // Acknowledgements and idle sounds have two takes picked at random, so the levels are gathered
  // in sets. If both takes are equally likely, the chance that 40 rounds miss one of them is 2 in
  // 2 to the 40th for each set.
  std::set<int> acks, idles, deadAcks, deadIdles;
  for (int i = 0; i < 40; ++i)
  {
    acks.insert(LevelOf(sounds->PlayLeaderAck(kHumanLeader)));
    idles.insert(LevelOf(sounds->PlayLeaderIdle(kHumanLeader)));
    deadAcks.insert(LevelOf(sounds->PlayDeadLeaderAck(human)));
    deadIdles.insert(LevelOf(sounds->PlayDeadLeaderIdle(human)));
  }
  // The sets must match exactly: a missing take fails, and so does a sound from another column,
  // such as 15 among the acknowledgements.
  EXPECT_EQ(acks, (std::set<int>{11, 12}));
  EXPECT_EQ(idles, (std::set<int>{13, 14}));
  EXPECT_EQ(deadAcks, (std::set<int>{21, 22}));
  EXPECT_EQ(deadIdles, (std::set<int>{23, 24}));

  // One row for each sound with a single take. The function receives the end handler and returns
  // the play id, so that all rows share the same checks.
  struct SCase
  {
    const char* what;
    std::function<int(CSSEndOfSampleHandler*)> play;
    int level;
  };
  // The move order of a fallen leader expects 26, which is DATTH: it plays the attack name of the
  // race, while the plain move plays DMOVH.
  const SCase cases[] = {
      {"move", [&](CSSEndOfSampleHandler* h) { return sounds->PlayLeaderMove(kHumanLeader, h); }, 15},
      {"move order", [&](CSSEndOfSampleHandler* h) { return sounds->PlayLeaderMoveAck(kHumanLeader, h); },
       16},
      {"killed", [&](CSSEndOfSampleHandler* h) { return sounds->PlayLeaderKilled(kHumanLeader, h); }, 17},
      {"fallen move", [&](CSSEndOfSampleHandler* h) { return sounds->PlayDeadLeaderMove(human, h); }, 25},
      {"fallen move order", [&](CSSEndOfSampleHandler* h) { return sounds->PlayDeadLeaderMoveAck(human, h); },
       26},
      {"spell", [&](CSSEndOfSampleHandler* h) { return sounds->PlaySpellSound(kSpell, h); }, 31},
      {"spell effect", [&](CSSEndOfSampleHandler* h) { return sounds->PlaySpellEffectSound(kSpell, h); }, 32},
  };
  for (const SCase& c : cases)
  {
    SCOPED_TRACE(c.what);
    HandlerLog heard;
    // A new handler is made for each row because the player takes it over with the call.
    const int id = c.play(NewHandler(heard));
    EXPECT_EQ(LevelOf(id), c.level);
    // LevelOf has pulled the sound to its end and pumped, so the handler must have run exactly
    // once by now, with the id the caller got.
    EXPECT_EQ(heard.calls, std::vector<int>{id});
  }

  // A unit type, race or spell that the tables lack plays nothing, logs
  // nothing, and its handler hears 0 at once.
  HandlerLog none;
  EXPECT_EQ(sounds->PlayLeaderMove(CKelmoraID("G000UU9999"), NewHandler(none)), 0);
  EXPECT_EQ(sounds->PlaySpellSound(CKelmoraID("G000SS0999"), NewHandler(none)), 0);
  EXPECT_EQ(sounds->PlayDeadLeaderAck(LRaceCategory(nullptr, 9999)), 0);
  // Both handlers write to the same record, which gives two zeros; the fallen-leader call passes
  // no handler.
  EXPECT_EQ(none.calls, (std::vector<int>{0, 0}));
  // This differs from a name that the bank lacks, which does leave a line in the log.
  EXPECT_TRUE(log.lines.empty());
  // Without the tables nothing plays either.
  ImgData::Destroy();
  // KelSound and its bank, with LACKH in it, are still there, so the 0 comes from the missing
  // tables alone.
  EXPECT_EQ(sounds->PlayLeaderAck(kHumanLeader), 0);
}

// The map loop picks a new track at each end, taking the two lists in turn. The test records the
// starting level of twelve tracks and compares neighbours.
TEST_F(TableSounds, TheMapMusicAlternatesBetweenAmbientAndOtherTracks)
{
  // The hundreds of a level tell the list and the last digit the track: 102 is the second ambient
  // track, 201 the first map track.
  const std::map<std::string, int16_t> tracks = {
      {"AMBTRCK1", 101}, {"AMBTRCK2", 102}, {"MAPTRCK1", 201}, {"MAPTRCK2", 202}};
  for (const auto& [name, level] : tracks)
    WriteBytes(dir / (name + ".WAV"), Wav(20, level));
  ASSERT_TRUE(CKelMusic::Create(dir.Path().string().c_str(), &log));
  const SmartPtr<CKelMusic> music = CKelMusic::Get();
  CSoundSystemStream::Get()->SetVolume(127);
  // A fixed seed makes the random picks the same on each run.
  SeedRandomCrt(7);

  music->PlayMapMusic();
  EXPECT_EQ(music->GetLoopKind(), CKelMusic::kMap);
  std::vector<int> levels;
  for (int i = 0; i < 12; ++i)
  {
    // One value is enough to know the track. The 30 pulled after it run past its length of 20, and
    // the next track is playing once Pump has run.
    levels.push_back(Pull(1)[0]);
    // The track ends and the map's next one starts by itself.
    Pull(30);
    Pump();
  }
  for (size_t i = 1; i < levels.size(); ++i)
  {
    // Whole division leaves the list number: 101 gives 1 and 202 gives 2. A valid run is 101, 202,
    // 102, 201, where neighbours differ in list and levels two apart differ in track.
    EXPECT_NE(levels[i] / 100, levels[i - 1] / 100) << "track " << i << " is of the same list";
    // Each list has two tracks, so its picks alternate too.
    if (i >= 2)
    {
      EXPECT_NE(levels[i], levels[i - 2]) << i;
    }
  }
  // An empty log means that every chosen track had its file.
  EXPECT_TRUE(log.lines.empty());
}

// Collects the names the real tables give for units, spells and races, then looks each one up in
// the built bank. It has no fixture and therefore loads and releases the tables itself.
TEST(TableSoundContent, TheEffectBankHoldsEverySoundTheTablesName)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  const SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  ASSERT_TRUE(ImgData::Load((zvtest::RootDir() / "Imgdata").string().c_str(), environment.Get()).ok);
  const SmartPtr<ImgData> tables = ImgData::Get();
  CWdbIndex bank((zvtest::RootDir() / "Sounds2" / "kelmora.wdb").string().c_str());
  ASSERT_TRUE(bank.IsOpen());
  // A set, because many units share names and the random takes are asked for repeatedly.
  std::set<std::string> names;
  const auto add = [&](const std::string& name)
  {
    // An empty name stands for no sound and is not looked up.
    if (!name.empty())
      names.insert(name);
  };
  for (const auto& entry : *CGlobalData::Get()->GetUnitTypes())
  {
    const StackImg& stacks = tables->GetStacks();
    // A null move sound marks a unit type without sounds in the table. It is tested before add,
    // which takes a std::string, and that must not be built from null.
    if (stacks.GetMoveSound(entry.first) == nullptr)
      continue;
    add(stacks.GetMoveSound(entry.first));
    add(stacks.GetAckMoveSound(entry.first));
    add(stacks.GetKilledSound(entry.first));
    // The second takes are chosen at random: ask often enough for both.
    for (int i = 0; i < 20; ++i)
    {
      // With two equally likely takes, 20 draws miss a given one about once in a million. A missed
      // take would go unchecked rather than fail the test.
      add(stacks.GetAckNoSound(entry.first));
      add(stacks.GetIdleSound(entry.first));
    }
  }
  for (const auto& entry : *CGlobalData::Get()->GetSpells())
  {
    add(tables->GetSpells().GetSoundName(entry.first));
    add(tables->GetSpells().GetEffectSoundName(entry.first));
  }
  for (const LRaceCategory* race : {&LRaceCategory::L_HUMAN, &LRaceCategory::L_DWARF,
                                    &LRaceCategory::L_HERETIC, &LRaceCategory::L_UNDEAD})
  {
    const DeadLeaderSnd& dead = tables->GetDeadLeaderSounds();
    add(dead.GetMoveSound(*race));
    add(dead.GetAttackSound(*race));
    for (int i = 0; i < 20; ++i)
    {
      add(dead.GetAckSound(*race));
      add(dead.GetIdleSound(*race));
    }
  }
  // Guards against an empty pass: with no names collected, the loop below would check nothing and
  // still succeed.
  EXPECT_GT(names.size(), 40u);
  // More than 44 bytes means more than a plain WAV header; the name is printed to show which
  // record is missing or empty.
  for (const std::string& name : names)
    EXPECT_GT(bank.GetRecordSize(name.c_str()), 44) << name;
  for (const char* track : {"AMBTRCK1", "AMBTRCK2", "MAPTRCK1", "MAPTRCK2"})
    EXPECT_TRUE(std::filesystem::exists(zvtest::RootDir() / "Music" / (std::string(track) + ".WAV")))
        << track;
  ImgData::Destroy();
  LIsoLayer::Reset();
}
