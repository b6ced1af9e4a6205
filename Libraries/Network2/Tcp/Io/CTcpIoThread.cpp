/*
 * Moves the bytes of every link on one thread. Each round of Run builds a wait list under m_mutex,
 * sleeps without it, then accepts, reads, delivers frames, flushes, checks the clocks and closes.
 * Other threads only queue bytes or set marks under m_mutex and signal m_wake; while the thread
 * runs it alone erases links, so it may keep raw Link pointers through a round. The sink is called
 * with the mutex released and may therefore call back in. A link's reader, lastReceived and why
 * are used without the lock, because only the thread touches them once the link is in the table.
 */
#include "Network2/Tcp/Io/CTcpIoThread.h"

#include "Network2/Tcp/DPlayErrors.h"
#include "Network2/Tcp/Io/ITcpLinkSink.h"
#include "Network2/Tcp/Wire/TcpBodies.h"
#include "Platform/Net/SocketWait.h"

#include <algorithm>

namespace
{
// Reads per link and round, so that one busy link cannot starve the others.
constexpr int kReadsPerRound = 8;
// With eight reads a round, one link brings in at most 8 * 64 KiB = 512 KiB before the next has
// its turn.
constexpr std::size_t kReadSize = 64 * 1024;
constexpr int kAcceptsPerRound = 16;
}

CTcpIoThread::CTcpIoThread(ITcpLinkSink* sink, const TcpTimings& timings, CLogFile* log)
    : m_sink(sink), m_timings(timings), m_log(log), m_readBuffer(kReadSize)
{
}

CTcpIoThread::~CTcpIoThread()
{
  // A std::thread destroyed while still joinable ends the program, so the join has to come before
  // the members go.
  Stop();
}

bool CTcpIoThread::Start(CSocket listener)
{
  // A started thread stays joinable until Stop has joined it, so a second Start is refused until
  // then.
  if (m_thread.joinable() || !m_wake.IsValid())
  {
    return false;
  }
  // Both are set before the thread exists, since AcceptAll uses the listener without the lock.
  m_listener = std::move(listener);
  m_stop = false;
  m_thread = std::thread(&CTcpIoThread::Run, this);
  return true;
}

void CTcpIoThread::Stop()
{
  // The flag goes up before the signal; the other way round the thread could wake, find it still
  // false and sleep for another timeout.
  m_stop = true;
  m_wake.Signal();
  if (m_thread.joinable())
  {
    m_thread.join();
  }
  // Other threads may still call Send or the Mark methods; after this their lookups find nothing.
  std::lock_guard<std::mutex> guard(m_mutex);
  m_links.clear();
  m_listener.Close();
}

uint32_t CTcpIoThread::AddLink(CSocket socket, std::vector<uint8_t> received)
{
  auto link = std::make_unique<Link>();
  link->socket = std::move(socket);
  // Appended before the link is in the table, while no other thread can see the reader. Run
  // delivers these frames in the link's first round, even if the socket has nothing new.
  link->reader.Append(received.data(), received.size());
  const uint32_t id = InsertLink(std::move(link));
  // The current wait does not include this socket; without the signal it would go unread until the
  // timeout.
  m_wake.Signal();
  return id;
}

uint32_t CTcpIoThread::InsertLink(std::unique_ptr<Link> link)
{
  // All clocks start now; a default time point would make the link look overdue in its first
  // round.
  link->lastReceived = link->lastSent = link->accepted = Clock::now();
  std::lock_guard<std::mutex> guard(m_mutex);
  // Ids count up and are not handed out again when a link goes; m_silentClosed relies on it, as it
  // keeps ids of erased links.
  const uint32_t id = m_nextLink++;
  m_links.emplace(id, std::move(link));
  return id;
}

void CTcpIoThread::MarkGreeted(uint32_t id)
{
  std::lock_guard<std::mutex> guard(m_mutex);
  const auto found = m_links.find(id);
  // The link may have closed in the meantime, so an unknown id is ignored, here and in the other
  // Mark methods.
  if (found != m_links.end())
  {
    found->second->greeted = true;
  }
}

void CTcpIoThread::MarkJoined(uint32_t id)
{
  std::lock_guard<std::mutex> guard(m_mutex);
  const auto found = m_links.find(id);
  if (found != m_links.end())
  {
    found->second->greeted = true;
    // Stops the hello clock and starts the one for the first player. Until MarkSeated the link
    // still counts as waiting in Admit.
    found->second->awaitingPlayer = true;
    found->second->joined = Clock::now();
  }
}

void CTcpIoThread::MarkSeated(uint32_t id)
{
  std::lock_guard<std::mutex> guard(m_mutex);
  const auto found = m_links.find(id);
  if (found != m_links.end())
  {
    found->second->awaitingPlayer = false;
  }
}

