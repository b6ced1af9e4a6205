/*
 * Plays named battle sounds from a bank that stays open for the object's lifetime, while the sound
 * holder exists only between Load and Unload. Preload and PlaySound fail quietly when there is no
 * holder, so Load must come first.
 */
#include "Sound/BattleSounds.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/Containers/CMemPool.h"
#include "Base/Files/CWdbIndex.h"
#include "Engine/Sound/CSoundHolder.h"
#include "ImgLib/ImgLibPools.h"
#include "Sound/EffectSounds.h"

namespace
{
SmartPtr<BattleSounds> g_battleSounds;
}

bool BattleSounds::Create(const char* bankFile, CLogFile* errorSink)
{
  if (g_battleSounds || errorSink == nullptr || bankFile == nullptr)
    return false;
  SmartPtr<CWdbIndex> bank(new CWdbIndex(bankFile));
  if (!bank->IsOpen())
    return false;
  // Set only once the bank is open, so a failed Create leaves the pointer empty and can be tried
  // again.
  g_battleSounds.Reset(new BattleSounds(bank, errorSink));
  CGlobalServices::Started("BattleSounds", &BattleSounds::Destroy);
  return true;
}

SmartPtr<BattleSounds> BattleSounds::Get()
{
  return g_battleSounds;
}

void BattleSounds::Destroy()
{
  g_battleSounds.Reset();
}

BattleSounds::BattleSounds(const SmartPtr<CWdbIndex>& bank, CLogFile* errorSink)
    : m_bank(bank), m_errors(errorSink)
{
}

BattleSounds::~BattleSounds() = default;

void BattleSounds::Load()
{
  // A second Load keeps the present holder and its cache.
  if (!m_holder)
    m_holder.Reset(new CSoundHolder(ImgLibPools::Get(ImgLibPools::kSounds), m_bank));
}

void BattleSounds::Unload()
{
  m_holder.Reset();
}

bool BattleSounds::Preload(const char* name)
{
  return m_holder && m_holder->Load(name);
}

bool BattleSounds::PlaySound(const char* name, CSSEndOfSampleHandler* handler)
{
  // The holder is tested first because CanPlay takes it by reference.
  const bool played = m_holder && EffectSounds::CanPlay(*m_holder, name, *m_errors, "BattleSounds") &&
                      m_holder->Play(name, handler) != 0;
  if (!played)
    EffectSounds::AnswerNothing(handler);
  return played;
}
