/*
 * Plays the strategic game's sound effects through one holder over one bank. Requests arrive as an
 * effect, a name, or a leader, race or spell whose sound name is looked up in the image tables,
 * and they all end in a play by name. An empty name is the common way to say that there is no
 * sound: EffectSounds::CanPlay refuses it without logging. One-shot plays then answer the handler
 * with 0, while loops take no handler.
 */
#include "Sound/KelSound.h"
#include "Base/Shell/CGlobalServices.h"
#include "Sound/SoundEffect.h"

#include "Base/Containers/CMemPool.h"
#include "Base/Files/CWdbIndex.h"
#include "Engine/Sound/CSoundHolder.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Tables/DeadLeaderSnd.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/SpellImg.h"
#include "ImgLib/Tables/StackImg.h"
#include "Sound/EffectSounds.h"

namespace
{
SmartPtr<KelSound> g_sounds;

// The two overloads let TableName accept lookups that return either a C string or a std::string.
// They must stand before the template, because a plain pointer argument finds no later overload at
// instantiation.
std::string AsText(const char* name)
{
  return name != nullptr ? name : "";
}

std::string AsText(std::string name)
{
  return name;
}

// The name a table gives, "" while the tables are not loaded (or for a null
// name).
template <class Lookup> std::string TableName(Lookup&& lookup)
{
  // The text is returned as an owned string, because the tables are held only for the length of
  // this call. Callers keep it in a local so that its c_str() stays valid during the play.
  const SmartPtr<ImgData> tables = ImgData::Get();
  return tables ? AsText(lookup(*tables)) : std::string();
}
}

// Indexed by the value of SoundEffect, so the order must match that enum. Sharing a sound is fine:
// "OCCUPY" serves both 6 and 10.
const char* const KelSound::kEffectNames[kEffectCount] = {
    "APPEAR",   "BOATSND",  "ENTRSITE", "ENTRRUIN", "ENTRCITY", "EXITCITY", "OCCUPY",   "SPELLDIS",
    "LOOTRUIN", "ENROLL",   "OCCUPY",   "BEEP",     "BOTREPRT", "SEEBAT",   "SBATTLE",  "SNOBLE",
    "STOLEN",   "BUILDING", "OPENBOOK", "CLOSBOOK", "BKPOPUP",  "PBOOST",   "PHEAL",    "PREVIVE",
    "USEITEM",  "BUYITEM",  "CITYGROW", "TAKEBAG",  "SPINROCK", "CHNGFACE", "FIRE",     "SOUNDFX",
    "GIVEGOLD", "TRADSPEL", "REFTRSPE", "TRADITEM", "REFTRITM", "ALLIANCE", "REFALLIA", "BRKALLIA",
    "AICHAT",   "AUNN7778", "AUNN7788"};
// Checks only that the last effect has value 42. It does not catch names in the wrong order, nor a
// missing name, which would leave a null entry at the end.
static_assert(static_cast<int>(SoundEffect::kSummonDeath) + 1 == KelSound::kEffectCount,
              "every effect of the table has its name");

bool KelSound::Create(const char* bankFile, CLogFile* errorSink)
{
  if (g_sounds || errorSink == nullptr || bankFile == nullptr)
    return false;
  SmartPtr<CWdbIndex> bank(new CWdbIndex(bankFile));
  if (!bank->IsOpen())
    return false;
  // Reached only with an open bank, so a failed Create leaves the pointer empty for another try.
  g_sounds.Reset(new KelSound(bank, errorSink));
  CGlobalServices::Started("KelSound", &KelSound::Destroy);
  return true;
}

SmartPtr<KelSound> KelSound::Get()
{
  return g_sounds;
}

void KelSound::Destroy()
{
  g_sounds.Reset();
}

KelSound::KelSound(const SmartPtr<CWdbIndex>& bank, CLogFile* errorSink)
    : m_bank(bank), m_holder(new CSoundHolder(ImgLibPools::Get(ImgLibPools::kSounds), bank)),
      m_errors(errorSink)
{
}

KelSound::~KelSound() = default;

const char* KelSound::EffectName(SoundEffect effect)
{
  // Compared as an int because a cast can put any number into the enum: 42 gives "AUNN7788", while
  // 43 and -1 give "".
  const int index = static_cast<int>(effect);
  return index >= 0 && index < kEffectCount ? kEffectNames[index] : "";
}

int KelSound::PlaySound(SoundEffect effect, CSSEndOfSampleHandler* handler)
{
  return PlayByName(EffectName(effect), handler);
}

