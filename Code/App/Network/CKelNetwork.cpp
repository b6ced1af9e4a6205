/*
 * Owns the network objects of this process and is the host the client calls back into. A game is
 * built up in order: service, session, local player, then a server if this machine runs one, and
 * the client. Incoming messages go from the player through ReceiveOne to the dispatcher; outgoing
 * ones are written to a bit stream and sent by SendToServer. CloseNetwork takes everything down
 * from the client to the service, since the later objects were built on the earlier ones. Phase
 * makers and the client hook are static and outlast each network object.
 */
#include "App/Network/CKelNetwork.h"

#include "App/GameLog.h"
#include "App/Phases/CPhaseEndGame.h"
#include "App/Phases/CPhaseMenus.h"
#include "App/Server/CGameServerEnvironment.h"
#include "App/Server/ServerRules.h"
#include "App/Shell/CKelmora.h"
#include "Base/Settings/CKelSettings.h"
#include "Base/Shell/DeleteLater.h"
#include "Base/Streams/CStreamBits.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CPhase.h"
#include "Client/Session/ClientTexts.h"
#include "ImgLib/Tables/ImgData.h"
#include "Interface/Texts/InterfText.h"
#include "Network2/CKyNetReceptionWnd.h"
#include "Network2/CKyNetSystemProxy.h"
#include "Network2/CNetMsg.h"
#include "Network2/IKyNetPlayerClient.h"
#include "Network2/IKyNetService.h"
#include "Network2/IKyNetSession.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFraming.h"
#include "Server/Rules/Owners.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <cstdio>
#include <typeinfo>

namespace
{
// The network version the server logic is built for.
constexpr std::int32_t kServerVersion = CKelNetwork::kNetworkVersion;

// A phase that shows nothing, for the phases no screen has been given yet.
ClientPhaseMakers& Makers()
{
  // Made on first use and never deleted, so the makers can be set before a CKelNetwork exists and
  // stay valid until the process ends.
  static auto* makers = new ClientPhaseMakers;
  return *makers;
}

std::function<void(CKelClient*)>& ClientCreated()
{
  static auto* created = new std::function<void(CKelClient*)>;
  return *created;
}
}

CKelNetwork::CKelNetwork(CKelSettings& settings, HWND window, UINT message)
    : m_settings(settings), m_window(window), m_message(message)
{
  // The session's boxes and lines are the interface's texts.
  SetClientTextSource([](const char* textId) { return std::string(InterfText(CKelmoraID(textId))); });
}

CKelNetwork::~CKelNetwork()
{
  // The box's callback holds this object, so the box is closed before any member goes.
  m_box.Close();
  // Nothing runs in the client now, and on its way out it tells this host:
  // it ends before the host, not on the delete-later list after it.
  m_client.reset();
  // The client is already gone, so its DeleteLater call in there gets null and the rest is
  // released in the usual order.
  CloseNetwork();
  SetClientTextSource(nullptr);
}

const GUID& CKelNetwork::GetAppGuid()
{
  static const GUID key = {0x5A6F7276, 0x6174, 0x4B65, {0x8C, 0x31, 0x0E, 0x57, 0xA2, 0x19, 0x64, 0xD3}};
  return key;
}

void CKelNetwork::SetPhaseMakers(ClientPhaseMakers makers)
{
  Makers() = std::move(makers);
}

void CKelNetwork::SetClientCreated(std::function<void(CKelClient*)> created)
{
  ClientCreated() = std::move(created);
}

void CKelNetwork::SetNetService(IKyNetService* service, bool network)
{
  m_service.Reset(service);
  m_network = network;
}

void CKelNetwork::SetNetSession(IKyNetSession* session)
{
  m_session.Reset(session);
}

bool CKelNetwork::CreateNetPlayer(const char* name)
{
  // The name is kept as the default even when no session exists and the call then fails; a null
  // name is kept as empty text.
  m_settings.SetDefPlayer(name != nullptr ? name : "");
  // The old player leaves before the new one is created, so the two are not in the session
  // together.
  m_player.Reset();
  if (!m_session)
    return false;
  m_player.Reset(m_session->CreateClientPlayer(nullptr, new CKyNetReceptionWnd(m_window, m_message), name));
  return m_player.Get() != nullptr;
}

void CKelNetwork::SetNetSystem(IKyNetSystem* system)
{
  // The handler belongs to the player, so this has an effect only after CreateNetPlayer has
  // succeeded, and a new player needs it set again.
  if (m_player)
    m_player->SetSystemHandler(new CKyNetSystemProxy(system));
}

bool CKelNetwork::CreateServerFromDatabase(const CKelmoraID& scenario, const CKelmoraID& campaign,
                                           int players)
{
  return StartServer(new CKelServerBuilderFull(scenario, campaign, players, true, m_network, kServerVersion));
}

bool CKelNetwork::CreateServerFromScenarioFile(const char* file, const CKelmoraID& campaign, int players)
{
  return StartServer(new CKelServerBuilderFull(file, campaign, players, true, m_settings.GetRandom(),
                                               m_network, kServerVersion));
}

bool CKelNetwork::CreateServerFromSaveFile(const char* file, const CKelmoraID& campaign, int players)
{
  // The false sets a saved game apart from the two new-game servers above, which pass true in its
  // place.
  return StartServer(new CKelServerBuilderFull(file, campaign, players, false, m_settings.GetRandom(),
                                               m_network, kServerVersion));
}

