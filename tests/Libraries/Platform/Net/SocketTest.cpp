/*
 * Tests the sockets over loopback, with no outside network needed. Pair builds a listener, a
 * client and the accepted server side, and ReceiveSome collects what arrives on one of them. The
 * remaining tests cover failed connections, which come back as invalid sockets, and the wake
 * signal, which makes a waiting thread's descriptor readable.
 */
#include "Platform/Net/CSocket.h"
#include "Platform/Net/CWakeSignal.h"
#include "Platform/Net/SecureRandom.h"
#include "Platform/Net/SocketWait.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace
{
// A connected pair on 127.0.0.1 through a listener on a port the system
// chose.
struct Pair
{
  // The listener comes first because its port is known only after it is bound. Connect can finish
  // before Accept runs, since the system queues the connection, so one thread serves both sides.
  // The loop gives up after about two seconds (200 waits of 10 ms) and leaves server invalid,
  // which tests must check.
  Pair()
  {
    listener = CSocket::Listen("127.0.0.1", 0);
    client = CSocket::Connect("127.0.0.1", listener.GetLocalPort(), 2000);
    for (int i = 0; i < 200 && !server.IsValid(); ++i)
    {
      listener.WaitReadable(10);
      server = listener.Accept();
    }
  }
  CSocket listener;
  CSocket client;
  CSocket server;
};

// TCP keeps no message boundaries, so pieces are appended until enough bytes have come. After 200
// tries it returns what it has, and the caller's comparison then fails instead of hanging.
std::string ReceiveSome(CSocket& socket, std::size_t want)
{
  std::string got;
  char buffer[256];
  for (int i = 0; i < 200 && got.size() < want; ++i)
  {
    std::size_t moved = 0;
    socket.WaitReadable(10);
    if (socket.Receive(buffer, sizeof buffer, moved) == CSocket::IoResult::Done)
    {
      got.append(buffer, moved);
    }
  }
  return got;
}
}

TEST(Socket, ConnectedPairMovesBytesAndSeesTheClose)
{
  Pair pair;
  ASSERT_TRUE(pair.listener.IsValid());
  EXPECT_NE(pair.listener.GetLocalPort(), 0);
  ASSERT_TRUE(pair.client.IsValid());
  ASSERT_TRUE(pair.server.IsValid());
  // Each side knows where the other is.
  EXPECT_EQ(pair.server.GetPeerAddress(), 0x7f000001u);
  EXPECT_EQ(pair.client.GetPeerAddress(), 0x7f000001u);
  // A listener has no peer, which reads as 0.
  EXPECT_EQ(pair.listener.GetPeerAddress(), 0u);
  EXPECT_TRUE(pair.client.SendAll("hello", 5, 1000));
  EXPECT_EQ(ReceiveSome(pair.server, 5), "hello");

  // Nothing waiting: the call does not block.
  char byte = 0;
  // Starts at 9 so that the 0 expected below must have been written by Receive.
  std::size_t moved = 9;
  EXPECT_EQ(pair.server.Receive(&byte, 1, moved), CSocket::IoResult::WouldBlock);
  EXPECT_EQ(moved, 0u);
  EXPECT_FALSE(pair.server.WaitReadable(20));

  pair.client.Close();
  EXPECT_FALSE(pair.client.IsValid());
  // A close by the peer also makes a socket readable; the Receive that follows tells it from data.
  EXPECT_TRUE(pair.server.WaitReadable(1000));
  EXPECT_EQ(pair.server.Receive(&byte, 1, moved), CSocket::IoResult::Closed);
}

TEST(Socket, RefusedAndUnresolvableConnectionsAreInvalid)
{
  CSocket listener = CSocket::Listen("127.0.0.1", 0);
  // The port is read before Close, so the first connection below aims at one that was just given
  // up and is refused.
  const uint16_t port = listener.GetLocalPort();
  listener.Close();
  EXPECT_FALSE(CSocket::Connect("127.0.0.1", port, 500).IsValid());
  EXPECT_FALSE(CSocket::Connect("", port, 500).IsValid());
  EXPECT_FALSE(CSocket::Connect("no such host.invalid", port, 500).IsValid());
  EXPECT_FALSE(CSocket::Listen("999.1.1.1", 0).IsValid());
  CSocket none;
  std::size_t moved = 0;
  EXPECT_EQ(none.Send("x", 1, moved), CSocket::IoResult::Failed);
  EXPECT_FALSE(none.Accept().IsValid());
}

TEST(Socket, WakeSignalWakesAWaitAndRandomBytesDiffer)
{
  CWakeSignal wake;
  ASSERT_TRUE(wake.IsValid());
  SocketWait wait;
  wait.fd = wake.Fd();
  wait.wantRead = true;
  // A zero timeout only polls, and the result counts the ready entries.
  EXPECT_EQ(WaitSockets(&wait, 1, 0), 0);
  wake.Signal();
  wake.Signal();
  EXPECT_EQ(WaitSockets(&wait, 1, 1000), 1);
  EXPECT_TRUE(wait.readable);
  // One Clear undoes both signals, so they do not add up.
  wake.Clear();
  EXPECT_EQ(WaitSockets(&wait, 1, 0), 0);

  std::array<unsigned char, 32> first{};
  std::array<unsigned char, 32> second{};
  ASSERT_TRUE(SecureRandomBytes(first.data(), first.size()));
  ASSERT_TRUE(SecureRandomBytes(second.data(), second.size()));
  EXPECT_NE(first, second);
}
