/*
 * Starts client commands in order and holds back object refreshes that would disturb them.
 * Commands and refreshes arrive through the message map; Enqueue clones a command into m_pending,
 * which owns it, and lists it in m_waiting, which only points at it. RunNext starts the front
 * command; CommandDone deletes it, applies the refreshes held behind it and posts a window message
 * that starts the next. A refreshed object goes straight to the data cache unless a pending
 * command holds it, in which case it joins m_pending in arrival order.
 */
#include "Client/Session/CCommandQueue.h"

#include "Base/Shell/CMsgHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Commands/CommandClassList.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Client/Session/CKelClientCore.h"
#include "Client/Session/CKelClientNotifier.h"
#include "Client/Session/CKelDataCache.h"
#include "Client/Session/CNotifyCommand.h"
#include "Network2/CNetMsgMapEntry_member.h"
#include "Platform/Os/WindowMessages.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <algorithm>

namespace
{
// The type code of the scenario root object.
constexpr int kScenarioRootType = 16;

bool IsScenarioRoot(CKelmoraID id)
{
  return id.GetType() == kScenarioRootType;
}
}

CCommandQueue::CCommandQueue(CKelClientCore* core) : m_core(core), m_shell(CUIManager::Get())
{
  if (m_shell)
  {
    m_runMessage = RegisterWindowMessage(kRunMessageName);
    m_handlerId = m_shell->AddMsgHandler(
        m_runMessage, new CMsgHandlerTempl<CCommandQueue>(this, &CCommandQueue::OnRunMessage));
  }
  CNetMsgMap* map = nullptr;
  if (m_core != nullptr && m_core->CreateMsgMap(&map))
  {
    m_map.Reset(map);
    m_map->AddEntry(
        new CNetMsgMapEntry_member<CRefreshInfo, CCommandQueue>(this, &CCommandQueue::OnRefreshInfo));
    AllCommandClasses::ForEach(
        [this](auto commandClass)
        {
          using Command = typename decltype(commandClass)::type;
          m_map->AddEntry(
              new CNetMsgMapEntry_member<Command, CCommandQueue>(this, &CCommandQueue::OnCommandOf<Command>));
        });
  }
}

CCommandQueue::~CCommandQueue()
{
  if (m_shell && m_handlerId != 0)
  {
    m_shell->RemoveMsgHandler(m_runMessage, m_handlerId);
  }
}

bool CCommandQueue::OnRefreshInfo(const CRefreshInfo* refresh, uint32_t)
{
  // The map entry decoded the refresh into a temporary of its own, which the
  // queue may empty.
  ApplyRefreshInfo(*const_cast<CRefreshInfo*>(refresh));
  return true;
}

bool CCommandQueue::OnCommandMsg(const CCommandMsg* command, uint32_t)
{
  Enqueue(*command);
  return true;
}

void CCommandQueue::Enqueue(const CCommandMsg& command)
{
  OwnerPtr<PendingEntry> entry(new PendingEntry);
  entry->command.Reset(command.Clone());
  // Taken before the new entry joins m_pending: a blocking command would otherwise count against
  // itself and not start from here.
  const bool idle = IsIdle();
  AddObjectRefs(*entry->command);
  m_waiting.push_back(entry->command.Get());
  m_pending.push_back(std::move(entry));
  if (idle)
  {
    // Starts the front of m_waiting, which is the new command only when nothing older waits.
    RunNext();
  }
}

bool CCommandQueue::IsIdle() const
{
  // Held refreshes have no command and do not count, nor do non-blocking commands; a blocking one
  // counts from Enqueue until CommandDone, started or not.
  return m_enabled && std::none_of(m_pending.begin(), m_pending.end(),
                                   [](const OwnerPtr<PendingEntry>& entry)
                                   { return entry->command && entry->command->IsBlocking(); });
}

void CCommandQueue::RunNext()
{
  if (m_waiting.empty())
  {
    return;
  }
  CCommandMsg* command = m_waiting.front();
  // Taken off the waiting list before Execute, so a nested run cannot start it twice; m_pending
  // still owns it.
  m_waiting.pop_front();
  command->SetTargets(m_core != nullptr ? m_core->GetDataCache() : nullptr, this);
  NotifyObservers([command](CNotifyCommand* observer) { observer->OnCommandStart(command); });
  // A command that finishes inside Execute is deleted there: the listeners
  // hear only of one that is still running.
  CCommandMsg* const outer = m_running;
  m_running = command;
  command->Execute();
  // CommandDone sets m_running to null for the command it finishes, so the pointer is only
  // compared here, not followed.
  const bool running = m_running == command;
  m_running = outer;
  ApplyHeldRefreshes();
  if (running && m_core != nullptr && m_core->GetNotifier() != nullptr)
  {
    m_core->GetNotifier()->NotifyCommandDone(command);
  }
}