bool CKelNetwork::StartServer(IKelServerBuilder* builder)
{
  // The earlier server is destroyed first, so a failed start leaves no server rather than the old
  // one.
  m_server.reset();
  if (!m_session)
  {
    // The builder was made by the caller for the server; without a server to take it, it has to be
    // deleted here.
    delete builder;
    WriteLog("Kelmora: no session to start the server on");
    return false;
  }
  if (SmartPtr<ImgData> tables = ImgData::Get())
    PrepareServerRules(tables->GetBags());
  // Made for the first server and reused by later ones until CloseNetwork releases it.
  if (!m_environment)
    m_environment = std::make_unique<CGameServerEnvironment>(m_settings.GetScenariosFolder(),
                                                             m_settings.GetSaveGameFolder());
  m_server = std::make_unique<CKelServer>(m_session.Get(), builder);
  if (!m_server->Start())
  {
    WriteLog("Kelmora: the server thread did not start");
    m_server.reset();
    return false;
  }
  m_runsServer = true;
  return true;
}

void CKelNetwork::CreateClient()
{
  // A client replaced from one of its own handlers ends after it.
  DeleteLater(m_client.release());
  // While the constructor runs, GetClient() returns null, as the old client has already been
  // released. The hook below runs after the assignment and can use GetClient().
  m_client = std::make_unique<CKelClient>(this);
  if (ClientCreated())
    ClientCreated()(m_client.get());
}

void CKelNetwork::CloseNetwork()
{
  // Whatever asked for the close may be running in the client (a lost
  // session's box) or in a message handler: the client ends after it.
  DeleteLater(m_client.release());
  // The server is stopped and destroyed before the environment made for it and the session it was
  // given. The player likewise goes before the session that created it.
  if (m_server)
    m_server->Stop();
  m_server.reset();
  m_environment.reset();
  m_player.Reset();
  m_session.Reset();
  m_service.Reset();
  m_network = false;
  m_runsServer = false;
}

bool CKelNetwork::ReceiveOne()
{
  // Handles at most one message per call. With three waiting, one is dispatched and the result is
  // true for the two left, so the caller knows to call again.
  if (!m_player)
    return false;
  // The message buffer is made for the first message a game receives, not
  // when the program starts.
  if (m_buffer.empty())
    m_buffer.resize(CNetMsg::kMaxSize);
  std::uint32_t sender = 0;
  // A result that is neither an error nor a message dispatches nothing. The dispatcher is told the
  // size of the whole buffer, not the length of the message.
  const std::int32_t result = m_player->ReceiveMessage(sender, m_buffer.data());
  if (result == IKyNetPlayer::kReceiveError)
    WriteLog("client: error checking messages");
  else if (result == IKyNetPlayer::kReceiveMessage)
    m_dispatcher.Dispatch(m_buffer.data(), sender, static_cast<int>(m_buffer.size()));
  // A handler may have closed the network.
  return m_player && m_player->GetMessageCount() > 0;
}

std::uint32_t CKelNetwork::GetPlayerId() const
{
  return m_player ? m_player->GetId() : 0;
}

IKyNetPlayer* CKelNetwork::GetLocalPlayer()
{
  return m_player.Get();
}

bool CKelNetwork::SendToServer(CNetMsg& message)
{
  CStreamBits stream;
  // A failed write, a missing player and a failed send all end in the same log line, with the
  // message's type name and the stream's size.
  const bool written = WriteNetMsg(message, stream);
  if (written && m_player && m_player->SendMessage(kNetServerId, stream.GetData()))
    return true;
  char line[256];
  std::snprintf(line, sizeof line, "Kelmora: Error sending message %s (%d)", typeid(message).name(),
                static_cast<int>(stream.GetSize()));
  WriteLog(line);
  return false;
}

void CKelNetwork::ReturnToMenus()
{
  CKelmora::GetInstance().ReturnToMenus();
}

void CKelNetwork::WriteLog(const char* text)
{
  ::WriteLog(text);
}

CKelmoraID CKelNetwork::GetObjectOwner(const IKelmoraObjectMap* map, CKelmoraID object)
{
  // An object without an owner gives a default-constructed identifier, so the client never handles
  // a null pointer.
  const CKelmoraID* owner = ::GetObjectOwner(map, &object);
  return owner != nullptr ? *owner : CKelmoraID();
}

CPhase* CKelNetwork::CreateMenusPhase(CKelClient* client)
{
  // The phase is made by the screens' maker when one was set, otherwise by the application's own
  // class. CreateEndGamePhase chooses in the same way.
  return Makers().menus ? Makers().menus(client) : new CPhaseMenus(client);
}

CPhase* CKelNetwork::CreateGamePhase(CKelClient* client, uint8_t first)
{
  return CKelmora::GetInstance().CreateGamePhase(client, first != 0);
}

CPhase* CKelNetwork::CreateEndGamePhase(CKelClient* client, const CCmdScenarioEndMsg& end)
{
  return Makers().endGame ? Makers().endGame(client, end) : new CPhaseEndGame(client, end);
}

void CKelNetwork::ShowMessageBox(const char* text, CKelClient* owner)
{
  m_box.Close();
  m_boxOwner = owner;
  m_box.Show(text != nullptr ? text : "", 0, [this](bool) { OnBoxClosed(); });
}

void CKelNetwork::OnBoxClosed()
{
  // Cleared before the call, because the client may show its next box from OnMessageBoxClosed and
  // that sets the owner anew.
  CKelClient* owner = m_boxOwner;
  m_boxOwner = nullptr;
  // The owner is compared as a pointer and used only if it is still the current client. A client
  // replaced while its box was open gets no call.
  if (owner != nullptr && owner == m_client.get())
    owner->OnMessageBoxClosed();
}