uint32_t CTcpIoThread::GetPeer(uint32_t id)
{
  std::lock_guard<std::mutex> guard(m_mutex);
  const auto found = m_links.find(id);
  return found != m_links.end() ? found->second->peer : 0;
}

bool CTcpIoThread::IsAlive(const Link& link)
{
  std::lock_guard<std::mutex> guard(m_mutex);
  return !link.dead;
}

bool CTcpIoThread::Send(uint32_t id, const std::vector<uint8_t>& frame)
{
  std::lock_guard<std::mutex> guard(m_mutex);
  const auto found = m_links.find(id);
  if (found == m_links.end() || found->second->dead || found->second->closing)
  {
    return false;
  }
  Link& link = *found->second;
  // Only the unsent tail counts: with 10 MiB queued and 4 MiB of them written, 6 MiB are held, and
  // under the default limit of 64 MiB a frame of up to 58 MiB still fits.
  if (link.out.size() - link.outSent + frame.size() > m_timings.maxQueued)
  {
    return false;
  }
  // Read before the insert, after which the queue holds this frame. FlushLocked empties the queue
  // only when all of it is written, so empty means nothing is pending.
  const bool idle = link.out.empty();
  link.out.insert(link.out.end(), frame.begin(), frame.end());
  if (!idle)
  {
    return true; // the thread is already waiting to write
  }
  if (!FlushLocked(link))
  {
    // Only marked, not erased: Run may hold a pointer to this link. The thread closes it and tells
    // the sink.
    link.dead = true;
    m_wake.Signal();
    return false;
  }
  // The thread may be waiting without interest in writing; the signal makes it build its list
  // anew.
  if (!link.out.empty())
  {
    m_wake.Signal();
  }
  return true;
}

void CTcpIoThread::CloseAfterSend(uint32_t id)
{
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    const auto found = m_links.find(id);
    if (found == m_links.end())
    {
      return;
    }
    // From here on Send refuses frames and Run no longer waits to read; the link goes once its
    // queue is empty. KeepAlive still applies the dead-peer limit meanwhile.
    found->second->closing = true;
  }
  m_wake.Signal();
}

int CTcpIoThread::WaitTimeoutMs() const
{
  // A quarter of the shorter clock, so that a deadline is noticed soon after it passes: min(1000,
  // 10000) / 4 = 250 ms by default. The floor of 5 ms keeps tiny settings from turning the loop
  // into a spin.
  return std::max(5, std::min(m_timings.heartbeatMs, m_timings.deadPeerMs) / 4);
}

void CTcpIoThread::Run()
{
  std::vector<SocketWait> waits;
  std::vector<std::pair<uint32_t, Link*>> links;
  while (!m_stop)
  {
    waits.clear();
    links.clear();
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      SocketWait wake;
      wake.fd = m_wake.Fd();
      wake.wantRead = true;
      waits.push_back(wake);
      SocketWait listen;
      // The slot is filled even without a listener, because the links are found at a fixed offset:
      // 0 is the wake signal, 1 the listener, link i is at i + 2.
      listen.fd = m_listener.IsValid() ? m_listener.Fd() : -1;
      listen.wantRead = true;
      waits.push_back(listen);
      for (auto& [id, link] : m_links)
      {
        SocketWait wait;
        wait.fd = link->dead ? -1 : link->socket.Fd();
        wait.wantRead = !link->closing;
        wait.wantWrite = link->out.size() > link->outSent;
        waits.push_back(wait);
        links.emplace_back(id, link.get());
      }
    }
    WaitSockets(waits.data(), waits.size(), WaitTimeoutMs());
    // Cleared before the links are looked at, so a signal that comes later in the round cuts the
    // next wait short instead of being lost.
    m_wake.Clear();
    if (m_stop)
    {
      break;
    }
    if (waits[1].readable)
    {
      AcceptAll();
    }
    // One time serves the whole round. A read or send may stamp a link later than this; the
    // difference is then negative and passes no limit.
    const Clock::time_point now = Clock::now();
    for (std::size_t i = 0; i < links.size(); ++i)
    {
      const auto [id, link] = links[i];
      const SocketWait& wait = waits[i + 2];
      // Send marks a link dead from other threads, under the lock.
      bool keep = IsAlive(*link);
      if (keep && (wait.readable || wait.broken))
      {
        keep = ReadLink(id, *link);
      }
      // Frames that arrived before a close are still delivered.
      if (!DeliverFrames(id, *link))
      {
        link->why = TcpFrame::kCloseBadFrame;
        keep = false;
      }
      if (keep && wait.writable)
      {
        std::lock_guard<std::mutex> guard(m_mutex);
        keep = FlushLocked(*link);
      }
      // Comes after the delivery, so that a hello from this very round still counts if the sink
      // marks it at once.
      keep = keep && CheckGreeting(*link, now);
      if (keep)
      {
        KeepAlive(id, *link, now);
        std::lock_guard<std::mutex> guard(m_mutex);
        // KeepAlive or a Send on another thread may have marked the link dead since the first
        // look.
        keep = !link->dead && !(link->closing && link->out.empty());
      }
      if (!keep)
      {
        CloseLink(id);
      }
    }
  }
}

