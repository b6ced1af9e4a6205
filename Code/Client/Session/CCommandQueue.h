#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Platform/Os/WinTypes.h"

#include "Network2/CNetMsgMap.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <vector>

class CCommandMsg;
class CKelClientCore;
class CNetMsgMap;
class CNotifyCommand;
class CRefreshInfo;
class CUIManager;
class ICommandAnimations;
class IKelScenarioObject;

// Puts the server's commands and refreshes in order on the client. Commands
// run one per posted "KY_COMMANDQUEUE" message; a pending command that holds
// an object keeps refreshed copies of it waiting until the command has
// finished, so the map shows the old state until the playback reaches the
// change. Observers hear when each command starts and ends. Main thread only.
class CCommandQueue
{
public:
  static constexpr const char* kRunMessageName = "KY_COMMANDQUEUE";

  // Registers the run message with the application shell and the queue's
  // message map with the core's dispatcher. Starts disabled.
  explicit CCommandQueue(CKelClientCore* core);
  CCommandQueue(const CCommandQueue&) = delete;
  CCommandQueue& operator=(const CCommandQueue&) = delete;
  // Commands and held objects still pending go with the queue.
  ~CCommandQueue();

  bool OnRefreshInfo(const CRefreshInfo* refresh, uint32_t sender);
  bool OnCommandMsg(const CCommandMsg* command, uint32_t sender);
  // The map entry of one command class.
  template <class Command> bool OnCommandOf(const Command* command, uint32_t sender)
  {
    return OnCommandMsg(command, sender);
  }

  // Queues a copy of the command; runs it at once when the queue is enabled
  // and no blocking command is pending.
  void Enqueue(const CCommandMsg& command);
  // Applies every object of the refresh that no pending command holds; the
  // others wait behind the commands pending now. The refresh is emptied.
  void ApplyRefreshInfo(CRefreshInfo& refresh);

  // While disabled, received commands wait; refreshes still apply. Enabling
  // asks for a run.
  void SetEnabled(bool enabled);
  bool IsEnabled() const noexcept { return m_enabled; }
  // True while a pending command holds the object.
  bool IsObjectBusy(CKelmoraID id) const;

  // False when the observer is already there / not there.
  bool AddNotify(CNotifyCommand* observer);
  bool RemoveNotify(CNotifyCommand* observer);

  // Called by a command when it has finished: removes and deletes it, tells
  // the observers, releases its objects and asks for the next run.
  void CommandDone(CCommandMsg* command);
  // Lets go of the command's objects now (once per command) and applies the
  // held objects in front of the first pending command.
  void ReleaseCommand(CCommandMsg* command);

  // The map animations the animated commands play; null (the default, and
  // a game with no map shown): they end at once. Not owned.
  void SetAnimations(ICommandAnimations* animations) noexcept { m_animations = animations; }
  ICommandAnimations* GetAnimations() const noexcept { return m_animations; }

  // What commands ask about the local player while they play.
  const CKelmoraID* GetLocalPlayerId() const;
  CKelmoraID GetObjectOwner(CKelmoraID object) const;

  // Everything received and not finished: commands and held objects.
  int GetPendingCount() const noexcept { return int(m_pending.size()); }
  // Commands not yet started.
  int GetWaitingCount() const noexcept { return int(m_waiting.size()); }

private:
  struct PendingEntry
  {
    OwnerPtr<CCommandMsg> command;
    OwnerPtr<IKelScenarioObject> object;
    CKelmoraID scenario;
    bool released = false;
  };
  struct ObjectRefs
  {
    uint32_t plain = 0;
    uint32_t holding = 0;
  };
  // Where a walk over the observers stands; moved on when its observer leaves.
  struct Cursor
  {
    std::list<CNotifyCommand*>::iterator at;
    bool advanced = false;
  };
  using IdSet = std::set<CKelmoraID>;
  using PendingList = std::list<OwnerPtr<PendingEntry>>;

  bool IsIdle() const;
  void RunNext();
  void OnRunMessage(WPARAM wParam, LPARAM lParam);
  void RequestRun();
  void AddObjectRefs(const CCommandMsg& command);
  void ReleaseObjectRefs(const CCommandMsg& command);
  // Applies the held objects in front of the first pending command that
  // still holds its objects.
  void ApplyHeldObjectsInFront(IdSet& changed);
  // Applies the object to the cache unless a pending command holds it (and
  // force is false); an object for a scenario other than the cache's is
  // dropped. True when the object is gone from the caller.
  bool TryApplyObject(OwnerPtr<IKelScenarioObject>& object, CKelmoraID scenario, bool force, IdSet& changed);
  void ApplyHeldRefreshes();
  void NotifyObjectsChanged(const IdSet& ids);
  template <class F> void NotifyObservers(F&& f);
  PendingList::iterator FindPending(const CCommandMsg* command);

  CKelClientCore* m_core;
  PendingList m_pending;
  std::list<CCommandMsg*> m_waiting;
  std::map<CKelmoraID, ObjectRefs> m_references;
  bool m_enabled = false;
  ICommandAnimations* m_animations = nullptr;
  // The command inside Execute; cleared when it finishes there.
  CCommandMsg* m_running = nullptr;
  std::list<CNotifyCommand*> m_observers;
  std::vector<Cursor*> m_cursors;
  OwnerPtr<CNetMsgMap> m_map;
  SmartPtr<CUIManager> m_shell;
  UINT m_runMessage = 0;
  int m_handlerId = 0;
};
