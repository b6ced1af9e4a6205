/*
 * Chooses music tracks and feeds them to one stream holder, either as a background loop or as a
 * piece faded in over it. The loop kind is the state that links the calls: PlayLoopTrack records
 * it, and OnStreamEnd uses it to start the same kind again. Pieces leave it alone, so the
 * background resumes as what it was.
 */
#include "Sound/CKelMusic.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/CLogFile.h"
#include "Data/Enums/Enumerations.h"
#include "Engine/Sound/CSoundSystemStream.h"
#include "Engine/Sound/CStreamHolder.h"
#include "ImgLib/Tables/AmbientMusic.h"
#include "ImgLib/Tables/ImgData.h"

#include <cstdio>

namespace
{
SmartPtr<CKelMusic> g_music;
constexpr int kFadeMilliseconds = 1000;
constexpr std::size_t kMaxFolder = 259;
}

bool CKelMusic::Create(const char* musicFolder, CLogFile* errorSink)
{
  if (g_music || errorSink == nullptr)
    return false;
  g_music.Reset(new CKelMusic(musicFolder, errorSink));
  CGlobalServices::Started("CKelMusic", &CKelMusic::Destroy);
  return true;
}

SmartPtr<CKelMusic> CKelMusic::Get()
{
  return g_music;
}

void CKelMusic::Destroy()
{
  g_music.Reset();
}

CKelMusic::CKelMusic(const char* musicFolder, CLogFile* errorSink)
    : m_folder(musicFolder ? musicFolder : ""), m_errors(errorSink), m_holder(new CStreamHolder)
{
  // The folder's field holds 259 characters; a longer one is cut there.
  if (m_folder.size() > kMaxFolder)
    m_folder.resize(kMaxFolder);
}

CKelMusic::~CKelMusic() = default;

// With folder "Music", "MENUTRCK" becomes "Music\MENUTRCK.WAV"; an empty folder gives just
// "MENUTRCK.WAV". The name must not be null.
std::string CKelMusic::TrackFile(const char* name) const
{
  std::string file = m_folder;
  if (!file.empty() && file.back() != '\\')
    file += '\\';
  return file + name + ".WAV";
}

bool CKelMusic::CanPlay() const
{
  const SmartPtr<CSoundSystemStream> streams = CSoundSystemStream::Get();
  return streams && streams->IsEnabled();
}

void CKelMusic::PlayLoopTrack(int kind, const char* name)
{
  if (!CanPlay())
    return;
  m_loopKind = kind;
  if (m_holder->PlayLoop(TrackFile(name).c_str()))
  {
    // The end handler is set after each successful start, which keeps the chain going; a failed
    // start sets none.
    m_holder->SetEndHandler(new CSSStreamHandlerTempl<CKelMusic>(this, &CKelMusic::OnStreamEnd));
    return;
  }
  // The fixed text takes 37 characters, so at most 26 characters of the name fit before snprintf
  // cuts it.
  char line[64];
  std::snprintf(line, sizeof line, "KelSound: Could not play music track %s", name);
  m_errors->WriteLine(line);
}

void CKelMusic::PlayPiece(const char* name)
{
  if (CanPlay())
    m_holder->FadeTo(TrackFile(name).c_str(), kFadeMilliseconds);
}

void CKelMusic::PlayMenuMusic()
{
  PlayLoopTrack(kMenu, "MENUTRCK");
}

void CKelMusic::PlayCampaignMusic()
{
  PlayLoopTrack(kCampaign, "CAMPTRCK");
}

void CKelMusic::PlayMapMusic()
{
  // Checked here as well as in PlayLoopTrack, so the table is not asked for its next track when
  // nothing can play.
  if (!CanPlay())
    return;
  const SmartPtr<ImgData> tables = ImgData::Get();
  const char* track = tables ? tables->GetMusic().GetNextTrack() : nullptr;
  PlayLoopTrack(kMap, track != nullptr ? track : "");
}

void CKelMusic::PlayBattleMusic()
{
  PlayPiece("BATLTRCK");
}

void CKelMusic::PlayCityMusic()
{
  PlayPiece("CITYTRCK");
}

void CKelMusic::PlayRaceTrack(const LRaceCategory& race)
{
  const char* name = "";
  if (race == LRaceCategory::L_HUMAN)
    name = "HUMNTRCK";
  else if (race == LRaceCategory::L_UNDEAD)
    name = "UNDETRCK";
  else if (race == LRaceCategory::L_DWARF)
    name = "DWRFTRCK";
  else if (race == LRaceCategory::L_HERETIC)
    name = "HERETRCK";
  PlayPiece(name);
}

void CKelMusic::Resume()
{
  m_holder->Resume();
}

void CKelMusic::Stop()
{
  m_holder->Stop();
}

void CKelMusic::OnStreamEnd(HSTREAM)
{
  // Goes through the public calls rather than replaying the old file, so the map loop picks a new
  // track each time.
  if (m_loopKind == kMenu)
    PlayMenuMusic();
  else if (m_loopKind == kCampaign)
    PlayCampaignMusic();
  else if (m_loopKind == kMap)
    PlayMapMusic();
}
