// A network message as it arrives: the class its header names (or, for a
// header that names none, one chosen by the first byte) reads the frame, and
// what it read is framed again.
#include "MessageSamples.h"
#include "SampleGlobals.h"

#include "Base/Streams/CStreamBits.h"
#include "Data/Texts/Language.h"
#include "Network2/CNetMsg.h"
#include "Network2/CNetMsg_exception.h"
#include "Network2/NetMsgFraming.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
std::vector<zvtest::MessageSample> AllClasses()
{
  std::vector<zvtest::MessageSample> all;
  for (const auto* samples : {&zvtest::RequestSamples(), &zvtest::SessionSamples(), &zvtest::CommandSamples(),
                              &zvtest::ChatSamples()})
  {
    all.insert(all.end(), samples->begin(), samples->end());
  }
  return all;
}

const zvtest::MessageSample& ClassOf(const std::vector<zvtest::MessageSample>& all, const uint8_t* data,
                                     size_t size)
{
  if (size >= static_cast<size_t>(CNetMsg::kHeaderSize))
  {
    const char* name = reinterpret_cast<const char*>(data + CNetMsg::kNameOffset);
    for (const auto& sample : all)
    {
      if (sample.name.size() < static_cast<size_t>(CNetMsg::kNameSize) &&
          std::memcmp(name, sample.name.c_str(), sample.name.size() + 1) == 0)
        return sample;
    }
  }
  return all[size > 0 ? data[0] % all.size() : 0];
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  if (zvtest::LoadSampleGlobals(LANGUAGE_ENGLISH).code != 0)
  {
    std::fprintf(stderr, "fuzz: the sample game data did not load\n");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const std::vector<zvtest::MessageSample> all = AllClasses();
  if (size > static_cast<size_t>(CNetMsg::kMaxSize))
    return 0;
  const auto message = ClassOf(all, data, size).blank();
  CStreamBits in(data, static_cast<int>(size), false);
  try
  {
    if (!ReadNetMsg(*message, in))
      return 0;
  }
  catch (const CNetMsg_exception&)
  {
    return 0;
  }
  CStreamBits out;
  WriteNetMsg(*message, out);
  return 0;
}
