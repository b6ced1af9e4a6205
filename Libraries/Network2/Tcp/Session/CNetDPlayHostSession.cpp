/*
 * Serves a session to local players and to guests on links. Each link is a Guest that moves from
 * hello, through a proof if there is a password, to joined; only then may it ask for a player,
 * which becomes a Member beside the local ones. The link callbacks and the game's calls share the
 * members, guests and wrong-password records under one lock. Changes to the members are made first
 * and announced after, because each announcement ends with a description built from the current
 * state. Refusing or dropping a link erases its Guest, after which its frames are ignored.
 */
#include "Network2/Tcp/Session/CNetDPlayHostSession.h"

#include "Network2/NetIds.h"
#include "Network2/Tcp/DPlayErrors.h"
#include "Network2/Tcp/Lobby/TcpAddress.h"
#include "Network2/Tcp/Session/CNetDPlayPlayer.h"
#include "Network2/Tcp/Session/CNetDPlayPlayerClient.h"
#include "Network2/Tcp/Session/CNetDPlayPlayerEnum.h"
#include "Network2/Tcp/Session/CNetDPlayPlayerServer.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"
#include "Network2/impl/SingleSystemMessages.h"
#include "Platform/Os/CScopedLock.h"

#include <algorithm>

namespace
{
// Client ids are handed out from here on, never twice in a session.
constexpr uint32_t kFirstClientId = 1001;
// However few the seats, two players behind one address may play together.
constexpr std::size_t kLeastAddressShare = 2;
// Addresses remembered for their wrong passwords before those whose wait
// is over are forgotten.
constexpr std::size_t kTriesKept = 1024;
// Wrong passwords counted towards an address's wait; its doubling has long
// passed the longest wait by then.
constexpr uint32_t kWrongCounted = 30;
}

// A null name or password is taken as empty, and an empty password means the session asks for
// none.
CNetDPlayHostSession::CNetDPlayHostSession(CNetDPlayService* service, const GUID& application,
                                           const char* name, const char* password)
    : CNetDPlaySession(service, true), m_application(application), m_name(name ? name : ""),
      m_password(password ? password : ""), m_nextId(kFirstClientId)
{
  if (!m_password.empty())
  {
    m_flags |= TcpBodies::kPasswordRequired;
  }
}

CNetDPlayHostSession::~CNetDPlayHostSession()
{
  // Must come before the lock, which OnLinkFrame and the other callbacks also take.
  StopIo();
  CScopedLock lock(Lock());
  DetachPlayers(LocalPlayers());
  m_members.clear();
}

bool CNetDPlayHostSession::Open(CSocket listener)
{
  // The port is read first, because the next line moves the listener away.
  m_port = listener.GetLocalPort();
  return m_io->Start(std::move(listener));
}

ky_string CNetDPlayHostSession::GetName() const
{
  CScopedLock lock(Lock());
  return ky_string(m_name.c_str());
}

int32_t CNetDPlayHostSession::GetPlayerCount() const
{
  CScopedLock lock(Lock());
  // Takes the server player to be a member: with it and three clients, 4 - 1 = 3.
  return int32_t(m_members.size()) - 1;
}

int32_t CNetDPlayHostSession::GetMaxPlayers() const
{
  CScopedLock lock(Lock());
  return int32_t(m_maxPlayers) - 1;
}

void CNetDPlayHostSession::EnumPlayers(ky_vector<OwnerPtr<IKyNetPlayerEnum>>& players) const
{
  CScopedLock lock(Lock());
  for (const Member& member : m_members)
  {
    if (member.id != kNetServerId)
    {
      players.push_back(
          OwnerPtr<IKyNetPlayerEnum>(new CNetDPlayPlayerEnum(ky_string(member.name.c_str()), member.id)));
    }
  }
}

