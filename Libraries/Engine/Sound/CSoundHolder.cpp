#include "Engine/Sound/CSoundHolder.h"

#include "Base/Containers/CMemPool.h"
#include "Base/Files/CWdbIndex.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Sound/CSoundSystemSample.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace
{
// The holder's end handler: forwards to the holder while it lives.
class CHolderEndHandler : public CSSEndOfSampleHandler
{
public:
  CHolderEndHandler(std::weak_ptr<CSoundHolder*> holder, void (*forward)(CSoundHolder*, int))
      : m_holder(std::move(holder)), m_forward(forward)
  {
  }
  void OnEndOfSample(int playId) override
  {
    if (std::shared_ptr<CSoundHolder*> holder = m_holder.lock())
      m_forward(*holder, playId);
  }

private:
  std::weak_ptr<CSoundHolder*> m_holder;
  void (*m_forward)(CSoundHolder*, int);
};
}

CSoundHolder::CSoundHolder(const SmartPtr<CMemPool>& pool, const SmartPtr<CWdbIndex>& bank)
    : m_samples(CSoundSystemSample::Get()), m_pool(pool), m_bank(bank),
      m_alive(std::make_shared<CSoundHolder*>(this))
{
}

CSoundHolder::~CSoundHolder()
{
  while (!m_playing.empty())
  {
    const int playId = m_playing.begin()->first;
    if (!Stop(playId))
      m_playing.erase(playId);
  }
  while (!m_cache.empty())
  {
    const std::string name = m_cache.begin()->first;
    if (!Unload(name.c_str()))
      m_cache.erase(name);
  }
}

std::string CSoundHolder::Key(const char* name)
{
  std::string key(name, std::find(name, name + 8, '\0'));
  for (char& c : key)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

bool CSoundHolder::IsCached(const char* name) const
{
  return name && m_cache.count(Key(name)) != 0;
}

bool CSoundHolder::Load(const char* name)
{
  if (name == nullptr || !m_pool || !m_bank || !m_bank->IsOpen())
    return false;
  const std::string key = Key(name);
  if (m_cache.count(key))
    return true;
  if (!m_bank->HasName(key.c_str()))
    return false;
  const int64_t size = m_bank->GetRecordSize(key.c_str());
  if (size <= 0 || size > INT32_MAX)
    return false;
  void* data = m_pool->Alloc(static_cast<std::size_t>(size));
  if (data == nullptr)
    return false;
  if (!m_bank->ReadRecord(key.c_str(), data))
  {
    m_pool->Free(data);
    return false;
  }
  m_cache.emplace(key, SCached{data, static_cast<int32_t>(size), 0});
  return true;
}

CSSEndOfSampleHandler* CSoundHolder::MakeOwnHandler()
{
  return new CHolderEndHandler(m_alive,
                               [](CSoundHolder* holder, int playId) { holder->OnSampleEnd(playId); });
}

int CSoundHolder::Start(const char* name, int loops, CSSEndOfSampleHandler* handler)
{
  if (!m_samples || !Load(name))
    return 0;
  const std::string key = Key(name);
  SCached& sound = m_cache.at(key);
  const int playId = m_samples->Play(sound.data, sound.size, loops, loops == 0 ? nullptr : MakeOwnHandler());
  if (playId == 0)
    return 0;
  const SmartPtr<CUIManager> shell = CUIManager::Get();
  sound.lastPlayed = shell ? shell->GetTime() : 0;
  m_playing[playId] = SPlaying{key, std::shared_ptr<CSSEndOfSampleHandler>(handler)};
  return playId;
}

int CSoundHolder::Play(const char* name, CSSEndOfSampleHandler* handler)
{
  return Start(name, 1, handler);
}

int CSoundHolder::PlayLoop(const char* name, int loops, CSSEndOfSampleHandler* handler)
{
  return Start(name, loops, handler);
}

void CSoundHolder::OnSampleEnd(int playId)
{
  const auto it = m_playing.find(playId);
  if (it == m_playing.end())
    return;
  const std::shared_ptr<CSSEndOfSampleHandler> handler = it->second.handler;
  m_playing.erase(it);
  if (handler)
    handler->OnEndOfSample(playId);
}

bool CSoundHolder::Stop(int playId)
{
  if (m_playing.count(playId) == 0 || !m_samples || !m_samples->Stop(playId))
    return false;
  m_playing.erase(playId);
  return true;
}

void CSoundHolder::StopAll()
{
  while (!m_playing.empty())
  {
    const int playId = m_playing.begin()->first;
    if (!Stop(playId))
      m_playing.erase(playId);
  }
}

bool CSoundHolder::Unload(const char* name)
{
  if (name == nullptr || *name == '\0')
    return false;
  const std::string key = Key(name);
  const auto it = m_cache.find(key);
  if (it == m_cache.end())
    return false;
  for (const auto& [playId, playing] : m_playing)
  {
    if (playing.name == key)
      return false;
  }
  m_pool->Free(it->second.data);
  m_cache.erase(it);
  return true;
}

int64_t CSoundHolder::Trim(int64_t budget)
{
  if (m_pool)
    m_pool->Compact();
  int64_t total = 0;
  for (const auto& [name, sound] : m_cache)
    total += sound.size;
  if (total <= budget)
    return total;
  struct SCandidate
  {
    std::string name;
    int32_t size;
    uint32_t lastPlayed;
  };
  std::vector<SCandidate> candidates;
  for (const auto& [name, sound] : m_cache)
    candidates.push_back(SCandidate{name, sound.size, sound.lastPlayed});
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const SCandidate& a, const SCandidate& b) { return a.lastPlayed < b.lastPlayed; });
  for (const SCandidate& candidate : candidates)
  {
    if (Unload(candidate.name.c_str()))
      total -= candidate.size;
    if (total <= budget)
      break;
  }
  return total;
}
