#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Client/Commands/CommandTypes.h"
#include "Network2/CNetMsg.h"
#include "Network2/NetMsgFields.h"

#include <map>
#include <utility>

class CCommandQueue;
class IKelmoraObjectMap;

// The base of the server's commands: what happened, played back by the
// client's command queue one command at a time. A command names the objects
// that the change touches, each with a hold flag: while the command is
// pending, refreshed copies of a held object wait in the queue.
//
// A command finishes exactly once, when both the queue (Execute) and, for a
// command that needs it, the interface (Acknowledge) have let it go; the
// second of the two calls Finish, which hands the command back to the queue.
//
// Wire form after the header: uint8 target player present, the target
// player's identifier when present, uint32 count of touched objects, then
// each as its identifier and a uint8 hold flag, ascending by identifier.
class CCommandMsg : public CNetMsg
{
public:
  using ObjectList = ky_vector<std::pair<CKelmoraID, bool>>;

  CCommandMsg() = default;
  // Copies every field, the targets and the done latch included.
  CCommandMsg(const CCommandMsg& other);
  CCommandMsg& operator=(const CCommandMsg&) = delete;
  ~CCommandMsg() override;

  // Header and base fields; each class appends its own after calling it.
  void Serialize(CKyStream& stream) override;

  virtual int GetType() const = 0;
  virtual bool NeedsAcknowledge() const;
  virtual bool IsBlocking() const;
  virtual int GetGroupRole() const;
  virtual void SetTargets(IKelmoraObjectMap* objectMap, CCommandQueue* queue);
  virtual CCommandMsg* Clone() const = 0;
  // The queue's half of the latch.
  virtual void Execute();
  // The interface's half of the latch.
  virtual void Acknowledge();
  // Hands the command back to its queue, which deletes it: the command must
  // not be touched afterwards.
  virtual void Finish();

  // False for the invalid identifier and for one already named (its first
  // flag stays).
  bool AddObject(CKelmoraID id, bool hold);
  // Adds the set's identifiers in order; stops at the first invalid one
  // (false).
  bool AddObjects(const NetIdSet& ids, bool hold);
  bool HasObject(CKelmoraID id) const;
  // Clears the list and appends every (identifier, hold) pair, ascending.
  void GetObjects(ObjectList& list) const;

  // Addresses the command to one player; every client still queues it.
  void SetPlayerId(CKelmoraID id);
  // The addressee; null for a command to every player.
  const CKelmoraID* GetPlayerId() const noexcept { return m_player.Get(); }
  // True when the command is for every player or for this one.
  bool IsAddressedTo(const CKelmoraID* player) const;

  IKelmoraObjectMap* GetObjectMap() const noexcept { return m_objectMap; }
  CCommandQueue* GetQueue() const noexcept { return m_queue; }

private:
  std::map<CKelmoraID, bool> m_objects;
  OwnerPtr<CKelmoraID> m_player;
  IKelmoraObjectMap* m_objectMap = nullptr;
  CCommandQueue* m_queue = nullptr;
  bool m_done = false;
};

// The class side of a command: its type number, wire name and a copy of
// itself. Each command class derives from CommandImpl<ItsClass, ItsBase,
// itsType> and adds only its fields and behaviour.
template <class Derived, class Base, int Type> class CommandImpl : public Base
{
public:
  static constexpr int kType = Type;

  using Base::Base;

  int GetType() const override { return Type; }
  CCommandMsg* Clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
  const char* GetMsgName() const override { return Derived::kMsgName; }
};