IKyNetPlayerClient* CNetDPlayHostSession::CreateClientPlayer(IKyNetSystem* system, IKyNetReception* reception,
                                                             const char* name)
{
  CScopedLock lock(Lock());
  if (!name || !*name)
  {
    return RefusePlayer(DPlayResult::kOk, system, reception);
  }
  // The limit counts the server player, so a limit of 5 leaves four clients. Guests that have
  // joined but not yet made a player are not counted here, only in JoinRefusal.
  if (m_maxPlayers != 0 && m_members.size() >= m_maxPlayers)
  {
    return RefusePlayer(DPlayResult::kCantAddPlayer, system, reception);
  }
  const uint32_t id = m_nextId++;
  auto* client = new CNetDPlayPlayerClient(this, m_lock, m_log, id, name, true, system, reception);
  // Link 0 marks a local player. The member is added before the announcement so that the
  // description sent with it already lists the player.
  AddMember(id, name, 0, &client->GetPlayer());
  AnnounceJoined(id, 0);
  return client;
}

IKyNetPlayerServer* CNetDPlayHostSession::CreateServerPlayer(IKyNetSystem* system, IKyNetReception* reception)
{
  CScopedLock lock(Lock());
  if (FindMember(kNetServerId))
  {
    return RefusePlayer(DPlayResult::kCantCreatePlayer, system, reception);
  }
  auto* server = new CNetDPlayPlayerServer(this, m_lock, m_log, system, reception);
  AddMember(kNetServerId, "SERVER", 0, &server->GetPlayer());
  AnnounceJoined(kNetServerId, 0);
  return server;
}

// A message to all goes to clients only: if 1002 sends it among the server, 1001, 1002 and 1003,
// then 1001 and 1003 get it. It returns kOk even if a link fails; the server is reached only by
// its own id.
uint32_t CNetDPlayHostSession::Deliver(CNetDPlayPlayer& from, uint32_t to, const uint8_t* data, uint32_t size)
{
  const uint32_t sender = from.GetId();
  if (to == kNetAllPlayers)
  {
    for (const Member& member : m_members)
    {
      if (member.id != sender && member.id != kNetServerId)
      {
        DeliverTo(member, sender, data, size);
      }
    }
    return DPlayResult::kOk;
  }
  const Member* target = FindMember(to);
  return target ? DeliverTo(*target, sender, data, size) : DPlayResult::kInvalidPlayer;
}

// A local player gets the message straight into its queue and no frame is made; for a guest's
// player the result tells only whether the link took the frame.
uint32_t CNetDPlayHostSession::DeliverTo(const Member& member, uint32_t sender, const uint8_t* data,
                                         uint32_t size)
{
  if (member.local)
  {
    member.local->EnqueueMessage(sender, data, size);
    return DPlayResult::kOk;
  }
  return m_io->Send(member.link, TcpFrame::Make(TcpFrame::kData, sender, member.id, data, size))
             ? DPlayResult::kOk
             : DPlayResult::kConnectionLost;
}

void CNetDPlayHostSession::OnPlayerDestroyed(CNetDPlayPlayer& player)
{
  const uint32_t id = player.GetId();
  // Removed before the announcement, so that the leaving player is neither sent its own event nor
  // listed in the new description.
  RemoveMember(id);
  AnnounceLeft(id, 0);
}

uint32_t CNetDPlayHostSession::RenamePlayer(CNetDPlayPlayer& player, const char* name)
{
  Member* member = FindMember(player.GetId());
  if (!member)
  {
    return DPlayResult::kInvalidPlayer;
  }
  member->name = name;
  SendDescription();
  return DPlayResult::kOk;
}

uint32_t CNetDPlayHostSession::DestroyRemote(uint32_t id)
{
  const Member* member = FindMember(id);
  if (!member)
  {
    return DPlayResult::kInvalidPlayer;
  }
  if (member->local)
  {
    return DPlayResult::kAccessDenied; // local players leave through their owners
  }
  // The link is copied because member points into m_members and is no longer valid after
  // RemoveMember.
  const uint32_t link = member->link;
  RemoveMember(id);
  // The guest whose player it was hears it too, as its own player's end.
  AnnounceLeft(id, 0);
  // Comes after the announcement: CloseGuest erases the guest, which would then miss the news of
  // its player's end.
  CloseGuest(link);
  return DPlayResult::kOk;
}

