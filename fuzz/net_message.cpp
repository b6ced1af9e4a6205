// Network messages as they arrive: the input is a run of frames, each copied
// into a buffer of the size its header declares and handed to a dispatcher,
// as the receiving side does. The dispatcher's map has an entry for every
// message class; the entry reads the frame, writes the message again, reads
// that back into a fresh message and checks that it writes the same bytes.
#include "MessageSamples.h"
#include "Support/FuzzGameData.h"

#include "Base/Streams/CStreamBits.h"
#include "Network2/CNetMsg.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry.h"
#include "Network2/CNetMsg_exception.h"
#include "Network2/NetMsgFraming.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace
{
constexpr uint32_t kSender = 0x00FFFFFF;

// The message's frame as this side writes it; empty when it cannot be written.
std::vector<uint8_t> Framed(CNetMsg& message)
{
  CStreamBits out;
  if (!WriteNetMsg(message, out))
    return {};
  const auto* bytes = static_cast<const uint8_t*>(out.GetData());
  return std::vector<uint8_t>(bytes, bytes + out.GetPosition());
}

// Reads a frame into a fresh message of the sample's class; null when the
// frame does not read.
std::unique_ptr<CNetMsg> Read(const zvtest::MessageSample& sample, const void* frame, int size)
{
  std::unique_ptr<CNetMsg> message = sample.blank();
  CStreamBits in(frame, size, false);
  try
  {
    if (!ReadNetMsg(*message, in))
      return nullptr;
  }
  catch (const CNetMsg_exception&)
  {
    return nullptr;
  }
  return message;
}

[[noreturn]] void Fail(const zvtest::MessageSample& sample, const char* what)
{
  std::fprintf(stderr, "%s: %s\n", sample.name.c_str(), what);
  std::abort();
}

class CheckingEntry : public CNetMsgMapEntry
{
public:
  explicit CheckingEntry(zvtest::MessageSample sample) : m_sample(std::move(sample)) {}

  const char* GetMsgName() const override { return m_sample.name.c_str(); }

  bool Handle(const void* buffer, uint32_t) override
  {
    const std::unique_ptr<CNetMsg> message = Read(m_sample, buffer, static_cast<int>(GetNetMsgSize(buffer)));
    if (!message)
      return false;
    const std::vector<uint8_t> first = Framed(*message);
    if (first.empty())
      return false;
    const std::unique_ptr<CNetMsg> again = Read(m_sample, first.data(), static_cast<int>(first.size()));
    if (!again)
      Fail(m_sample, "a frame this side wrote does not read back");
    if (Framed(*again) != first)
      Fail(m_sample, "a message read back from its own frame writes other bytes");
    return true;
  }

private:
  zvtest::MessageSample m_sample;
};

struct Receiver
{
  Receiver() : map(&dispatcher)
  {
    for (const auto* samples : zvtest::AllMessageSamples())
    {
      for (const auto& sample : *samples)
      {
        map.AddEntry(new CheckingEntry(sample));
      }
    }
  }
  CNetMsgDispatcher dispatcher;
  CNetMsgMap map;
};
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  zvfuzz::LoadGameData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static Receiver receiver;
  std::size_t at = 0;
  while (size - at >= static_cast<std::size_t>(CNetMsg::kHeaderSize))
  {
    const uint8_t* frame = data + at;
    const int left = static_cast<int>(std::min<std::size_t>(size - at, CNetMsg::kMaxSize));
    if (!IsNetMsgFrame(frame, left))
    {
      // The dispatcher refuses what its checks do not pass.
      if (receiver.dispatcher.Dispatch(frame, kSender, left) != 0)
      {
        std::fprintf(stderr, "the dispatcher took a frame that does not fit\n");
        std::abort();
      }
      return 0;
    }
    const uint32_t declared = GetNetMsgSize(frame);
    const std::vector<uint8_t> copy(frame, frame + declared);
    receiver.dispatcher.Dispatch(copy.data(), kSender, static_cast<int>(declared));
    at += declared;
  }
  return 0;
}
