// The bytes a peer sends in network play: cut into frames by the frame
// reader and handed, frame after frame, to a hosting session (the join
// handshake, player requests, messages) or, when the first byte is odd, to a
// joined session (descriptions, player events, messages). Every control
// body also goes through its decoder. A host with a password challenges with
// a known nonce; when the first byte asks for it, every proof frame is
// answered with the right proof, so that what follows a password join is
// reached too.
#include "Base/Containers/OwnerPtr.h"
#include "Network2/IKyNetPlayerClient.h"
#include "Network2/IKyNetPlayerServer.h"
#include "Network2/Tcp/Session/CNetDPlayGuestSession.h"
#include "Network2/Tcp/Session/CNetDPlayHostSession.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"
#include "Network2/Tcp/Wire/CTcpFrameReader.h"
#include "Network2/Tcp/Wire/JoinProof.h"
#include "Network2/Tcp/Wire/TcpBodies.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
const GUID kApp = {0x46, 0x55, 0x5a, {1, 2, 3, 4, 5, 6, 7, 8}};
const char kPassword[] = "pass";
const JoinProof::Nonce kNonce{7, 1, 9};

void Decode(const TcpFrame::Header& header, const uint8_t* body)
{
  TcpBodies::DecodeHello(body, header.length);
  TcpBodies::DecodeDescription(body, header.length);
  TcpBodies::DecodePlayerEvent(body, header.length);
  TcpBodies::DecodeWord(body, header.length);
  TcpBodies::DecodeText(body, header.length);
  JoinProof::CheckProof(kNonce, kPassword, body, header.length);
}

void Feed(ITcpLinkSink& sink, const uint8_t* data, size_t size, bool rightProofs)
{
  const CSha256::Digest proof = JoinProof::MakeProof(kNonce, kPassword);
  CTcpFrameReader reader;
  // Uneven pieces, as the network cuts them.
  for (size_t at = 0, step = 1; at < size; at += step, step = step * 3 % 61 + 1)
  {
    reader.Append(data + at, std::min(step, size - at));
    TcpFrame::Header header;
    const uint8_t* body = nullptr;
    while (reader.Next(header, body))
    {
      Decode(header, body);
      if (rightProofs && header.kind == TcpFrame::kProof)
      {
        TcpFrame::Header answer = header;
        answer.length = static_cast<uint32_t>(proof.size());
        sink.OnLinkFrame(1, answer, proof.data());
        continue;
      }
      sink.OnLinkFrame(1, header, body);
    }
  }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
  {
    return 0;
  }
  CNetDPlayService service("127.0.0.1", 0, nullptr);
  if (data[0] & 1)
  {
    TcpBodies::Description description;
    description.application = kApp;
    CNetDPlayGuestSession guest(&service, description);
    Feed(guest, data + 1, size - 1, false);
    return 0;
  }
  CNetDPlayHostSession host(&service, kApp, "fuzz", (data[0] & 2) ? kPassword : "");
  host.SetNonceMaker([] { return std::optional<JoinProof::Nonce>(kNonce); });
  OwnerPtr<IKyNetPlayerServer> server(host.CreateServerPlayer(nullptr, nullptr));
  OwnerPtr<IKyNetPlayerClient> client(host.CreateClientPlayer(nullptr, nullptr, "local"));
  host.OnLinkAccepted(1);
  Feed(host, data + 1, size - 1, (data[0] & 4) != 0);
  host.OnLinkClosed(1);
  return 0;
}