uint32_t CNetDPlayHostSession::SetMaxPlayers(uint32_t maximum)
{
  // A limit below the present number removes nobody; it only stops later players.
  m_maxPlayers = maximum;
  SendDescription();
  return DPlayResult::kOk;
}

uint32_t CNetDPlayHostSession::AllowJoin(bool allow)
{
  // Only the join bit changes, so the password flag stays. Guests already joined are bound by it
  // too when they ask for a player.
  m_flags = allow ? (m_flags & ~TcpBodies::kJoinDisabled) : (m_flags | TcpBodies::kJoinDisabled);
  SendDescription();
  return DPlayResult::kOk;
}

void CNetDPlayHostSession::OnLinkAccepted(uint32_t link)
{
  CScopedLock lock(Lock());
  Guest guest;
  // The address is kept with the guest because the password waits and the seat shares go by
  // address, not by link.
  guest.peer = m_io->GetPeer(link);
  m_guests[link] = guest;
}

void CNetDPlayHostSession::OnLinkFrame(uint32_t link, const TcpFrame::Header& header, const uint8_t* body)
{
  CScopedLock lock(Lock());
  const auto found = m_guests.find(link);
  if (found == m_guests.end())
  {
    return; // refused or dropped; what it still sends is ignored
  }
  switch (found->second.phase)
  {
  case Guest::kHello:
    OnHello(link, found->second, header, body);
    break;
  case Guest::kProof:
    OnProof(link, found->second, header, body);
    break;
  case Guest::kJoined:
    OnGuestFrame(link, header, body);
    break;
  }
}

void CNetDPlayHostSession::OnLinkClosed(uint32_t link)
{
  CScopedLock lock(Lock());
  m_guests.erase(link);
  // The ids are gathered first, since RemoveMember erases from the vector being walked. If the
  // player was removed earlier, as by CloseGuest's callers, nothing is found here and nobody is
  // told twice.
  std::vector<uint32_t> gone;
  for (const Member& member : m_members)
  {
    if (member.link == link)
    {
      gone.push_back(member.id);
    }
  }
  for (const uint32_t id : gone)
  {
    RemoveMember(id);
    AnnounceLeft(id, link);
  }
}

// guest refers into m_guests, and Refuse and DropLink erase that entry, so each branch that calls
// them returns at once and must not touch guest again.
void CNetDPlayHostSession::OnHello(uint32_t link, Guest& guest, const TcpFrame::Header& header,
                                   const uint8_t* body)
{
  // A frame of another kind takes the same path as a hello that cannot be read.
  const auto hello =
      header.kind == TcpFrame::kHello ? TcpBodies::DecodeHello(body, header.length) : std::nullopt;
  if (!hello)
  {
    DropLink(link, "Error invalid hello");
    return;
  }
  // Answered before the application and version checks, so a listing needs neither to match. The
  // link never joins and closes once the answer is sent.
  if (hello->purpose == TcpBodies::kQuery)
  {
    m_io->MarkGreeted(link);
    // A password game's players are named only to those who gave it.
    m_io->Send(link, TcpFrame::Make(TcpFrame::kSessionInfo, kNetServerId, 0,
                                    TcpBodies::EncodeDescription(Describe(m_password.empty()))));
    m_guests.erase(link);
    m_io->CloseAfterSend(link);
    return;
  }
  if (!(hello->application == m_application))
  {
    Refuse(link, DPlayResult::kUnknownApplication);
    return;
  }
  if (hello->version != TcpFrame::kProtocolVersion)
  {
    Refuse(link, DPlayResult::kUnsupported);
    return;
  }
  // An address waiting after a wrong password gets no challenge to answer.
  if (!m_password.empty() && MustWait(guest.peer))
  {
    Refuse(link, DPlayResult::kLogonDenied);
    return;
  }
  // One address's held place counts where the guest would take its own:
  // here without a password, after its proof with one (a wrong password is
  // told as such).
  if (const uint32_t refusal = JoinRefusal(link, m_password.empty()))
  {
    Refuse(link, refusal);
    return;
  }
  if (m_password.empty())
  {
    Welcome(link, guest);
    return;
  }
  // Without a nonce the join is refused; going on would challenge the guest with the zeroed one a
  // Guest starts with.
  const auto nonce = m_makeNonce();
  if (!nonce)
  {
    Refuse(link, DPlayResult::kGeneric);
    return;
  }
  // Kept with the guest because OnProof must check the answer against the very nonce that was
  // sent.
  guest.nonce = *nonce;
  guest.phase = Guest::kProof;
  m_io->Send(link, TcpFrame::Make(TcpFrame::kChallenge, kNetServerId, 0, nonce->data(), nonce->size()));
}

