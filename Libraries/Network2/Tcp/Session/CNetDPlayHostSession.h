#pragma once

#include "Network2/Tcp/Session/CNetDPlaySession.h"
#include "Network2/Tcp/Wire/JoinProof.h"
#include "Network2/Tcp/Wire/TcpBodies.h"
#include "Platform/Com/GUID.h"
#include "Platform/Net/CSocket.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>

// The session this process created: it listens for guests, runs the join
// handshake on the I/O thread (application and protocol version, then a
// challenge when the session has a password), hands out player ids, routes
// messages between its local players and the guests' players, and tells
// every player when another joins or leaves.
//
// What a stranger can take is bounded: a link makes one player in its life
// and goes when that player goes; one address holds at most its share of
// the seats (`AddressShare`); an address that gave a wrong password waits
// longer after each before its next password is checked, and the host's
// log and local players hear of each wrong one. A password game's listing
// names none of its players.
class CNetDPlayHostSession : public CNetDPlaySession
{
public:
  CNetDPlayHostSession(CNetDPlayService* service, const GUID& application, const char* name,
                       const char* password);
  ~CNetDPlayHostSession() override;

  // Starts serving guests on the listening socket.
  bool Open(CSocket listener);
  // The port guests connect to.
  uint16_t GetPort() const noexcept { return m_port; }
  // Where the challenges' nonces come from: the system's cryptographic
  // generator unless a harness that must answer its own challenges sets a
  // known source.
  using NonceMaker = std::function<std::optional<JoinProof::Nonce>()>;
  void SetNonceMaker(NonceMaker maker) { m_makeNonce = std::move(maker); }

  ky_string GetName() const override;
  int32_t GetPlayerCount() const override;
  int32_t GetMaxPlayers() const override;
  void EnumPlayers(ky_vector<OwnerPtr<IKyNetPlayerEnum>>& players) const override;
  IKyNetPlayerClient* CreateClientPlayer(IKyNetSystem* system, IKyNetReception* reception,
                                         const char* name) override;
  IKyNetPlayerServer* CreateServerPlayer(IKyNetSystem* system, IKyNetReception* reception) override;

  uint32_t Deliver(CNetDPlayPlayer& from, uint32_t to, const uint8_t* data, uint32_t size) override;
  void OnPlayerDestroyed(CNetDPlayPlayer& player) override;
  uint32_t RenamePlayer(CNetDPlayPlayer& player, const char* name) override;
  uint32_t DestroyRemote(uint32_t id) override;
  uint32_t SetMaxPlayers(uint32_t maximum) override;
  uint32_t AllowJoin(bool allow) override;

  void OnLinkAccepted(uint32_t link) override;
  void OnLinkFrame(uint32_t link, const TcpFrame::Header& header, const uint8_t* body) override;
  void OnLinkClosed(uint32_t link) override;

private:
  // A player of the session: local (a player object here) or a guest's.
  struct Member
  {
    uint32_t id;
    std::string name;
    uint32_t link; // 0 for a local player
    CNetDPlayPlayer* local;
  };
  struct Guest
  {
    enum Phase
    {
      kHello,
      kProof,
      kJoined,
    } phase = kHello;
    JoinProof::Nonce nonce{};
    // The peer's IPv4 address.
    uint32_t peer = 0;
    // The link has made its player.
    bool seated = false;
  };
  // Wrong passwords from one address, and until when the next one is not
  // checked.
  struct Tries
  {
    uint32_t wrong = 0;
    std::chrono::steady_clock::time_point until;
  };

  void OnHello(uint32_t link, Guest& guest, const TcpFrame::Header& header, const uint8_t* body);
  void OnProof(uint32_t link, const Guest& guest, const TcpFrame::Header& header, const uint8_t* body);
  void OnGuestFrame(uint32_t link, const TcpFrame::Header& header, const uint8_t* body);
  void OnGuestCreatePlayer(uint32_t link, const TcpFrame::Header& header, const uint8_t* body);
  // The result that refuses the link's join now, 0 when it may join.
  uint32_t JoinRefusal(uint32_t link, bool byAddress) const;
  // The most seats the guests of one address hold, those joined and still
  // making their player included.
  std::size_t AddressShare() const;
  // The address still waits after a wrong password.
  bool MustWait(uint32_t peer) const;
  void CountWrongPassword(uint32_t peer);
  // Ends a joined guest's link once its player has gone.
  void CloseGuest(uint32_t link);
  void Welcome(uint32_t link, Guest& guest);
  void Refuse(uint32_t link, uint32_t result);
  // Closes the link for the peer's fault: the log says what, the peer
  // hears that it sent what the host cannot read.
  void DropLink(uint32_t link, const char* reason);

  Member* FindMember(uint32_t id);
  // The member of that id that came over the link, or null.
  Member* FindGuestMember(uint32_t link, uint32_t id);
  void AddMember(uint32_t id, const std::string& name, uint32_t link, CNetDPlayPlayer* local);
  void RemoveMember(uint32_t id);
  // Tells every other player; the guest link `skip` hears nothing.
  void AnnounceJoined(uint32_t id, uint32_t skip);
  void AnnounceLeft(uint32_t id, uint32_t skip);
  void AnnounceToGuests(uint32_t kind, uint32_t id, uint32_t skip);
  void SendDescription();
  // The session as a guest sees it; the players' names only for those who
  // may know them.
  TcpBodies::Description Describe(bool names = true) const;
  uint32_t DeliverTo(const Member& member, uint32_t sender, const uint8_t* data, uint32_t size);
  std::vector<CNetDPlayPlayer*> LocalPlayers() const;

  GUID m_application;
  std::string m_name;
  std::string m_password;
  uint32_t m_flags = 0;
  uint32_t m_maxPlayers = 0; // the server player counted; 0 for no limit
  uint16_t m_port = 0;
  std::vector<Member> m_members;
  std::map<uint32_t, Guest> m_guests;
  std::map<uint32_t, Tries> m_tries;
  uint32_t m_nextId;
  NonceMaker m_makeNonce = JoinProof::MakeNonce;
};
