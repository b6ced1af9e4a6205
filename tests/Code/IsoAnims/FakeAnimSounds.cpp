/*
 * Stands in for the game's sounds: the calls are logged, and the end of a sound comes when the
 * test asks for it. The sound methods go through Play, which files the handler in m_waiting under
 * a new id; End and EndAll take it out and call it. From Play on this object owns the handler and
 * deletes it.
 */
#include "FakeAnimSounds.h"

#include "Engine/Sound/CSSEndOfSampleHandler.h"
#include "Sound/KelSound.h"

#include <algorithm>

namespace animtest
{
std::string EffectLine(SoundEffect effect)
{
  return std::string("effect ") + KelSound::EffectName(effect);
}

CFakeAnimSounds::~CFakeAnimSounds()
{
  // Handlers still waiting are deleted without hearing an end.
  for (auto& entry : m_waiting)
    delete entry.second;
}

int CFakeAnimSounds::Play(const std::string& line, CSSEndOfSampleHandler* handler)
{
  log.push_back(line);
  // While off, the handler hears its end before Play returns. The answer 0 is never a real id, as
  // those start at 1.
  if (!on)
  {
    if (handler != nullptr)
    {
      handler->OnEndOfSample(0);
      delete handler;
    }
    return 0;
  }
  const int id = m_nextId++;
  // A sound without a handler gets an id but is not filed, so End answers false for it.
  if (handler != nullptr)
    m_waiting[id] = handler;
  return id;
}

int CFakeAnimSounds::PlayEffect(SoundEffect effect, CSSEndOfSampleHandler* handler)
{
  return Play(EffectLine(effect), handler);
}

int CFakeAnimSounds::PlayLeaderMove(const CKelmoraID&, CSSEndOfSampleHandler* handler)
{
  return Play("move", handler);
}

int CFakeAnimSounds::PlayDeadLeaderMove(const LRaceCategory*, CSSEndOfSampleHandler* handler)
{
  return Play("dead move", handler);
}

int CFakeAnimSounds::PlayLeaderMoveAck(const CKelmoraID&, CSSEndOfSampleHandler* handler)
{
  return Play("ack", handler);
}

int CFakeAnimSounds::PlayDeadLeaderMoveAck(const LRaceCategory*, CSSEndOfSampleHandler* handler)
{
  return Play("dead ack", handler);
}

int CFakeAnimSounds::PlayLeaderKilled(const CKelmoraID&, CSSEndOfSampleHandler* handler)
{
  return Play("killed", handler);
}

int CFakeAnimSounds::PlaySpell(const CKelmoraID&, CSSEndOfSampleHandler* handler)
{
  return Play("spell", handler);
}

int CFakeAnimSounds::PlaySpellEffect(const CKelmoraID&, CSSEndOfSampleHandler* handler)
{
  return Play("spell effect", handler);
}

int CFakeAnimSounds::PlayHit(const CKelmoraID&, CSSEndOfSampleHandler* handler)
{
  return Play("hit", handler);
}

void CFakeAnimSounds::Stop(int playId)
{
  // Only logs: the handler goes on waiting, and End can still call it.
  log.push_back("stop " + std::to_string(playId));
}

bool CFakeAnimSounds::End(int playId)
{
  auto it = m_waiting.find(playId);
  if (it == m_waiting.end())
    return false;
  CSSEndOfSampleHandler* handler = it->second;
  // Taken out before the call, because the handler may start or end sounds itself and must not be
  // found a second time.
  m_waiting.erase(it);
  handler->OnEndOfSample(playId);
  delete handler;
  return true;
}

void CFakeAnimSounds::EndAll()
{
  // Looks at the map afresh each time, since a handler may start another sound; that one is ended
  // too. Ids only grow, so the first key is the oldest sound.
  while (!m_waiting.empty())
    End(m_waiting.begin()->first);
}

std::vector<int> CFakeAnimSounds::Waiting() const
{
  std::vector<int> ids;
  for (const auto& entry : m_waiting)
    ids.push_back(entry.first);
  return ids;
}

int CFakeAnimSounds::Count(const std::string& line) const
{
  // Whole lines are compared, so "move" does not count "dead move".
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}
}