void CNetDPlayHostSession::OnProof(uint32_t link, const Guest& guest, const TcpFrame::Header& header,
                                   const uint8_t* body)
{
  if (header.kind != TcpFrame::kProof)
  {
    DropLink(link, "Error invalid proof");
    return;
  }
  // Answers from one address made side by side are checked one wait apart.
  if (MustWait(guest.peer))
  {
    // Even a right answer is turned away while the wait runs. It is not looked at, so it does not
    // count as another wrong one.
    Refuse(link, DPlayResult::kLogonDenied);
    return;
  }
  if (!JoinProof::CheckProof(guest.nonce, m_password.c_str(), body, header.length))
  {
    // Counted before Refuse, which erases the guest that the address is read from.
    CountWrongPassword(guest.peer);
    Refuse(link, DPlayResult::kInvalidPassword);
    return;
  }
  // A right password clears the record, so a later mistake starts again at the shortest wait.
  m_tries.erase(guest.peer);
  // The session may have filled or closed while the guest was answering.
  if (const uint32_t refusal = JoinRefusal(link, true))
  {
    Refuse(link, refusal);
    return;
  }
  // The entry is still there, so the lookup creates nothing; it only gives Welcome the guest it
  // may change.
  Welcome(link, m_guests[link]);
}

// Counts the members plus the places held by joined guests without a player. With a limit of 6,
// four members and one such guest make 5, so one more may join; the next finds 6 and is refused.
uint32_t CNetDPlayHostSession::JoinRefusal(uint32_t joining, bool byAddress) const
{
  if (m_flags & TcpBodies::kJoinDisabled)
  {
    return DPlayResult::kNoNewPlayers;
  }
  // A joined guest without its player yet holds a place for the one it
  // makes, for a handshake's step at most; one address holds one such place
  // and no more seats than its share, so that a stranger joining over and
  // over leaves the other seats free.
  const auto found = m_guests.find(joining);
  // An address of 0 stands for unknown and matches no other guest, so such a link is bound only by
  // the session's total.
  const uint32_t peer = found != m_guests.end() ? found->second.peer : 0;
  std::size_t taken = m_members.size();
  std::size_t ofAddress = 0;
  bool addressHolds = false;
  for (const auto& [link, guest] : m_guests)
  {
    // Links still at hello or proof hold no place, so a guest that stalls there keeps nobody out.
    if (link == joining || guest.phase != Guest::kJoined)
    {
      continue;
    }
    const bool holding = !guest.seated;
    const bool sameAddress = peer != 0 && guest.peer == peer;
    // A seated guest's player is already among the members; adding it again would count it twice.
    taken += holding ? 1 : 0;
    ofAddress += sameAddress ? 1 : 0;
    addressHolds = addressHolds || (sameAddress && holding);
  }
  if (byAddress && (addressHolds || ofAddress >= AddressShare()))
  {
    return DPlayResult::kCantAddPlayer;
  }
  return m_maxPlayers != 0 && taken >= m_maxPlayers ? DPlayResult::kCantAddPlayer : DPlayResult::kOk;
}

