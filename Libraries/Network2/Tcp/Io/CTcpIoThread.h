#pragma once

#include "Network2/Tcp/Io/TcpTimings.h"
#include "Network2/Tcp/Wire/CTcpFrameReader.h"
#include "Platform/Net/CSocket.h"
#include "Platform/Net/CWakeSignal.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

class CLogFile;
class ITcpLinkSink;

// The one thread of a session that moves bytes: it accepts connections on
// the listening socket, reads every link, cuts frames and hands them to the
// sink, writes what could not be sent at once, sends heartbeats on quiet
// links and closes links that stay silent too long or send a bad frame
// (with a log line). An accepted link must be greeted by the sink within the
// handshake time, no more links than the limit are held and no more links
// still waiting for their hello from one address than its own limit; others
// are closed with a log line. An accepted link that the thread closes for
// its peer's fault hears why first (a close frame). Other threads send and
// close through it.
class CTcpIoThread
{
public:
  CTcpIoThread(ITcpLinkSink* sink, const TcpTimings& timings, CLogFile* log);
  ~CTcpIoThread();
  CTcpIoThread(const CTcpIoThread&) = delete;
  CTcpIoThread& operator=(const CTcpIoThread&) = delete;

  // Starts the thread; the listener may be invalid (a joining side).
  bool Start(CSocket listener);
  // Stops and joins the thread and closes every socket; the sink hears
  // nothing more.
  void Stop();

  // Takes a connected socket and the bytes already read from it; its id.
  uint32_t AddLink(CSocket socket, std::vector<uint8_t> received = {});
  // Sends one frame on the link, in order after earlier ones; false when
  // the link is gone or holds too much unsent.
  bool Send(uint32_t link, const std::vector<uint8_t>& frame);
  // Closes the link once what is queued on it has been written.
  void CloseAfterSend(uint32_t link);
  // Whether the link, now closed, went because its peer fell silent.
  bool ClosedSilent(uint32_t link) const;
  // The peer of an accepted link has said its hello: it is no longer timed.
  void MarkGreeted(uint32_t link);
  // The peer of an accepted link has joined the session: it has the time of
  // a handshake's step to make its first player, then it is dropped.
  void MarkJoined(uint32_t link);
  // The peer of a joined link has made a player: it is no longer timed.
  void MarkSeated(uint32_t link);
  // The IPv4 address of an accepted link's peer; 0 for others.
  uint32_t GetPeer(uint32_t link);

private:
  using Clock = std::chrono::steady_clock;
  struct Link
  {
    CSocket socket;
    CTcpFrameReader reader;
    std::vector<uint8_t> out;
    std::size_t outSent = 0;
    Clock::time_point lastReceived;
    Clock::time_point lastSent;
    bool closing = false;
    bool dead = false;
    // Closed because nothing came for too long.
    bool silent = false;
    // Accepted links wait for their peer's hello from the time they came.
    bool greeted = true;
    Clock::time_point accepted;
    // A joined link waits for its peer's first player from the time it
    // joined.
    bool awaitingPlayer = false;
    Clock::time_point joined;
    // The peer's IPv4 address, 0 for a link the session made itself.
    uint32_t peer = 0;
    // Why the thread closes it (`TcpFrame::CloseReason`), 0 for no fault
    // of the peer's; the thread's own.
    uint32_t why = 0;
  };
  // Why an accepted connection cannot be held, if it cannot.
  enum class Admission
  {
    kHeld,
    kTooMany,
    kAddressWaiting,
  };

  void Run();
  void AcceptAll();
  Admission Admit(uint32_t peer);
  uint32_t InsertLink(std::unique_ptr<Link> link);
  // Whether the link is still to be served, read under the lock.
  bool IsAlive(const Link& link);
  // Reads what waits; false when the link is to be closed.
  bool ReadLink(uint32_t id, Link& link);
  bool DeliverFrames(uint32_t id, Link& link);
  bool FlushLocked(Link& link);
  void KeepAlive(uint32_t id, Link& link, Clock::time_point now);
  // False (with a log line) when an accepted link's hello, or a joined
  // link's first player, is overdue.
  bool CheckGreeting(Link& link, Clock::time_point now);
  void CloseLink(uint32_t id);
  // Writes the close frame with the link's reason, if it has one and was
  // accepted, as far as the socket takes it at once.
  void SayWhyLocked(Link& link);
  void LogReaderError(CTcpFrameReader::Error error);
  int WaitTimeoutMs() const;

  ITcpLinkSink* m_sink;
  TcpTimings m_timings;
  CLogFile* m_log;
  CSocket m_listener;
  CWakeSignal m_wake;
  mutable std::mutex m_mutex; // the link table, each link's queue and its writes
  std::set<uint32_t> m_silentClosed;
  std::map<uint32_t, std::unique_ptr<Link>> m_links;
  uint32_t m_nextLink = 1;
  std::atomic<bool> m_stop{false};
  std::vector<uint8_t> m_readBuffer; // the thread's own
  std::thread m_thread;
};
