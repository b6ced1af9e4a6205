/*
 * Runs the joining side of a session over one link to the host. Calls from the game turn into
 * frames sent by SendToHost, and what comes back enters through OnLinkFrame and OnLinkClosed,
 * which update the description, the local players and the open request under the same lock the
 * callers take. Asking for a player is the one step that waits: the caller leaves a request,
 * sleeps on a condition variable, and the frame handler fills the request in. A zero m_link marks
 * the session as over, and later sends fail on it.
 */
#include "Network2/Tcp/Session/CNetDPlayGuestSession.h"

#include "Network2/NetIds.h"
#include "Network2/Tcp/DPlayErrors.h"
#include "Network2/Tcp/Session/CNetDPlayPlayer.h"
#include "Network2/Tcp/Session/CNetDPlayPlayerClient.h"
#include "Network2/Tcp/Session/CNetDPlayPlayerEnum.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"
#include "Network2/impl/SingleSystemMessages.h"
#include "Platform/Os/CScopedLock.h"

#include <algorithm>
#include <chrono>

namespace
{
// The critical section in the shape a condition variable waits with.
struct LockAdapter
{
  // std::condition_variable_any calls lock() and unlock() by these names, so the adapter only
  // renames Enter and Leave.
  CCriticalSection* section;
  void lock() { section->Enter(); }
  void unlock() { section->Leave(); }
};
}

CNetDPlayGuestSession::CNetDPlayGuestSession(CNetDPlayService* service, TcpBodies::Description description)
    : CNetDPlaySession(service, false), m_description(std::move(description))
{
}

CNetDPlayGuestSession::~CNetDPlayGuestSession()
{
  // The I/O stops before the lock is taken: the link callbacks take the same lock, so a stop that
  // waited for one while holding it would never end.
  StopIo();
  CScopedLock lock(Lock());
  DetachPlayers(m_players);
  m_players.clear();
}

bool CNetDPlayGuestSession::Open(CSocket socket, std::vector<uint8_t> received)
{
  // A guest accepts nobody, so an empty socket goes where the host passes its listener.
  if (!m_io->Start(CSocket()))
  {
    return false;
  }
  // The lock is held across AddLink so that a callback for the new link waits until m_link is set.
  // Otherwise a link that closed at once would have its zero overwritten by a dead id.
  CScopedLock lock(Lock());
  m_link = m_io->AddLink(std::move(socket), std::move(received));
  return true;
}

ky_string CNetDPlayGuestSession::GetName() const
{
  CScopedLock lock(Lock());
  return ky_string(m_description.name.c_str());
}

int32_t CNetDPlayGuestSession::GetPlayerCount() const
{
  CScopedLock lock(Lock());
  // The server player is in the list but is not counted: a server and two clients give 3 - 1 = 2.
  return int32_t(m_description.players.size()) - 1;
}

int32_t CNetDPlayGuestSession::GetMaxPlayers() const
{
  CScopedLock lock(Lock());
  // The host's limit counts the server player too. A limit of 0, which the host uses for none,
  // comes out as -1.
  return int32_t(m_description.maxPlayers) - 1;
}

void CNetDPlayGuestSession::EnumPlayers(ky_vector<OwnerPtr<IKyNetPlayerEnum>>& players) const
{
  CScopedLock lock(Lock());
  for (const TcpBodies::Player& player : m_description.players)
  {
    if ((player.flags & TcpBodies::kServerPlayer) == 0)
    {
      players.push_back(
          OwnerPtr<IKyNetPlayerEnum>(new CNetDPlayPlayerEnum(ky_string(player.name.c_str()), player.id)));
    }
  }
}