// Half the seats not taken by local players, rounded up. With a limit of 8 and two local players
// there are 6 seats and a share of (6 + 1) / 2 = 3; with a limit of 3 and one local player the
// result of 1 is raised to 2. Without a limit the share is unbounded, though one address still
// holds only one place without a player.
std::size_t CNetDPlayHostSession::AddressShare() const
{
  if (m_maxPlayers == 0)
  {
    return SIZE_MAX;
  }
  const auto local = std::size_t(
      std::count_if(m_members.begin(), m_members.end(), [](const Member& member) { return member.local; }));
  const std::size_t seats = m_maxPlayers > local ? m_maxPlayers - local : 0;
  return std::max(kLeastAddressShare, (seats + 1) / 2);
}

// An entry whose wait is over stays in the map, so that the next wrong password from there waits
// longer still.
bool CNetDPlayHostSession::MustWait(uint32_t peer) const
{
  const auto found = m_tries.find(peer);
  return found != m_tries.end() && std::chrono::steady_clock::now() < found->second.until;
}

void CNetDPlayHostSession::CountWrongPassword(uint32_t peer)
{
  const auto now = std::chrono::steady_clock::now();
  if (m_tries.size() >= kTriesKept)
  {
    // Addresses still waiting are kept whatever the size, or they would get out of their wait. A
    // forgotten one starts again from its first wrong password.
    std::erase_if(m_tries, [now](const auto& entry) { return entry.second.until <= now; });
  }
  Tries& tries = m_tries[peer];
  tries.wrong = std::min(tries.wrong + 1, kWrongCounted);
  // Doubles with each wrong password: a passwordWaitMs of 1000 gives 1000 for the first, 1000 << 2
  // = 4000 for the third, and so on up to passwordWaitMaxMs. The capped count keeps the shift at
  // 29 or less, which a 32-bit wait widened to long long can take without overflow.
  const long long wait = std::min<long long>(
      static_cast<long long>(m_timings.passwordWaitMs) << (tries.wrong - 1), m_timings.passwordWaitMaxMs);
  tries.until = now + std::chrono::milliseconds(wait);
  const std::string address = TcpAddress::Ipv4Text(peer);
  ReportDPlayError(m_log, "DPlaySession", ("Error wrong password from " + address).c_str(),
                   DPlayResult::kInvalidPassword);
  for (const Member& member : m_members)
  {
    // Only the host's own clients are told; the server player and the guests are not.
    if (member.local && member.id != kNetServerId)
    {
      member.local->EnqueueSystem(SingleSystemMessages::MakeWrongPassword(peer));
    }
  }
}

// From here the guest gets announcements and its frames go to OnGuestFrame, but it has no player
// yet and only holds a place. The names can be sent, as a password, if there is one, has been
// proved.
void CNetDPlayHostSession::Welcome(uint32_t link, Guest& guest)
{
  guest.phase = Guest::kJoined;
  m_io->MarkJoined(link);
  m_io->Send(link,
             TcpFrame::Make(TcpFrame::kWelcome, kNetServerId, 0, TcpBodies::EncodeDescription(Describe())));
}

// The reason is queued before the link is told to close. The guest's entry is gone on return, so
// references to it are dead.
void CNetDPlayHostSession::Refuse(uint32_t link, uint32_t result)
{
  m_io->Send(link, TcpFrame::Make(TcpFrame::kRefuse, kNetServerId, 0, TcpBodies::EncodeWord(result)));
  m_guests.erase(link);
  m_io->CloseAfterSend(link);
}

// A player the link had made stays a member for now; OnLinkClosed removes and announces it when
// the link ends.
void CNetDPlayHostSession::DropLink(uint32_t link, const char* reason)
{
  ReportDPlayError(m_log, "DPlaySession", reason, 0);
  m_io->Send(link, TcpFrame::Make(TcpFrame::kClose, kNetServerId, 0,
                                  TcpBodies::EncodeWord(TcpFrame::kCloseBadFrame)));
  m_guests.erase(link);
  m_io->CloseAfterSend(link);
}

