#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Messages/CBattleStateBlock.h"
#include "Network2/CNetMsg.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zvtest
{
// One message class: a message of it with a value in every field, a
// default-constructed one for the receiver, and the size of the sample on
// the wire.
struct MessageSample
{
  std::string name;
  std::function<std::unique_ptr<CNetMsg>()> make;
  std::function<std::unique_ptr<CNetMsg>()> blank;
  int size = 0;
};

template <class T, class... Args> MessageSample Sample(int size, Args... args)
{
  return MessageSample{T::kMsgName, [=] { return std::unique_ptr<CNetMsg>(new T(args...)); },
                       [] { return std::unique_ptr<CNetMsg>(new T()); }, size};
}

// Distinct valid identifiers for the samples.
CKelmoraID Id(int n);
// A battle record with a different byte at every offset.
CBattleStateBlock BattleRecord();

const std::vector<MessageSample>& RequestSamples();
const std::vector<MessageSample>& SessionSamples();
// Every command class, each with a target player and two touched objects.
const std::vector<MessageSample>& CommandSamples();
// The two chat lines.
const std::vector<MessageSample>& ChatSamples();
// Every list above.
std::vector<const std::vector<MessageSample>*> AllMessageSamples();
}
