// The game's music, effect and battle-sound players on pull output.
#include "Base/CLogFile.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Files/CWdbIndex.h"
#include "Data/Enums/Enumerations.h"
#include "Engine/Sound/CSoundSystemSample.h"
#include "Engine/Sound/CSoundSystemStream.h"
#include "ImgLib/ImgLibPools.h"
#include "Platform/Sound/WavFormat.h"
#include "Sound/BattleSounds.h"
#include "Sound/CKelMusic.h"
#include "Sound/KelSound.h"
#include "Sound/SoundEffect.h"
#include "SoundFixtures.h"
#include "TestPaths.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace soundtest;

namespace
{
// An error sink that keeps its lines.
class LineLog : public CLogFile
{
public:
  // Passing null to the base leaves the override below as the place where lines end up, so a test
  // can compare exact log text.
  LineLog() : CLogFile(nullptr) {}
  void WriteLine(const char* text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// Each test gets its own temporary folder with two sound banks and two music tracks, and creates
// the player it needs on top of them. Every sound has its own level, so the first pulled value
// tells which one is playing.
class GamePlayers : public SoundTest
{
protected:
  // The base set-up and the pools come first, then the files, since the players look for their
  // banks and tracks on disk when the tests create or use them.
  void SetUp() override
  {
    SoundTest::SetUp();
    ImgLibPools::Create();
    // The first number of Wav is the length and the second the level. HUM is ten times as long as
    // the others and serves the looping check; APPEAR is left out so that a sound missing from the
    // bank can be tested.
    WriteBank(dir / "sounds.wdb", {{"OCCUPY", Wav(10, 11)}, {"BEEP", Wav(10, 22)}, {"HUM", Wav(100, 3)}});
    WriteBank(dir / "battle.wdb", {{"CLASH", Wav(10, 33)}});
    WriteBytes(dir / "MENUTRCK.WAV", Wav(50, 100));
    WriteBytes(dir / "BATLTRCK.WAV", Wav(50, 200));
  }
  // Undoes SetUp in reverse: the players go before the pools and the base sound system. All three
  // are destroyed although a test creates just one of them, so Destroy also runs for players that
  // were not created.
  void TearDown() override
  {
    CKelMusic::Destroy();
    KelSound::Destroy();
    BattleSounds::Destroy();
    ImgLibPools::Release();
    SoundTest::TearDown();
  }
  std::string Path(const char* name) { return (dir / name).string(); }

  zvtest::TempDir dir;
  LineLog log;
};
}

// Follows the effect player from creation to looping. Handlers hear the play id when a sound has
// ended and 0 when it was refused, so a caller waiting on its handler is released either way.
TEST_F(GamePlayers, EffectsPlayByIndexAndNameAndHandlersAlwaysHearBack)
{
  // Creation is refused for a missing bank, for a null log, and while a player already exists; the
  // one successful call stands between these cases.
  EXPECT_FALSE(KelSound::Create(Path("none.wdb").c_str(), &log));
  EXPECT_FALSE(KelSound::Create(Path("sounds.wdb").c_str(), nullptr));
  ASSERT_TRUE(KelSound::Create(Path("sounds.wdb").c_str(), &log));
  EXPECT_FALSE(KelSound::Create(Path("sounds.wdb").c_str(), &log));
  const SmartPtr<KelSound> sounds = KelSound::Get();

  // The land's occupation sounds OCCUPY, like a city's.
  EXPECT_STREQ(KelSound::EffectName(SoundEffect::kOccupyLand), "OCCUPY");
  EXPECT_STREQ(KelSound::EffectName(SoundEffect::kOccupyCity), "OCCUPY");
  HandlerLog played;
  const int id = sounds->PlaySound(SoundEffect::kOccupyLand, NewHandler(played));
  ASSERT_NE(id, 0);
  EXPECT_EQ(Pull(1)[0], 11);
  // One value of the ten is already taken, so 20 more run past the end of OCCUPY. The handler is
  // checked only after Pump.
  Pull(20);
  Pump();
  EXPECT_EQ(played.calls, std::vector<int>{id});

  // Indices outside the table and missing sounds: the handler hears 0 at
  // once; only the missing sound is logged.
  struct Case
  {
    int index;
    bool logged;
  };
  // Index 0 is inside the table, but its sound APPEAR is not in the bank, which is why it alone
  // leaves a log line. The other three have no name to look up.
  for (const Case c : {Case{-1, false}, Case{43, false}, Case{1000, false}, Case{0, true}})
  {
    HandlerLog refused;
    EXPECT_EQ(sounds->PlaySound(static_cast<SoundEffect>(c.index), NewHandler(refused)), 0) << c.index;
    EXPECT_EQ(refused.calls, std::vector<int>{0}) << c.index;
    // The handler passes to the player with the call and is deleted even when nothing plays, so
    // the caller must not delete it or use it again.
    EXPECT_EQ(refused.deleted, 1) << c.index;
  }
  EXPECT_EQ(log.lines, std::vector<std::string>{"KelSound: Could not play sound APPEAR"});

  // With effects off nothing plays and nothing is logged.
  CSoundSystemSample::Get()->Enable(false);
  HandlerLog off;
  // BEEP is in the bank, so the 0 comes from the switch alone.
  EXPECT_EQ(sounds->PlayByName("BEEP", NewHandler(off)), 0);
  EXPECT_EQ(off.calls, std::vector<int>{0});
  // The one line is still the APPEAR line from the loop above.
  EXPECT_EQ(log.lines.size(), 1u);
  CSoundSystemSample::Get()->Enable(true);

  // Endless sounds stop by id; 0 and negative ids do nothing.
  const int loop = sounds->PlayLoopedByName("hum");
  // The bank holds HUM while the request says hum: names are found regardless of case.
  ASSERT_NE(loop, 0);
  sounds->StopSound(0);
  sounds->StopSound(-5);
  // 500 is five times the length of HUM, so level 3 afterwards shows that the sound was repeated.
  Pull(500);
  EXPECT_EQ(Pull(1)[0], 3);
  // The stop shows in the very next pull, with no Pump between.
  sounds->StopSound(loop);
  EXPECT_EQ(Pull(1)[0], 0);
  sounds->Trim();
}

// Playing and preloading are refused until Load has run. Unlike the effect player, this one
// answers with a bool instead of a play id.
TEST_F(GamePlayers, BattleSoundsPlayOnlyWhileLoaded)
{
  ASSERT_TRUE(BattleSounds::Create(Path("battle.wdb").c_str(), &log));
  const SmartPtr<BattleSounds> battle = BattleSounds::Get();
  HandlerLog early;
  // CLASH is in the bank, so this refusal comes from the missing Load. The handler still hears 0
  // at once.
  EXPECT_FALSE(battle->PlaySound("CLASH", NewHandler(early)));
  EXPECT_EQ(early.calls, std::vector<int>{0});
  EXPECT_FALSE(battle->Preload("CLASH"));

  battle->Load();
  EXPECT_TRUE(battle->Preload("clash"));
  // A null handler is accepted when the caller does not need to know the end.
  EXPECT_TRUE(battle->PlaySound("CLASH", nullptr));
  EXPECT_EQ(Pull(1)[0], 33);
  HandlerLog missing;
  EXPECT_FALSE(battle->PlaySound("ROAR", NewHandler(missing)));
  EXPECT_EQ(missing.calls, std::vector<int>{0});
  // ROAR is the only line, so the refusals before Load were not logged.
  EXPECT_EQ(log.lines, std::vector<std::string>{"BattleSounds: Could not play sound ROAR"});
  // CLASH plays out before the bank is unloaded.
  Pull(20);
  Pump();
  battle->Unload();
  EXPECT_FALSE(battle->IsLoaded());
}

TEST_F(GamePlayers, MusicLoopsItsTrackFadesToPiecesAndLogsMissingTracks)
{
  std::string folder = dir.Path().string();
  ASSERT_TRUE(CKelMusic::Create(folder.c_str(), &log));
  const SmartPtr<CKelMusic> music = CKelMusic::Get();
  EXPECT_EQ(music->TrackFile("MENUTRCK"), folder + "\\MENUTRCK.WAV");
  // At volume 127 the pulled values equal the levels written in SetUp: 100 for the menu track and
  // 200 for the battle track.
  CSoundSystemStream::Get()->SetVolume(127);

  music->PlayMenuMusic();
  EXPECT_EQ(Pull(1)[0], 100);
  // The menu track ends and starts again by itself.
  Pull(60);
  // The track is 50 long and 61 values have been pulled, so its end has passed; Pump runs before
  // the level is read again.
  Pump();
  EXPECT_EQ(Pull(1)[0], 100);

  music->PlayCampaignMusic(); // no such file
  EXPECT_EQ(log.lines, std::vector<std::string>{"KelSound: Could not play music track CAMPTRCK"});
  // The loop kind changes to the requested one even though its track was missing.
  EXPECT_EQ(music->GetLoopKind(), CKelMusic::kCampaign);

  // A piece while no loop track plays switches at once; a race without a
  // track falls silent until Resume.
  music->PlayBattleMusic();
  Pump();
  EXPECT_EQ(Pull(1)[0], 200);
  music->PlayRaceTrack(LRaceCategory(nullptr, 9999));
  Pump();
  EXPECT_EQ(Pull(1)[0], 0);
  music->PlayMenuMusic();
  music->Stop();
  EXPECT_EQ(Pull(1)[0], 0);
}

// CAMPTRCK has no file and would be logged if it were looked for, so the empty log shows that
// requests end before that. BATLTRCK does exist, so its silence comes from the switch.
TEST_F(GamePlayers, MusicSwitchedOffAtStartUpDoesNothing)
{
  CSoundSystemStream::Get()->Enable(false);
  ASSERT_TRUE(CKelMusic::Create(dir.Path().string().c_str(), &log));
  CKelMusic::Get()->PlayCampaignMusic();
  CKelMusic::Get()->PlayBattleMusic();
  Pump();
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(Pull(1)[0], 0);
  // The switch belongs to the shared stream player, not to CKelMusic, so it is turned on again
  // here.
  CSoundSystemStream::Get()->Enable(true);
}

// Runs without the fixture on the real content under the root folder, so it checks the built data
// rather than the players.
TEST(SoundContent, TheBuiltBanksHoldEveryEffectAndTheMusicFolderEveryTrack)
{
  CWdbIndex effects((zvtest::RootDir() / "Sounds2" / "kelmora.wdb").string().c_str());
  ASSERT_TRUE(effects.IsOpen());
  for (const char* name : KelSound::kEffectNames)
  {
    const int64_t size = effects.GetRecordSize(name);
    // A plain WAV header takes 44 bytes, so a record must be larger to hold any sound. The
    // assertion also stops a negative size before it is cast to an unsigned one for the buffer.
    ASSERT_GT(size, 44) << name;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    ASSERT_TRUE(effects.ReadRecord(name, bytes.data())) << name;
    SWavFormat format;
    EXPECT_TRUE(ParseWavImage(bytes.data(), bytes.size(), format)) << name;
    EXPECT_EQ(format.rate, 22050u) << name;
  }
  // Only the opening of the battle bank is checked here, not its records.
  EXPECT_TRUE(CWdbIndex((zvtest::RootDir() / "Sounds1" / "battle.wdb").string().c_str()).IsOpen());
  for (const char* track :
       {"MENUTRCK", "CAMPTRCK", "BATLTRCK", "CITYTRCK", "HUMNTRCK", "DWRFTRCK", "HERETRCK", "UNDETRCK"})
    EXPECT_TRUE(std::filesystem::exists(zvtest::RootDir() / "Music" / (std::string(track) + ".WAV")))
        << track;
}