int KelSound::PlayByName(const char* name, CSSEndOfSampleHandler* handler)
{
  const int playId =
      EffectSounds::CanPlay(*m_holder, name, *m_errors, "KelSound") ? m_holder->Play(name, handler) : 0;
  // Covers both a refused sound and a Play that returned 0. It relies on Play not having deleted
  // the handler in the second case, since AnswerNothing deletes it.
  if (playId == 0)
    EffectSounds::AnswerNothing(handler);
  return playId;
}

int KelSound::PlayLooped(SoundEffect effect)
{
  return PlayLoopedByName(EffectName(effect));
}

// The returned id is what StopSound needs to end the loop, so the caller has to keep it.
int KelSound::PlayLoopedByName(const char* name)
{
  return EffectSounds::CanPlay(*m_holder, name, *m_errors, "KelSound") ? m_holder->PlayLoop(name, 0, nullptr)
                                                                       : 0;
}

void KelSound::StopSound(int playId)
{
  // Ignores the 0 of a failed play, so a caller can pass on any play result unchecked.
  if (playId > 0)
    m_holder->Stop(playId);
}

void KelSound::Trim()
{
  m_holder->Trim(kCacheBudget);
}

// Living leaders are looked up in the stack table by unit type, and the DeadLeader variants in
// their own table by race. The ack and idle calls take no handler, so the returned id is their
// only sign of success.
int KelSound::PlayLeaderAck(const CKelmoraID& leaderType)
{
  const std::string name =
      TableName([&](const ImgData& t) { return t.GetStacks().GetAckNoSound(leaderType); });
  return PlayByName(name.c_str(), nullptr);
}

int KelSound::PlayDeadLeaderAck(const LRaceCategory& race)
{
  const std::string name =
      TableName([&](const ImgData& t) { return t.GetDeadLeaderSounds().GetAckSound(race); });
  return PlayByName(name.c_str(), nullptr);
}

int KelSound::PlayLeaderIdle(const CKelmoraID& leaderType)
{
  const std::string name =
      TableName([&](const ImgData& t) { return t.GetStacks().GetIdleSound(leaderType); });
  return PlayByName(name.c_str(), nullptr);
}

int KelSound::PlayDeadLeaderIdle(const LRaceCategory& race)
{
  const std::string name =
      TableName([&](const ImgData& t) { return t.GetDeadLeaderSounds().GetIdleSound(race); });
  return PlayByName(name.c_str(), nullptr);
}

int KelSound::PlayLeaderMove(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler)
{
  const std::string name =
      TableName([&](const ImgData& t) { return t.GetStacks().GetMoveSound(leaderType); });
  return PlayByName(name.c_str(), handler);
}

int KelSound::PlayDeadLeaderMove(const LRaceCategory& race, CSSEndOfSampleHandler* handler)
{
  const std::string name =
      TableName([&](const ImgData& t) { return t.GetDeadLeaderSounds().GetMoveSound(race); });
  return PlayByName(name.c_str(), handler);
}

int KelSound::PlayLeaderMoveAck(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler)
{
  const std::string name =
      TableName([&](const ImgData& t) { return t.GetStacks().GetAckMoveSound(leaderType); });
  return PlayByName(name.c_str(), handler);
}

int KelSound::PlayDeadLeaderMoveAck(const LRaceCategory& race, CSSEndOfSampleHandler* handler)
{
  const std::string name =
      TableName([&](const ImgData& t) { return t.GetDeadLeaderSounds().GetAttackSound(race); });
  return PlayByName(name.c_str(), handler);
}

int KelSound::PlayLeaderKilled(const CKelmoraID& leaderType, CSSEndOfSampleHandler* handler)
{
  const std::string name =
      TableName([&](const ImgData& t) { return t.GetStacks().GetKilledSound(leaderType); });
  return PlayByName(name.c_str(), handler);
}

// A spell has two separate names in the same table, this one and the one PlaySpellEffectSound
// reads, so either can be absent without silencing the other.
int KelSound::PlaySpellSound(const CKelmoraID& spell, CSSEndOfSampleHandler* handler)
{
  const std::string name = TableName([&](const ImgData& t) { return t.GetSpells().GetSoundName(spell); });
  return PlayByName(name.c_str(), handler);
}

int KelSound::PlaySpellEffectSound(const CKelmoraID& spell, CSSEndOfSampleHandler* handler)
{
  const std::string name =
      TableName([&](const ImgData& t) { return t.GetSpells().GetEffectSoundName(spell); });
  return PlayByName(name.c_str(), handler);
}