IKyNetPlayerClient* CNetDPlayGuestSession::CreateClientPlayer(IKyNetSystem* system,
                                                              IKyNetReception* reception, const char* name)
{
  CScopedLock lock(Lock());
  if (!name || !*name)
  {
    return RefusePlayer(DPlayResult::kOk, system, reception);
  }
  if (m_link == 0)
  {
    return RefusePlayer(DPlayResult::kSessionLost, system, reception);
  }
  // The wait below lets go of the lock, so a second caller can get here while the first still
  // sleeps; there is room for one request only.
  if (m_request)
  {
    return RefusePlayer(DPlayResult::kBusy, system, reception);
  }
  const std::vector<uint8_t> body = TcpBodies::EncodeText(name);
  // Sending before m_request is filled is fine only because the lock is held: the answer cannot be
  // handled until the wait releases it.
  if (!SendToHost(TcpFrame::kCreatePlayer, 0, body.data(), body.size()))
  {
    return RefusePlayer(DPlayResult::kConnectionLost, system, reception);
  }
  m_request = Request{name, system, reception};
  LockAdapter adapter{Lock()};
  // The predicate covers early wake-ups. It may read m_request freely, since only this method
  // empties it.
  m_answered.wait_for(adapter, std::chrono::milliseconds(m_timings.handshakeMs),
                      [this] { return m_request->answered; });
  // Copied out and cleared at once, so that the next call is not refused as busy; an answer that
  // comes while no request is open is ignored.
  const Request request = *m_request;
  m_request.reset();
  if (!request.answered)
  {
    // On failure the system and reception are still in the request, because OnPlayerAnswer clears
    // them only when it has made a player.
    return RefusePlayer(DPlayResult::kTimeout, request.system, request.reception);
  }
  if (!request.made)
  {
    return RefusePlayer(request.result, request.system, request.reception);
  }
  return request.made;
}

IKyNetPlayerServer* CNetDPlayGuestSession::CreateServerPlayer(IKyNetSystem* system,
                                                              IKyNetReception* reception)
{
  return RefusePlayer(DPlayResult::kAccessDenied, system, reception);
}

// The receiver argument is ignored: whatever a guest's player sends goes to the host's server
// player.
uint32_t CNetDPlayGuestSession::Deliver(CNetDPlayPlayer& from, uint32_t, const uint8_t* data, uint32_t size)
{
  if (m_link == 0)
  {
    return DPlayResult::kSessionLost;
  }
  return SendToHost(TcpFrame::kData, from.GetId(), data, size) ? DPlayResult::kOk : DPlayResult::kBusy;
}

// The player leaves the list first, so no later event is queued to it. The host answers the frame
// by closing the link, so the session does not outlive the player.
void CNetDPlayGuestSession::OnPlayerDestroyed(CNetDPlayPlayer& player)
{
  m_players.erase(std::remove(m_players.begin(), m_players.end(), &player), m_players.end());
  if (m_link != 0)
  {
    SendToHost(TcpFrame::kDestroyPlayer, player.GetId(), nullptr, 0);
  }
}

// The local description keeps the old name until the host sends a new one in a kSessionInfo frame.
uint32_t CNetDPlayGuestSession::RenamePlayer(CNetDPlayPlayer& player, const char* name)
{
  const std::vector<uint8_t> body = TcpBodies::EncodeText(name);
  if (m_link == 0)
  {
    return DPlayResult::kSessionLost;
  }
  return SendToHost(TcpFrame::kSetName, player.GetId(), body.data(), body.size())
             ? DPlayResult::kOk
             : DPlayResult::kConnectionLost;
}