void CCommandQueue::OnRunMessage(WPARAM, LPARAM)
{
  RunNext();
}

void CCommandQueue::RequestRun()
{
  if (!m_waiting.empty() && m_shell)
  {
    // Posting instead of calling RunNext lets CommandDone unwind first; each message starts at
    // most one command.
    m_shell->PostMessage(m_runMessage, 0, 0);
  }
}

void CCommandQueue::SetEnabled(bool enabled)
{
  m_enabled = enabled;
  if (enabled)
  {
    RequestRun();
  }
}

bool CCommandQueue::IsObjectBusy(CKelmoraID id) const
{
  const auto refs = m_references.find(id);
  return refs != m_references.end() && refs->second.holding > 0;
}

bool CCommandQueue::AddNotify(CNotifyCommand* observer)
{
  if (observer == nullptr || std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
  {
    return false;
  }
  m_observers.push_back(observer);
  return true;
}

bool CCommandQueue::RemoveNotify(CNotifyCommand* observer)
{
  const auto at = std::find(m_observers.begin(), m_observers.end(), observer);
  if (at == m_observers.end())
  {
    return false;
  }
  // A walk standing on this observer moves on before the erase invalidates its position, and the
  // flag keeps the loop from stepping again.
  for (Cursor* cursor : m_cursors)
  {
    if (cursor->at == at)
    {
      ++cursor->at;
      cursor->advanced = true;
    }
  }
  m_observers.erase(at);
  return true;
}

// Lets observers remove themselves or others during the call. With A, B and C registered, B
// removing itself moves the cursor to C and sets advanced, so the loop does not step and calls C
// next. Cursors are stacked because a callback may start another walk.
template <class F> void CCommandQueue::NotifyObservers(F&& f)
{
  Cursor cursor{m_observers.begin()};
  m_cursors.push_back(&cursor);
  while (cursor.at != m_observers.end())
  {
    cursor.advanced = false;
    f(*cursor.at);
    if (!cursor.advanced)
    {
      ++cursor.at;
    }
  }
  m_cursors.pop_back();
}

CCommandQueue::PendingList::iterator CCommandQueue::FindPending(const CCommandMsg* command)
{
  return std::find_if(m_pending.begin(), m_pending.end(),
                      [command](const OwnerPtr<PendingEntry>& entry)
                      { return entry->command.Get() == command; });
}

void CCommandQueue::CommandDone(CCommandMsg* command)
{
  const auto entry = FindPending(command);
  if (entry == m_pending.end())
  {
    // Not one of ours (or finished twice): nothing to remove or delete.
    NotifyObservers([command](CNotifyCommand* observer) { observer->OnCommandEnd(command); });
    return;
  }
  if (m_running == command)
  {
    m_running = nullptr;
  }
  // Ownership leaves the entry first, so the command outlives the erase and listeners and
  // ReleaseObjectRefs can still use it.
  OwnerPtr<CCommandMsg> owned((*entry)->command.Release());
  const bool released = (*entry)->released;
  m_pending.erase(entry);
  // A command may finish before it ever ran, so its raw pointer must leave m_waiting before the
  // deletion.
  m_waiting.remove(command);
  NotifyObservers([command](CNotifyCommand* observer) { observer->OnCommandEnd(command); });
  if (!released)
  {
    ReleaseObjectRefs(*command);
  }
  IdSet changed;
  ApplyHeldObjectsInFront(changed);
  NotifyObjectsChanged(changed);
  owned.Reset();
  RequestRun();
}

// Gives up a command's objects before it finishes. The entry stays in m_pending, marked so that
// CommandDone does not take the counts down a second time.
void CCommandQueue::ReleaseCommand(CCommandMsg* command)
{
  const auto entry = FindPending(command);
  if (entry != m_pending.end() && !(*entry)->released)
  {
    (*entry)->released = true;
    ReleaseObjectRefs(*command);
  }
  IdSet changed;
  ApplyHeldObjectsInFront(changed);
  NotifyObjectsChanged(changed);
}

void CCommandQueue::AddObjectRefs(const CCommandMsg& command)
{
  CCommandMsg::ObjectList objects;
  command.GetObjects(objects);
  for (const auto& [id, hold] : objects)
  {
    ObjectRefs& refs = m_references[id];
    ++(hold ? refs.holding : refs.plain);
  }
}

// Asks the command for its objects again, so GetObjects must report the same ids and hold flags as
// it did in AddObjectRefs.
void CCommandQueue::ReleaseObjectRefs(const CCommandMsg& command)
{
  CCommandMsg::ObjectList objects;
  command.GetObjects(objects);
  for (const auto& [id, hold] : objects)
  {
    const auto refs = m_references.find(id);
    if (refs == m_references.end())
    {
      continue;
    }
    // The last reference takes the whole entry with it. From plain 1 and holding 1, a holding
    // release leaves plain 1; the next release finds a sum of 1 and erases the id.
    if (refs->second.plain + refs->second.holding < 2)
    {
      m_references.erase(refs);
      continue;
    }
    uint32_t& counter = hold ? refs->second.holding : refs->second.plain;
    if (counter > 0)
    {
      --counter;
    }
  }
}

void CCommandQueue::ApplyHeldObjectsInFront(IdSet& changed)
{
  // Held objects come in the order they came, up to the first command that
  // still holds its objects: one that let go of them early lets through
  // what came behind it.
  auto entry = m_pending.begin();
  while (entry != m_pending.end())
  {
    PendingEntry& held = **entry;
    if (held.command)
    {
      if (!held.released)
      {
        break;
      }
      ++entry;
      continue;
    }
    // Forced, so a hold by a command further back does not stop it. With A (released), x, B (not
    // released), y pending, this applies x and leaves y.
    TryApplyObject(held.object, held.scenario, true, changed);
    entry = m_pending.erase(entry);
  }
}

void CCommandQueue::ApplyRefreshInfo(CRefreshInfo& refresh)
{
  IdSet changed;
  const CKelmoraID scenario = refresh.GetScenarioId();
  ky_vector<CKelmoraID> ids = refresh.GetObjectIds();
  // The scenario root goes first: a new root brings the cache that the
  // other objects of its scenario go into.
  std::stable_partition(ids.begin(), ids.end(), IsScenarioRoot);
  for (const CKelmoraID& id : ids)
  {
    OwnerPtr<IKelScenarioObject> object(refresh.TakeObject(id));
    if (object && !TryApplyObject(object, scenario, false, changed))
    {
      OwnerPtr<PendingEntry> entry(new PendingEntry);
      entry->object = std::move(object);
      entry->scenario = scenario;
      // Queued behind the commands already pending, so it goes in at the latest when all of them
      // have finished or let go.
      m_pending.push_back(std::move(entry));
    }
  }
  NotifyObjectsChanged(changed);
}

// Returns false only when a command holds the object and force is off; the caller then still owns
// it. True means it was applied or dropped.
bool CCommandQueue::TryApplyObject(OwnerPtr<IKelScenarioObject>& object, CKelmoraID scenario, bool force,
                                   IdSet& changed)
{
  // Copied, because the object is given away before the id is used for the last time.
  const CKelmoraID id = *object->GetId();
  if (m_core == nullptr)
  {
    return true;
  }
  const CKelDataCache* cache = m_core->GetDataCache();
  if (IsScenarioRoot(id) && (cache == nullptr || *cache->GetScenarioId() != id))
  {
    m_core->ResetDataCache(id);
  }
  // Read again, since ResetDataCache may have replaced the cache.
  cache = m_core->GetDataCache();
  if (!force)
  {
    const auto refs = m_references.find(id);
    if (refs != m_references.end() && refs->second.holding != 0)
    {
      return false;
    }
  }
  // Without a cache of the refresh's scenario the object has no place: it
  // is dropped.
  if (cache != nullptr && *cache->GetScenarioId() == scenario)
  {
    m_core->GetDataCache()->ApplyObject(object.Release());
  }
  object.Reset();
  changed.insert(id);
  return true;
}

// Unlike ApplyHeldObjectsInFront, this respects holds: it passes over non-blocking commands, stops
// at the first blocking one and leaves objects still held in place.
void CCommandQueue::ApplyHeldRefreshes()
{
  IdSet changed;
  for (auto entry = m_pending.begin(); entry != m_pending.end();)
  {
    if ((*entry)->command)
    {
      if ((*entry)->command->IsBlocking())
      {
        break;
      }
      ++entry;
      continue;
    }
    if (TryApplyObject((*entry)->object, (*entry)->scenario, false, changed))
    {
      entry = m_pending.erase(entry);
    }
    else
    {
      ++entry;
    }
  }
  NotifyObjectsChanged(changed);
}

void CCommandQueue::NotifyObjectsChanged(const IdSet& ids)
{
  if (m_core == nullptr || m_core->GetNotifier() == nullptr)
  {
    return;
  }
  for (const CKelmoraID& id : ids)
  {
    // Fetched anew for each id, so a listener that replaces the cache leaves no stale pointer
    // here; without a cache the notifier gets null.
    const CKelDataCache* cache = m_core->GetDataCache();
    m_core->GetNotifier()->NotifyObjectChanged(cache != nullptr ? cache->FindObject(&id) : nullptr);
  }
}

const CKelmoraID* CCommandQueue::GetLocalPlayerId() const
{
  return m_core != nullptr ? m_core->GetLocalPlayerId() : nullptr;
}

CKelmoraID CCommandQueue::GetObjectOwner(CKelmoraID object) const
{
  return m_core != nullptr ? m_core->GetObjectOwner(object) : CKelmoraID();
}