void CTcpIoThread::AcceptAll()
{
  bool tooMany = false;
  bool addressWaiting = false;
  for (int i = 0; i < kAcceptsPerRound; ++i)
  {
    CSocket socket = m_listener.Accept();
    if (!socket.IsValid())
    {
      break;
    }
    const uint32_t peer = socket.GetPeerAddress();
    // A refused socket closes as it goes.
    switch (Admit(peer))
    {
    case Admission::kTooMany:
      tooMany = true;
      continue;
    case Admission::kAddressWaiting:
      addressWaiting = true;
      continue;
    case Admission::kHeld:
      break;
    }
    auto link = std::make_unique<Link>();
    link->socket = std::move(socket);
    // The default of true suits links from AddLink; an accepted one has its hello still to come.
    link->greeted = false;
    link->peer = peer;
    // The link is in the table before the sink hears of it, so the id already works for Send and
    // the Mark methods. Its frames cannot come earlier, as this same thread delivers them.
    m_sink->OnLinkAccepted(InsertLink(std::move(link)));
  }
  // One line a round and reason, however many came.
  if (tooMany)
  {
    ReportDPlayError(m_log, "DPlaySession", "Error too many links", DPlayResult::kCantAddPlayer);
  }
  if (addressWaiting)
  {
    ReportDPlayError(m_log, "DPlaySession", "Error too many links waiting for their hello from one address",
                     DPlayResult::kCantAddPlayer);
  }
}

CTcpIoThread::Admission CTcpIoThread::Admit(uint32_t peer)
{
  std::lock_guard<std::mutex> guard(m_mutex);
  if (m_links.size() >= m_timings.maxLinks)
  {
    return Admission::kTooMany;
  }
  // A link that has joined but made no player yet waits too.
  const auto waiting = std::count_if(m_links.begin(), m_links.end(),
                                     [peer](const auto& entry)
                                     {
                                       const Link& link = *entry.second;
                                       return (!link.greeted || link.awaitingPlayer) && link.peer == peer;
                                     });
  // With the default limit of 4, a fifth connection is refused while four from that address wait.
  return static_cast<std::size_t>(waiting) >= m_timings.maxWaitingPerAddress ? Admission::kAddressWaiting
                                                                             : Admission::kHeld;
}

bool CTcpIoThread::CheckGreeting(Link& link, Clock::time_point now)
{
  const auto step = std::chrono::milliseconds(m_timings.handshakeMs);
  bool noHello = false;
  bool noPlayer = false;
  {
    // The marks are read under the lock, the logging is done outside it. At most one of the two is
    // true, as MarkJoined sets greeted together with awaitingPlayer.
    std::lock_guard<std::mutex> guard(m_mutex);
    noHello = !link.greeted && now - link.accepted > step;
    noPlayer = link.awaitingPlayer && now - link.joined > step;
  }
  if (noHello)
  {
    ReportDPlayError(m_log, "DPlaySession", "Error peer sent no hello", DPlayResult::kTimeout);
    link.why = TcpFrame::kCloseNoHello;
  }
  if (noPlayer)
  {
    ReportDPlayError(m_log, "DPlaySession", "Error joined peer made no player", DPlayResult::kTimeout);
    link.why = TcpFrame::kCloseNoPlayer;
  }
  return !noHello && !noPlayer;
}

bool CTcpIoThread::ReadLink(uint32_t, Link& link)
{
  std::vector<uint8_t>& buffer = m_readBuffer;
  for (int i = 0; i < kReadsPerRound; ++i)
  {
    std::size_t moved = 0;
    switch (link.socket.Receive(buffer.data(), buffer.size(), moved))
    {
    case CSocket::IoResult::Done:
      link.reader.Append(buffer.data(), moved);
      link.lastReceived = Clock::now();
      // A short read means the socket is most likely drained, which saves a call that would only
      // report WouldBlock.
      if (moved < buffer.size())
      {
        return true;
      }
      break;
    case CSocket::IoResult::WouldBlock:
      return true;
    default:
      // Whatever earlier reads of this round brought is already in the reader, and Run still
      // delivers it.
      return false;
    }
  }
  return true;
}