void CNetDPlayHostSession::CloseGuest(uint32_t link)
{
  // Local players have link 0 and nothing to close. The count from erase lets only the first call
  // close the link.
  if (link != 0 && m_guests.erase(link) != 0)
  {
    m_io->CloseAfterSend(link);
  }
}

void CNetDPlayHostSession::OnGuestFrame(uint32_t link, const TcpFrame::Header& header, const uint8_t* body)
{
  switch (header.kind)
  {
  case TcpFrame::kData:
  {
    // A guest speaks only for its own players, and only to the server.
    const Member* server = FindMember(kNetServerId);
    // Also fails while the session has no server player yet. The message is then lost, but the
    // link stays open.
    if (!FindGuestMember(link, header.sender) || header.receiver != kNetServerId || !server)
    {
      ReportDPlayError(m_log, "DPlaySession", "Error invalid sender", 0);
      return;
    }
    DeliverTo(*server, header.sender, body, header.length);
    return;
  }
  case TcpFrame::kCreatePlayer:
    OnGuestCreatePlayer(link, header, body);
    return;
  case TcpFrame::kSetName:
  {
    const auto name = TcpBodies::DecodeText(body, header.length);
    Member* member = FindGuestMember(link, header.sender);
    // An unusable name or a player of another link is passed over without a reply, and the link
    // stays.
    if (name && !name->empty() && member)
    {
      member->name = *name;
      SendDescription();
    }
    return;
  }
  case TcpFrame::kDestroyPlayer:
    if (FindGuestMember(link, header.sender))
    {
      // With the member gone before the link closes, OnLinkClosed finds nothing more to announce.
      // The guest's own link is skipped, as it asked for this.
      RemoveMember(header.sender);
      AnnounceLeft(header.sender, link);
      CloseGuest(link);
    }
    return;
  default:
    DropLink(link, "Error invalid frame kind");
    return;
  }
}

void CNetDPlayHostSession::OnGuestCreatePlayer(uint32_t link, const TcpFrame::Header& header,
                                               const uint8_t* body)
{
  const auto name = TcpBodies::DecodeText(body, header.length);
  if (!name || name->empty())
  {
    DropLink(link, "Error invalid player name");
    return;
  }
  Guest& guest = m_guests[link];
  // Once joining is closed, a guest already in makes no further players;
  // a link makes one player, as the game's own guest does.
  const uint32_t refusal = (m_flags & TcpBodies::kJoinDisabled) != 0 ? DPlayResult::kNoNewPlayers
                           : guest.seated || (m_maxPlayers != 0 && m_members.size() >= m_maxPlayers)
                               ? DPlayResult::kCantAddPlayer
                               : DPlayResult::kOk;
  // Unlike Refuse, this turns down only the player: the link stays joined.
  if (refusal != DPlayResult::kOk)
  {
    m_io->Send(link, TcpFrame::Make(TcpFrame::kRefuse, kNetServerId, 0, TcpBodies::EncodeWord(refusal)));
    return;
  }
  const uint32_t id = m_nextId++;
  // The held place turns into a member within one locked step, so the seat is counted once
  // throughout.
  guest.seated = true;
  AddMember(id, *name, link, nullptr);
  m_io->MarkSeated(link);
  // The id goes out before the announcement, so the guest has made its player by the time the new
  // description reaches it.
  m_io->Send(link, TcpFrame::Make(TcpFrame::kPlayerId, kNetServerId, id, TcpBodies::EncodeWord(id)));
  AnnounceJoined(id, link);
}

// The pointer goes into the vector and is good only until a member is added or removed.
CNetDPlayHostSession::Member* CNetDPlayHostSession::FindMember(uint32_t id)
{
  const auto found = std::find_if(m_members.begin(), m_members.end(),
                                  [id](const Member& member) { return member.id == id; });
  return found != m_members.end() ? &*found : nullptr;
}

