#pragma once

#include "Network2/IKyNetSystem.h"
#include "Network2/Tcp/Session/CNetDPlaySession.h"
#include "Network2/Tcp/Wire/TcpBodies.h"
#include "Platform/Net/CSocket.h"

#include <condition_variable>
#include <optional>
#include <string>
#include <vector>

// A session this process joined: one link to the host. Its players' messages
// go to the host's server player; what the host sends, its player events and
// the session's description come back over the link. When the link ends,
// for whatever reason, every local player hears that the session is lost,
// and why: the reason the host gave in its close frame, else a silent or a
// cut link.
class CNetDPlayPlayerClient;

class CNetDPlayGuestSession : public CNetDPlaySession
{
public:
  CNetDPlayGuestSession(CNetDPlayService* service, TcpBodies::Description description);
  ~CNetDPlayGuestSession() override;

  // Takes the joined socket and the bytes read past the handshake.
  bool Open(CSocket socket, std::vector<uint8_t> received);

  ky_string GetName() const override;
  int32_t GetPlayerCount() const override;
  int32_t GetMaxPlayers() const override;
  void EnumPlayers(ky_vector<OwnerPtr<IKyNetPlayerEnum>>& players) const override;
  // Asks the host for the player's id and waits for the answer.
  IKyNetPlayerClient* CreateClientPlayer(IKyNetSystem* system, IKyNetReception* reception,
                                         const char* name) override;
  // Only the host has a server player.
  IKyNetPlayerServer* CreateServerPlayer(IKyNetSystem* system, IKyNetReception* reception) override;

  uint32_t Deliver(CNetDPlayPlayer& from, uint32_t to, const uint8_t* data, uint32_t size) override;
  void OnPlayerDestroyed(CNetDPlayPlayer& player) override;
  uint32_t RenamePlayer(CNetDPlayPlayer& player, const char* name) override;

  void OnLinkFrame(uint32_t link, const TcpFrame::Header& header, const uint8_t* body) override;
  void OnLinkClosed(uint32_t link) override;

private:
  // A player asked of the host: the I/O thread makes it when the id comes,
  // so that no message for it can arrive before it exists.
  struct Request
  {
    std::string name;
    IKyNetSystem* system = nullptr;
    IKyNetReception* reception = nullptr;
    CNetDPlayPlayerClient* made = nullptr;
    uint32_t result = 0;
    bool answered = false;
  };

  void OnPlayerAnswer(const TcpFrame::Header& header, const uint8_t* body);
  NetLoss LossOf(uint32_t link) const;
  void Answer(uint32_t result);
  void TellPlayers(const ky_vector<uint8_t>& event, uint32_t skip);
  bool SendToHost(uint32_t kind, uint32_t sender, const void* body, std::size_t size);

  TcpBodies::Description m_description;
  std::vector<CNetDPlayPlayer*> m_players;
  uint32_t m_link = 0;        // 0 once the link has ended
  uint32_t m_closeReason = 0; // the host's close frame's, 0 before one
  std::optional<Request> m_request;
  std::condition_variable_any m_answered;
};
