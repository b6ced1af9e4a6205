/*
 * Turns the last result of a network service into a text for the player. Results, addresses and
 * ports are read only from a CNetDPlayService, so a null pointer or another kind of service takes
 * the fallback of each function. Joining and listing share one mapping of results and fill in the
 * address, while hosting has a text of its own with the port.
 */
#include "Menus/Screens/SessionRefusals.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Interface/Texts/InterfText.h"
#include "Network2/Tcp/DPlayErrors.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"

const char* JoinRefusalTextId(std::uint32_t result)
{
  switch (result)
  {
  case DPlayResult::kInvalidPassword:
    return "X006TA0014";
  case DPlayResult::kCantAddPlayer:
    return "X006TA0015";
  case DPlayResult::kUnsupported:
  case DPlayResult::kUnknownApplication:
    return "X006TA0016";
  case DPlayResult::kNoNewPlayers:
    return "X006TA0017";
  case DPlayResult::kNoConnection:
    return "X006TA0018";
  case DPlayResult::kLogonDenied:
    return "X006TA0123";
  default:
    return "X003TA0001";
  }
}

namespace
{
std::string SessionRefusalWithAddress(const char* textId, const CNetDPlayService* service)
{
  ky_string text(InterfText(CKelmoraID(textId)));
  // Without a service the placeholder is replaced by nothing, so it does not reach the player.
  ReplacePlaceholder(text, "%ADDRESS%", service != nullptr ? service->GetAddress().c_str() : "");
  return text.c_str();
}
}

std::string JoinRefusalText(const IKyNetService* service)
{
  const auto* tcp = dynamic_cast<const CNetDPlayService*>(service);
  return SessionRefusalWithAddress(JoinRefusalTextId(tcp != nullptr ? tcp->GetLastResult() : 0), tcp);
}

std::string NoSessionText(const IKyNetService* service)
{
  const auto* tcp = dynamic_cast<const CNetDPlayService*>(service);
  // A result of kOk means the search itself went through, so there is no failure to explain.
  if (tcp == nullptr || tcp->GetLastResult() == DPlayResult::kOk)
    return {};
  return SessionRefusalWithAddress(JoinRefusalTextId(tcp->GetLastResult()), tcp);
}

std::string CreateRefusalText(const IKyNetService* service)
{
  const auto* tcp = dynamic_cast<const CNetDPlayService*>(service);
  if (tcp == nullptr || tcp->GetLastResult() != DPlayResult::kCantCreateSession)
    return InterfText(CKelmoraID("X006TA0008"));
  ky_string text(InterfText(CKelmoraID("X006TA0026")));
  ReplacePlaceholderInt(text, "%PORT%", tcp->GetPort());
  return text.c_str();
}
