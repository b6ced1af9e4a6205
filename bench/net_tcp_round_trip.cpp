// bench-links: Network2 Base Platform
// Round trips of a small message over loopback TCP through network play: a
// guest's client sends it to the host's server player, which answers it
// back; each side waits on its player's reception handler and receives
// through its player, as the game does. Beside it, the plain socket echo of
// the same bytes (the frame the game sends) over a loopback connection, one
// thread echoing. Timed in processor time of the whole process.
#include "Base/Containers/OwnerPtr.h"
#include "Base/Streams/LittleEndian.h"
#include "BenchCompare.h"
#include "Network2/CNetMsg.h"
#include "Network2/IKyNetPlayerClient.h"
#include "Network2/IKyNetPlayerServer.h"
#include "Network2/IKyNetReception.h"
#include "Network2/NetIds.h"
#include "Network2/Tcp/Session/CNetDPlayHostSession.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"
#include "Network2/Tcp/Wire/TcpFrame.h"
#include "Platform/Net/CSocket.h"
#include "Platform/Os/CEvent.h"
#include "Platform/Os/WinTypes.h"

#include <cstring>
#include <thread>
#include <vector>

namespace
{
constexpr int kRoundTrips = 2000;
constexpr uint32_t kMessageSize = 64;
const GUID kApp = {0xbe, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};

class CSignal : public IKyNetReception
{
public:
  explicit CSignal(CEvent& event) : m_event(event) {}
  void OnMessagesWaiting() override { m_event.Set(); }

private:
  CEvent& m_event;
};

std::vector<uint8_t> Message()
{
  // The filler stays only in the bytes that the magic, the size and the name do not overwrite.
  std::vector<uint8_t> bytes(kMessageSize, 5);
  PutLE32(bytes.data(), CNetMsg::kMagic);
  // The size field counts the whole message, header included.
  PutLE32(bytes.data() + CNetMsg::kSizeOffset, kMessageSize);
  // The whole name field is cleared first, so that zeros and not filler follow the name, which
  // takes 20 bytes with its terminator.
  std::memset(bytes.data() + CNetMsg::kNameOffset, 0, CNetMsg::kNameSize);
  std::strcpy(reinterpret_cast<char*>(bytes.data() + CNetMsg::kNameOffset), ".?AVCBenchPingMsg@@");
  return bytes;
}

// Waits for the player's next message.
void ReceiveOne(IKyNetPlayer& player, CEvent& arrived, std::vector<uint8_t>& buffer, uint32_t& sender)
{
  // The player is asked before the wait, so a message that came early is taken at once. A wake-up
  // is only a hint: after it the player is asked again. ReceiveMessage is given no size, so the
  // buffer must hold the largest message.
  while (player.ReceiveMessage(sender, buffer.data()) != IKyNetPlayer::kReceiveMessage)
  {
    arrived.Wait(INFINITE);
  }
}

void RunOurs()
{
  // Declared before the sessions and players, so that the events are destroyed after the
  // receptions' users; CSignal keeps only a reference.
  CEvent serverArrived(false);
  CEvent clientArrived(false);
  CNetDPlayService hostService("127.0.0.1", 0, nullptr);
  OwnerPtr<IKyNetSession> hostSession(hostService.CreateSession(kApp, "bench", ""));
  OwnerPtr<IKyNetPlayerServer> server(hostSession->CreateServerPlayer(nullptr, new CSignal(serverArrived)));
  // The host listens on port 0, which lets the system choose a free port, so the guest has to ask
  // the host's session for the real one.
  CNetDPlayService guestService("127.0.0.1", static_cast<CNetDPlayHostSession*>(hostSession.Get())->GetPort(),
                                nullptr);
  ky_vector<OwnerPtr<IKyNetSessEnum>> found;
  guestService.EnumSessions(found, kApp, true, true);
  OwnerPtr<IKyNetSession> guestSession(guestService.JoinSession(found[0].Get(), ""));
  OwnerPtr<IKyNetPlayerClient> client(
      guestSession->CreateClientPlayer(nullptr, new CSignal(clientArrived), "b"));
  const std::vector<uint8_t> message = Message();
  std::thread echo(
      [&]
      {
        std::vector<uint8_t> buffer(CNetMsg::kMaxSize);
        for (int i = 0; i < kRoundTrips; ++i)
        {
          uint32_t sender = 0;
          ReceiveOne(*server, serverArrived, buffer, sender);
          server->SendMessage(sender, buffer.data());
        }
      });
  std::vector<uint8_t> buffer(CNetMsg::kMaxSize);
  for (int i = 0; i < kRoundTrips; ++i)
  {
    client->SendMessage(kNetServerId, message.data());
    uint32_t sender = 0;
    ReceiveOne(*client, clientArrived, buffer, sender);
  }
  // The echo thread uses the server player and its event by reference, so it must end before they
  // are destroyed.
  echo.join();
}

// TCP may hand over a message in pieces: if 40 of 72 bytes arrive, out moves on by 40 and 32
// remain to be read. False means the connection ended or failed before all had come.
bool ReadAll(CSocket& socket, uint8_t* out, std::size_t size)
{
  while (size > 0)
  {
    std::size_t moved = 0;
    const CSocket::IoResult result = socket.Receive(out, size, moved);
    if (result == CSocket::IoResult::WouldBlock)
    {
      socket.WaitReadable(-1);
      continue;
    }
    if (result != CSocket::IoResult::Done)
    {
      return false;
    }
    out += moved;
    size -= moved;
  }
  return true;
}

void RunPlain(std::size_t size)
{
  CSocket listener = CSocket::Listen("127.0.0.1", 0);
  CSocket client = CSocket::Connect("127.0.0.1", listener.GetLocalPort(), 2000);
  // The system completes the connection before it is accepted, so one thread can connect first and
  // accept afterwards.
  listener.WaitReadable(2000);
  CSocket server = listener.Accept();
  std::thread echo(
      [&]
      {
        std::vector<uint8_t> bytes(size);
        for (int i = 0; i < kRoundTrips && ReadAll(server, bytes.data(), size); ++i)
        {
          server.SendAll(bytes.data(), size, 2000);
        }
      });
  std::vector<uint8_t> out(size, 5);
  std::vector<uint8_t> back(size);
  for (int i = 0; i < kRoundTrips; ++i)
  {
    client.SendAll(out.data(), size, 2000);
    ReadAll(client, back.data(), size);
  }
  echo.join();
}
}

int main()
{
  // The plain echo carries the frame header too, so that both sides move equally long frames.
  const std::size_t frame = TcpFrame::kHeaderSize + kMessageSize;
  const double ours = bench::BestMicros([] { RunOurs(); }, 5, CLOCK_PROCESS_CPUTIME_ID);
  const double plain = bench::BestMicros([&] { RunPlain(frame); }, 5, CLOCK_PROCESS_CPUTIME_ID);
  char work[128];
  std::snprintf(work, sizeof work, "%d round trips of a %u-byte message over loopback TCP", kRoundTrips,
                unsigned(kMessageSize));
  bench::PrintRatio(work, "plain socket echo", ours, plain);
  return 0;
}
