/*
 * Runs the server as a message-driven thread: OnInit builds the receiver, the endpoint and the
 * logic, and OnExit takes them down. Network data is announced by a posted message, on which
 * OnMessagesWaiting lets the receiver take a step and dispatch to the maps registered with
 * m_dispatcher. Send serialises into one buffer shared by its calls, so calls must not overlap.
 * Joins and departures are passed on only while the logic exists.
 */
#include "Server/Thread/CKelServer.h"

#include "Base/Shell/CKyUIController.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Streams/CStreamBits.h"
#include "Network2/CKyNetReceptionWnd.h"
#include "Network2/CKyNetSystemProxy.h"
#include "Network2/CNetMsg.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgReceiver.h"
#include "Network2/IKyNetPlayerServer.h"
#include "Network2/IKyNetSession.h"
#include "Network2/NetMsgFraming.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/IKelServerBuilder.h"
#include "Server/Thread/ServerEnvironment.h"

CKelServer::CKelServer(IKyNetSession* session, IKelServerBuilder* builder, uint32_t timerPeriod)
    : CKyThread(timerPeriod), m_session(session), m_builder(builder), m_dispatcher(new CNetMsgDispatcher)
{
}

CKelServer::~CKelServer()
{
  // The thread has to end while the members it uses still exist; the base destructor would run
  // only after they are destroyed.
  Stop();
}

bool CKelServer::OnInit()
{
  if (!CKyThread::OnInit() || m_session == nullptr)
  {
    return false;
  }
  m_sendBuffer.resize(CNetMsg::kMaxSize);
  m_receiver.Reset(new CNetMsgReceiver(m_dispatcher.Get(), static_cast<CLogFile*>(nullptr),
                                       "server: error checking messages"));
  m_receiver->SetLogLine(&ServerLogLine);
  // The message and its handler are registered before the endpoint is created, because the
  // reception window is given this identifier and may post it from then on.
  m_messageId = RegisterNamedMessage("CKelServer");
  m_handlerId = AddMsgHandler(
      SmartPtr<CMsgHandler>(new CMsgHandlerTempl<CKelServer>(this, &CKelServer::OnMessagesWaiting)),
      m_messageId);
  m_player.Reset(m_session->CreateServerPlayer(new CKyNetSystemProxy(this),
                                               new CKyNetReceptionWnd(GetWindow(), m_messageId)));
  if (!m_player)
  {
    return false;
  }
  const bool network = m_builder && m_builder->IsNetworkGame();
  if (network)
  {
    // Joining stays closed until CreateLogic and LoadScenario have returned, so that no client
    // enters a game that is still being built.
    m_player->AllowJoin(false);
    m_player->SetMaxPlayers(m_builder->GetMaxPlayers());
  }
  CNetMsgMap* own = nullptr;
  CreateMessageMap(&own);
  m_ownMap.Reset(own);
  if (m_builder)
  {
    m_logic.Reset(m_builder->CreateLogic(this));
    m_builder->LoadScenario(this, m_logic.Get());
  }
  if (network)
  {
    m_player->AllowJoin(true);
  }
  return true;
}

void CKelServer::OnExit()
{
  // The handler goes first, so that a waiting message cannot reach members being released. The
  // dispatcher is not reset here, as the message maps were given a pointer to it.
  RemoveMsgHandler(m_handlerId);
  m_handlerId = 0;
  m_ownMap.Reset();
  m_player.Reset();
  m_session = nullptr;
  m_logic.Reset();
  m_builder.Reset();
  CKyThread::OnExit();
}

void CKelServer::OnTimer()
{
  // Should the logic's work let another timer tick in, that tick is dropped and not queued.
  if (m_inTimer || !m_logic)
  {
    return;
  }
  m_inTimer = true;
  m_logic->OnTimer();
  m_inTimer = false;
}

void CKelServer::OnMessagesWaiting(WPARAM, LPARAM)
{
  // When Step answers true, the message is posted again instead of looping here, which lets other
  // queued messages run in between.
  if (m_receiver && m_receiver->Step(m_player.Get()))
  {
    PostMessage(m_messageId, 0, 0);
  }
}

bool CKelServer::Send(CNetMsg& message, uint32_t target)
{
  CStreamBits stream(m_sendBuffer.data(), static_cast<int>(m_sendBuffer.size()));
  if (!m_player || !WriteNetMsg(message, stream) || !m_player->SendMessage(target, stream.GetData()))
  {
    ServerLog("server: error sending message [%s]", message.GetMsgName());
    return false;
  }
  return true;
}

bool CKelServer::CreateMessageMap(CNetMsgMap** out)
{
  if (out == nullptr)
  {
    return false;
  }
  *out = new CNetMsgMap(m_dispatcher.Get());
  return true;
}

void CKelServer::OnPlayerJoined(uint32_t id)
{
  if (m_logic)
  {
    m_logic->SetHostClient(id);
  }
}

void CKelServer::OnPlayerLeft(uint32_t id)
{
  if (m_logic)
  {
    m_logic->ClientLeft(id);
  }
}
