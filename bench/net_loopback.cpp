// bench-links: Network2 Base Platform
// One request's road through the message layer in single play: frame a
// message with a path of 60 values into the 98,304-byte send buffer, send it
// over the loopback, receive it and dispatch it to a map that decodes it.
#include "Base/CStreamBits.h"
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

#include <vector>

namespace
{
class CBenchPathMsg : public CNetMsg
{
public:
  const char* GetMsgName() const override { return ".?AVCBenchPathMsg@@"; }
  void Serialize(CKyStream& stream) override
  {
    CNetMsg::Serialize(stream);
    SerializeId(stream, stack);
    SerializeIntList(stream, path);
  }
  CKelmoraID stack = CKelmoraID("S143KC0001");
  NetIntList path;
};

struct CSink
{
  bool OnPath(const CBenchPathMsg* msg, uint32_t)
  {
    received += int64_t(msg->path.size());
    return true;
  }
  int64_t received = 0;
};

void SendReceiveDispatch(benchmark::State& state)
{
  const GUID app = {};
  IKyNetService* raw = nullptr;
  CreateSingleService(&raw, nullptr);
  OwnerPtr<IKyNetService> service(raw);
  OwnerPtr<IKyNetSession> session(service->CreateSession(app, "bench", nullptr));
  OwnerPtr<IKyNetPlayerClient> client(session->CreateClientPlayer(nullptr, nullptr, "bench"));
  OwnerPtr<IKyNetPlayerServer> server(session->CreateServerPlayer(nullptr, nullptr));
  uint32_t sender = 0;
  std::vector<uint8_t> receive(CNetMsg::kMaxSize);
  client->ReceiveMessage(sender, receive.data()); // the server's arrival

  CNetMsgDispatcher dispatcher;
  CSink sink;
  CNetMsgMap map(&dispatcher);
  map.AddEntry(new CNetMsgMapEntry_member<CBenchPathMsg, CSink>(&sink, &CSink::OnPath));
  CBenchPathMsg msg;
  for (int i = 0; i < 60; ++i)
  {
    msg.path.push_back(i);
  }
  std::vector<uint8_t> send(CNetMsg::kMaxSize);
  int64_t messages = 0;
  for (auto _ : state)
  {
    CStreamBits stream(send.data(), int(send.size()));
    WriteNetMsg(msg, stream);
    client->SendMessage(kNetServerId, stream.GetData());
    server->ReceiveMessage(sender, receive.data());
    dispatcher.Dispatch(receive.data(), sender);
    ++messages;
  }
  benchmark::DoNotOptimize(sink.received);
  state.counters["messages/s"] = benchmark::Counter(double(messages), benchmark::Counter::kIsRate);
}
}

BENCHMARK(SendReceiveDispatch);
BENCHMARK_MAIN();