bool CTcpIoThread::DeliverFrames(uint32_t id, Link& link)
{
  TcpFrame::Header header;
  const uint8_t* body = nullptr;
  while (!m_stop && link.reader.Next(header, body))
  {
    // A heartbeat has done its work in ReadLink, where its bytes renewed lastReceived.
    if (header.kind != TcpFrame::kHeartbeat)
    {
      m_sink->OnLinkFrame(id, header, body);
    }
  }
  // Next also returns false when a frame is merely incomplete; only the error tells the two apart.
  if (link.reader.GetError() != CTcpFrameReader::Error::None)
  {
    LogReaderError(link.reader.GetError());
    return false;
  }
  return true;
}

// The caller holds m_mutex, since Send and the thread both write here. True means the link still
// works, not that all is written: outSent marks where the next flush goes on.
bool CTcpIoThread::FlushLocked(Link& link)
{
  while (link.outSent < link.out.size())
  {
    std::size_t moved = 0;
    switch (link.socket.Send(link.out.data() + link.outSent, link.out.size() - link.outSent, moved))
    {
    case CSocket::IoResult::Done:
      link.outSent += moved;
      link.lastSent = Clock::now();
      break;
    case CSocket::IoResult::WouldBlock:
      return true;
    default:
      return false;
    }
  }
  link.out.clear();
  link.outSent = 0;
  return true;
}

void CTcpIoThread::KeepAlive(uint32_t, Link& link, Clock::time_point now)
{
  using std::chrono::milliseconds;
  if (now - link.lastReceived > milliseconds(m_timings.deadPeerMs))
  {
    ReportDPlayError(m_log, "DPlaySession", "Error peer timed out", DPlayResult::kConnectionLost);
    std::lock_guard<std::mutex> guard(m_mutex);
    link.dead = true;
    link.silent = true;
    link.why = TcpFrame::kCloseSilent;
    return;
  }
  // Send and Close write the last send time and the closing mark from
  // other threads, under the lock.
  std::lock_guard<std::mutex> guard(m_mutex);
  if (now - link.lastSent < milliseconds(m_timings.heartbeatMs) || link.closing)
  {
    return;
  }
  // Assigning the beat would overwrite queued bytes, so it is sent only on an empty queue. A
  // successful flush renews lastSent and so sets the time of the next beat.
  if (link.out.empty())
  {
    const std::vector<uint8_t> beat = TcpFrame::Make(TcpFrame::kHeartbeat, 0, 0, nullptr, 0);
    link.out = beat;
    link.dead = !FlushLocked(link);
  }
}

void CTcpIoThread::CloseLink(uint32_t id)
{
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    const auto found = m_links.find(id);
    if (found != m_links.end())
    {
      // The close frame needs the socket, which goes with the erase below.
      SayWhyLocked(*found->second);
      if (found->second->silent)
      {
        // Noted before OnLinkClosed, so that the sink can ask ClosedSilent from within that call.
        m_silentClosed.insert(id);
      }
    }
    m_links.erase(id);
  }
  m_sink->OnLinkClosed(id);
}

void CTcpIoThread::SayWhyLocked(Link& link)
{
  if (link.why == 0 || link.peer == 0)
  {
    return;
  }
  // A write already begun is finished first, so that the frame stays whole.
  const std::vector<uint8_t> frame = TcpFrame::Make(TcpFrame::kClose, 0, 0, TcpBodies::EncodeWord(link.why));
  link.out.insert(link.out.end(), frame.begin(), frame.end());
  // The result does not matter, as the link is erased next either way.
  FlushLocked(link);
}

bool CTcpIoThread::ClosedSilent(uint32_t id) const
{
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_silentClosed.count(id) != 0;
}

void CTcpIoThread::LogReaderError(CTcpFrameReader::Error error)
{
  switch (error)
  {
  case CTcpFrameReader::Error::BadMagic:
    ReportDPlayError(m_log, "DPlaySession", "Error frame invalid magic", 0);
    break;
  case CTcpFrameReader::Error::TooLarge:
    ReportDPlayError(m_log, "DPlaySession", "Error frame too large", 0);
    break;
  case CTcpFrameReader::Error::BadDataSize:
    ReportDPlayError(m_log, "DPlayPlayer", "Error normal messages invalid size", 0);
    break;
  case CTcpFrameReader::Error::BadDataMagic:
    ReportDPlayError(m_log, "DPlayPlayer", "Error normal messages invalid type", 0);
    break;
  case CTcpFrameReader::Error::None:
    break;
  }
}
