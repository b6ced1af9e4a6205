// bench-links: Network2 Base Platform
// One request's road through the message layer in single play: frame a
// message with a path of 60 values into the 98,304-byte send buffer, send it
// over the loopback, receive it and dispatch it to a map that decodes it.
// Beside it, the plain hand-over of the same bytes in one thread: copied into
// a deque under a mutex and taken out again.
#include "Base/Streams/CStreamBits.h"
#include "BenchCompare.h"
#include "BenchPathMsg.h"
#include "Network2/CNetMsg.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry_member.h"
#include "Network2/CreateSingleService.h"
#include "Network2/IKyNetPlayerClient.h"
#include "Network2/IKyNetPlayerServer.h"
#include "Network2/IKyNetService.h"
#include "Network2/IKyNetSession.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFields.h"
#include "Network2/NetMsgFraming.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
struct CSink
{
  bool OnPath(const CBenchPathMsg* msg, uint32_t)
  {
    received += int64_t(msg->path.size());
    return true;
  }
  int64_t received = 0;
};

// The loopback with a server and a client player and a map that decodes
// the bench message.
class Road
{
public:
  Road() : m_receive(CNetMsg::kMaxSize), m_send(CNetMsg::kMaxSize)
  {
    const GUID app = {};
    IKyNetService* raw = nullptr;
    CreateSingleService(&raw, nullptr);
    m_service.Reset(raw);
    m_session.Reset(m_service->CreateSession(app, "bench", nullptr));
    m_client.Reset(m_session->CreateClientPlayer(nullptr, nullptr, "bench"));
    m_server.Reset(m_session->CreateServerPlayer(nullptr, nullptr));
    m_client->ReceiveMessage(m_sender, m_receive.data()); // the server's arrival
    m_map = std::make_unique<CNetMsgMap>(&m_dispatcher);
    m_map->AddEntry(new CNetMsgMapEntry_member<CBenchPathMsg, CSink>(&m_sink, &CSink::OnPath));
    m_msg.stack = CKelmoraID("S143KC0001");
    for (int i = 0; i < 60; ++i)
    {
      m_msg.path.push_back(i);
    }
  }

  // One message framed, sent, received and dispatched; its size.
  int Travel()
  {
    CStreamBits stream(m_send.data(), int(m_send.size()));
    WriteNetMsg(m_msg, stream);
    m_client->SendMessage(kNetServerId, stream.GetData());
    m_server->ReceiveMessage(m_sender, m_receive.data());
    m_dispatcher.Dispatch(m_receive.data(), m_sender);
    return stream.GetPosition();
  }
  int64_t Received() const { return m_sink.received; }

private:
  OwnerPtr<IKyNetService> m_service;
  OwnerPtr<IKyNetSession> m_session;
  OwnerPtr<IKyNetPlayerClient> m_client;
  OwnerPtr<IKyNetPlayerServer> m_server;
  uint32_t m_sender = 0;
  std::vector<uint8_t> m_receive;
  std::vector<uint8_t> m_send;
  CNetMsgDispatcher m_dispatcher;
  CSink m_sink;
  std::unique_ptr<CNetMsgMap> m_map;
  CBenchPathMsg m_msg;
};

// The plain hand-over: the bytes copied into a deque under a mutex and
// copied out again.
class PlainHandOver
{
public:
  explicit PlainHandOver(int size) : m_bytes(std::size_t(size), 7), m_out(std::size_t(size)) {}
  uint8_t Travel()
  {
    {
      std::lock_guard lock(m_lock);
      m_queue.emplace_back(m_bytes);
    }
    std::lock_guard lock(m_lock);
    std::memcpy(m_out.data(), m_queue.front().data(), m_out.size());
    m_queue.pop_front();
    return m_out[0];
  }

private:
  std::vector<uint8_t> m_bytes, m_out;
  std::mutex m_lock;
  std::deque<std::vector<uint8_t>> m_queue;
};

void SendReceiveDispatch(benchmark::State& state)
{
  Road road;
  int64_t messages = 0;
  for (auto _ : state)
  {
    road.Travel();
    ++messages;
  }
  benchmark::DoNotOptimize(road.Received());
  state.counters["messages/s"] = benchmark::Counter(double(messages), benchmark::Counter::kIsRate);
}
}

BENCHMARK(SendReceiveDispatch);

int main(int argc, char** argv)
{
  constexpr int kMessages = 20000;
  Road road;
  const int size = road.Travel();
  PlainHandOver plain(size);
  const double ours = bench::BestMicros(
      [&]
      {
        for (int i = 0; i < kMessages; ++i)
          road.Travel();
      },
      7);
  const double theirs = bench::BestMicros(
      [&]
      {
        for (int i = 0; i < kMessages; ++i)
          benchmark::DoNotOptimize(plain.Travel());
      },
      7);
  char work[80];
  std::snprintf(work, sizeof work, "%d messages of %d bytes in one thread", kMessages, size);
  bench::PrintRatio(work, "mutex and deque", ours, theirs);
  return bench::RunBenchmarks(argc, argv);
}