// The link must match as well as the id, so a guest cannot speak for, rename or remove another's
// player. Link 0 is ruled out because the local players carry it.
CNetDPlayHostSession::Member* CNetDPlayHostSession::FindGuestMember(uint32_t link, uint32_t id)
{
  Member* member = FindMember(id);
  return member && member->link == link && link != 0 ? member : nullptr;
}

void CNetDPlayHostSession::AddMember(uint32_t id, const std::string& name, uint32_t link,
                                     CNetDPlayPlayer* local)
{
  m_members.push_back(Member{id, name, link, local});
}

void CNetDPlayHostSession::RemoveMember(uint32_t id)
{
  m_members.erase(std::remove_if(m_members.begin(), m_members.end(),
                                 [id](const Member& member) { return member.id == id; }),
                  m_members.end());
}

void CNetDPlayHostSession::AnnounceJoined(uint32_t id, uint32_t skip)
{
  for (const Member& member : m_members)
  {
    if (member.local && member.id != id)
    {
      member.local->EnqueueSystem(SingleSystemMessages::MakePlayerCreated(id));
    }
  }
  AnnounceToGuests(TcpFrame::kPlayerJoined, id, skip);
}

// Needs no test against the leaving id, since callers remove the member first.
void CNetDPlayHostSession::AnnounceLeft(uint32_t id, uint32_t skip)
{
  for (const Member& member : m_members)
  {
    if (member.local)
    {
      member.local->EnqueueSystem(SingleSystemMessages::MakePlayerDestroyed(id));
    }
  }
  AnnounceToGuests(TcpFrame::kPlayerLeft, id, skip);
}

void CNetDPlayHostSession::AnnounceToGuests(uint32_t kind, uint32_t id, uint32_t skip)
{
  const TcpBodies::PlayerEvent event{id, id == kNetServerId ? TcpBodies::kServerPlayer : 0};
  const std::vector<uint8_t> frame =
      TcpFrame::Make(kind, kNetServerId, 0, TcpBodies::EncodePlayerEvent(event));
  for (const auto& [link, guest] : m_guests)
  {
    if (guest.phase == Guest::kJoined && link != skip)
    {
      m_io->Send(link, frame);
    }
  }
  // Goes to the skipped link too: that guest misses the event but still needs the new list of
  // players.
  SendDescription();
}

// Sends the whole state rather than the change, so it must be called after a change to the
// members, a name, the limit or the flags.
void CNetDPlayHostSession::SendDescription()
{
  const std::vector<uint8_t> frame =
      TcpFrame::Make(TcpFrame::kSessionInfo, kNetServerId, 0, TcpBodies::EncodeDescription(Describe()));
  for (const auto& [link, guest] : m_guests)
  {
    if (guest.phase == Guest::kJoined)
    {
      m_io->Send(link, frame);
    }
  }
}

// Without names each player becomes id 0 with an empty name. The server flag stays, so a reader
// can still tell the server from the clients it counts.
TcpBodies::Description CNetDPlayHostSession::Describe(bool names) const
{
  TcpBodies::Description description;
  description.application = m_application;
  description.flags = m_flags;
  description.maxPlayers = m_maxPlayers;
  description.name = m_name;
  for (const Member& member : m_members)
  {
    // Unnamed players still count for the listing's numbers.
    const uint32_t flags = member.id == kNetServerId ? TcpBodies::kServerPlayer : 0;
    description.players.push_back(names ? TcpBodies::Player{member.id, flags, member.name}
                                        : TcpBodies::Player{0, flags, std::string()});
  }
  return description;
}

std::vector<CNetDPlayPlayer*> CNetDPlayHostSession::LocalPlayers() const
{
  std::vector<CNetDPlayPlayer*> players;
  for (const Member& member : m_members)
  {
    if (member.local)
    {
      players.push_back(member.local);
    }
  }
  return players;
}