void CNetDPlayGuestSession::OnLinkFrame(uint32_t, const TcpFrame::Header& header, const uint8_t* body)
{
  CScopedLock lock(Lock());
  switch (header.kind)
  {
  case TcpFrame::kData:
    // Only the server speaks to clients.
    if (header.sender != kNetServerId)
    {
      ReportDPlayError(m_log, "DPlaySession", "Error invalid sender", 0);
      return;
    }
    for (CNetDPlayPlayer* player : m_players)
    {
      if (header.receiver == kNetAllPlayers || header.receiver == player->GetId())
      {
        player->EnqueueMessage(header.sender, body, header.length);
      }
    }
    return;
  case TcpFrame::kPlayerJoined:
  case TcpFrame::kPlayerLeft:
    if (const auto event = TcpBodies::DecodePlayerEvent(body, header.length))
    {
      const bool joined = header.kind == TcpFrame::kPlayerJoined;
      // A new player does not hear of its own joining: for id 1001 joined, local player 1001 is
      // skipped. For a leaving player skip is 0, so it hears of its own end.
      TellPlayers(joined ? SingleSystemMessages::MakePlayerCreated(event->id)
                         : SingleSystemMessages::MakePlayerDestroyed(event->id),
                  joined ? event->id : 0);
    }
    return;
  case TcpFrame::kSessionInfo:
    if (auto description = TcpBodies::DecodeDescription(body, header.length))
    {
      m_description = std::move(*description);
    }
    return;
  case TcpFrame::kPlayerId:
  case TcpFrame::kRefuse:
    OnPlayerAnswer(header, body);
    return;
  case TcpFrame::kClose:
    // Only noted here; LossOf turns it into a loss when the link closes.
    m_closeReason = TcpBodies::DecodeWord(body, header.length).value_or(0);
    return;
  default:
    ReportDPlayError(m_log, "DPlaySession", "Error invalid frame kind", 0);
    return;
  }
}

void CNetDPlayGuestSession::OnPlayerAnswer(const TcpFrame::Header& header, const uint8_t* body)
{
  const auto word = TcpBodies::DecodeWord(body, header.length);
  if (!m_request || m_request->answered || !word)
  {
    return;
  }
  if (header.kind == TcpFrame::kRefuse)
  {
    // A refusal carrying 0 would read as kOk, so it becomes kGeneric.
    Answer(*word ? *word : DPlayResult::kGeneric);
    return;
  }
  Request& request = *m_request;
  request.made = new CNetDPlayPlayerClient(this, m_lock, m_log, *word, request.name.c_str(), false,
                                           request.system, request.reception);
  request.system = nullptr;
  request.reception = nullptr;
  // Listed before the lock is released, so the next data frame already finds the player.
  m_players.push_back(&request.made->GetPlayer());
  Answer(DPlayResult::kOk);
}

// Needs an open request, which both callers check. The sleeper goes on only once the handler has
// released the lock.
void CNetDPlayGuestSession::Answer(uint32_t result)
{
  m_request->result = result;
  m_request->answered = true;
  m_answered.notify_all();
}

void CNetDPlayGuestSession::OnLinkClosed(uint32_t link)
{
  CScopedLock lock(Lock());
  m_link = 0;
  if (m_request && !m_request->answered)
  {
    // Wakes a waiting CreateClientPlayer now instead of letting it run into its timeout.
    Answer(DPlayResult::kConnectionLost);
  }
  TellPlayers(SingleSystemMessages::MakeSessionLost(LossOf(link)), 0);
}

// The host's own reason wins over what this end saw. A host that met an unknown frame kind sends
// kCloseBadFrame, for example, which becomes kRefused here.
NetLoss CNetDPlayGuestSession::LossOf(uint32_t link) const
{
  switch (m_closeReason)
  {
  case TcpFrame::kCloseSilent:
    return NetLoss::kDropped;
  case TcpFrame::kCloseBadFrame:
  case TcpFrame::kCloseNoHello:
  case TcpFrame::kCloseNoPlayer:
    return NetLoss::kRefused;
  default:
    return m_io->ClosedSilent(link) ? NetLoss::kSilent : NetLoss::kCut;
  }
}

void CNetDPlayGuestSession::TellPlayers(const ky_vector<uint8_t>& event, uint32_t skip)
{
  for (CNetDPlayPlayer* player : m_players)
  {
    if (player->GetId() != skip)
    {
      player->EnqueueSystem(event);
    }
  }
}

bool CNetDPlayGuestSession::SendToHost(uint32_t kind, uint32_t sender, const void* body, std::size_t size)
{
  return m_link != 0 && m_io->Send(m_link, TcpFrame::Make(kind, sender, kNetServerId, body, size));
}
