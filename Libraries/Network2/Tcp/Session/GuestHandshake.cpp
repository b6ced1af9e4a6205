/*
 * Carries out the guest's side of the exchange that opens a connection, for a listing or a join.
 * Run connects, sends a hello and then handles one frame per round until a description, a refusal
 * or a failure ends it. ReadFrame supplies those frames, feeding socket bytes to a reader that
 * lives for the whole exchange, so bytes beyond one frame carry over to the next.
 */
#include "Network2/Tcp/Session/GuestHandshake.h"

#include "Network2/NetIds.h"
#include "Network2/Tcp/DPlayErrors.h"
#include "Network2/Tcp/Wire/CTcpFrameReader.h"
#include "Network2/Tcp/Wire/JoinProof.h"

#include <chrono>
#include <cstring>

namespace
{
using Clock = std::chrono::steady_clock;

// The next frame within the deadline; its result, 0 when one came.
uint32_t ReadFrame(CSocket& socket, CTcpFrameReader& reader, Clock::time_point deadline,
                   TcpFrame::Header& header, std::vector<uint8_t>& body)
{
  // The size of one read, not a limit on frames: longer ones gather in the reader.
  uint8_t buffer[4096];
  for (;;)
  {
    const uint8_t* bytes = nullptr;
    // Asked before the socket, since one read can bring several frames; waiting first could time
    // out with a whole frame already in hand.
    if (reader.Next(header, bytes))
    {
      body.assign(bytes, bytes + header.length);
      return DPlayResult::kOk;
    }
    if (reader.GetError() != CTcpFrameReader::Error::None)
    {
      return DPlayResult::kGeneric;
    }
    // Worked out anew each round, so heartbeats and partial frames do not extend the wait. Less
    // than a millisecond left counts as a timeout.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || !socket.WaitReadable(int(left)))
    {
      return DPlayResult::kTimeout;
    }
    std::size_t moved = 0;
    switch (socket.Receive(buffer, sizeof buffer, moved))
    {
    case CSocket::IoResult::Done:
      reader.Append(buffer, moved);
      break;
    case CSocket::IoResult::WouldBlock:
      break;
    default:
      return DPlayResult::kConnectionLost;
    }
  }
}
}

GuestHandshake GuestHandshake::Run(const char* host, uint16_t port, const GUID& application, uint8_t purpose,
                                   const char* password, const TcpTimings& timings)
{
  GuestHandshake done;
  // Taken before connecting: if handshakeMs were 5000 and connecting took 2000, the reads would
  // have 3000 left.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timings.handshakeMs);
  CSocket socket = CSocket::Connect(host, port, timings.handshakeMs);
  if (!socket.IsValid())
  {
    // EnumSessions relies on this code to tell an address where nobody answers from a failed
    // exchange.
    done.result = DPlayResult::kNoConnection;
    return done;
  }
  TcpBodies::Hello hello;
  hello.application = application;
  hello.version = TcpFrame::kProtocolVersion;
  hello.purpose = purpose;
  const std::vector<uint8_t> helloFrame =
      TcpFrame::Make(TcpFrame::kHello, 0, kNetServerId, TcpBodies::EncodeHello(hello));
  if (!socket.SendAll(helloFrame.data(), helloFrame.size(), timings.handshakeMs))
  {
    done.result = DPlayResult::kConnectionLost;
    return done;
  }
  CTcpFrameReader reader;
  bool answered = false; // one challenge only
  for (;;)
  {
    TcpFrame::Header header;
    std::vector<uint8_t> body;
    done.result = ReadFrame(socket, reader, deadline, header, body);
    if (done.result != DPlayResult::kOk)
    {
      return done;
    }
    if (header.kind == TcpFrame::kHeartbeat)
    {
      continue; // the host keeps a slow handshake alive
    }
    // A second challenge, or one whose body is not exactly a nonce, falls through to the
    // description test and ends as kGeneric.
    if (header.kind == TcpFrame::kChallenge && !answered && body.size() == JoinProof::kNonceSize)
    {
      JoinProof::Nonce nonce;
      std::memcpy(nonce.data(), body.data(), nonce.size());
      // The digest is what goes out; the password itself is not sent.
      const CSha256::Digest proof = JoinProof::MakeProof(nonce, password);
      const std::vector<uint8_t> frame =
          TcpFrame::Make(TcpFrame::kProof, 0, kNetServerId, proof.data(), proof.size());
      if (!socket.SendAll(frame.data(), frame.size(), timings.handshakeMs))
      {
        done.result = DPlayResult::kConnectionLost;
        return done;
      }
      answered = true;
      continue;
    }
    if (header.kind == TcpFrame::kRefuse)
    {
      const auto result = TcpBodies::DecodeWord(body.data(), body.size());
      // A refusal that cannot be decoded, or that carries 0, becomes kGeneric, because 0 would
      // read as success.
      done.result = result && *result ? *result : DPlayResult::kGeneric;
      return done;
    }
    // The answer must fit the purpose: a welcome sent to a query fails just as an undecodable
    // description does.
    const uint32_t expected = purpose == TcpBodies::kQuery ? TcpFrame::kSessionInfo : TcpFrame::kWelcome;
    auto description =
        header.kind == expected ? TcpBodies::DecodeDescription(body.data(), body.size()) : std::nullopt;
    if (!description)
    {
      done.result = DPlayResult::kGeneric;
      return done;
    }
    done.description = std::move(*description);
    // Bytes that came in behind the welcome are already off the socket; JoinSession hands them to
    // the new session's Open, or those frames would be lost.
    done.received = reader.TakeRest();
    done.socket = std::move(socket);
    return done;
  }
}
