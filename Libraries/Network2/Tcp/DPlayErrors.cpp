#include "Network2/Tcp/DPlayErrors.h"

#include "Base/CLogFile.h"

#include <cstdio>

namespace
{
struct NamedResult
{
  uint32_t result;
  const char* name;
};

using DPlayResult::Make;

constexpr NamedResult kNames[] = {
    {0x8000000Au, "DPERR_PENDING"},
    {0x80004001u, "DPERR_UNSUPPORTED"},
    {0x80004002u, "DPERR_NOINTERFACE"},
    {0x80004005u, "DPERR_GENERIC"},
    {0x80040154u, "REGDB_E_CLASSNOTREG"},
    {0x8007000Eu, "DPERR_NOMEMORY"},
    {0x80070057u, "DPERR_INVALIDPARAM"},
    {Make(5), "DPERR_ALREADYINITIALIZED"},
    {Make(10), "DPERR_ACCESSDENIED"},
    {Make(20), "DPERR_ACTIVEPLAYERS"},
    {Make(30), "DPERR_BUFFERTOOSMALL"},
    {Make(40), "DPERR_CANTADDPLAYER"},
    {Make(50), "DPERR_CANTCREATEGROUP"},
    {Make(60), "DPERR_CANTCREATEPLAYER"},
    {Make(70), "DPERR_CANTCREATESESSION"},
    {Make(80), "DPERR_CAPSNOTAVAILABLEYET"},
    {Make(90), "DPERR_EXCEPTION"},
    {Make(120), "DPERR_INVALIDFLAGS"},
    {Make(130), "DPERR_INVALIDOBJECT"},
    {Make(150), "DPERR_INVALIDPLAYER"},
    {Make(155), "DPERR_INVALIDGROUP"},
    {Make(160), "DPERR_NOCAPS"},
    {Make(170), "DPERR_NOCONNECTION"},
    {Make(190), "DPERR_NOMESSAGES"},
    {Make(200), "DPERR_NONAMESERVERFOUND"},
    {Make(210), "DPERR_NOPLAYERS"},
    {Make(220), "DPERR_NOSESSIONS"},
    {Make(230), "DPERR_SENDTOOBIG"},
    {Make(240), "DPERR_TIMEOUT"},
    {Make(250), "DPERR_UNAVAILABLE"},
    {Make(270), "DPERR_BUSY"},
    {Make(280), "DPERR_USERCANCEL"},
    {Make(290), "DPERR_CANNOTCREATESERVER"},
    {Make(300), "DPERR_PLAYERLOST"},
    {Make(310), "DPERR_SESSIONLOST"},
    {Make(320), "DPERR_UNINITIALIZED"},
    {Make(330), "DPERR_NONEWPLAYERS"},
    {Make(340), "DPERR_INVALIDPASSWORD"},
    {Make(350), "DPERR_CONNECTING"},
    {Make(360), "DPERR_CONNECTIONLOST"},
    {Make(370), "DPERR_UNKNOWNMESSAGE"},
    {Make(380), "DPERR_CANCELFAILED"},
    {Make(390), "DPERR_INVALIDPRIORITY"},
    {Make(400), "DPERR_NOTHANDLED"},
    {Make(410), "DPERR_CANCELLED"},
    {Make(420), "DPERR_ABORTED"},
    {Make(1000), "DPERR_BUFFERTOOLARGE"},
    {Make(1010), "DPERR_CANTCREATEPROCESS"},
    {Make(1020), "DPERR_APPNOTSTARTED"},
    {Make(1030), "DPERR_INVALIDINTERFACE"},
    {Make(1040), "DPERR_NOSERVICEPROVIDER"},
    {Make(1050), "DPERR_UNKNOWNAPPLICATION"},
    {Make(1070), "DPERR_NOTLOBBIED"},
    {Make(1080), "DPERR_SERVICEPROVIDERLOADED"},
    {Make(1090), "DPERR_ALREADYREGISTERED"},
    {Make(1100), "DPERR_NOTREGISTERED"},
    {Make(2000), "DPERR_AUTHENTICATIONFAILED"},
    {Make(2010), "DPERR_CANTLOADSSPI"},
    {Make(2020), "DPERR_ENCRYPTIONFAILED"},
    {Make(2030), "DPERR_SIGNFAILED"},
    {Make(2040), "DPERR_CANTLOADSECURITYPACKAGE"},
    {Make(2050), "DPERR_ENCRYPTIONNOTSUPPORTED"},
    {Make(2060), "DPERR_CANTLOADCAPI"},
    {Make(2070), "DPERR_NOTLOGGEDIN"},
    {Make(2080), "DPERR_LOGONDENIED"},
};
}

const char* DPlayErrorName(uint32_t result) noexcept
{
  for (const NamedResult& named : kNames)
  {
    if (named.result == result)
    {
      return named.name;
    }
  }
  return "ERROR NOT FOUND";
}

void ReportDPlayError(CLogFile* log, const char* component, const char* text, uint32_t result)
{
  if (!log)
  {
    return;
  }
  char line[1028];
  std::snprintf(line, sizeof line, "%s: %s '%s'", component ? component : "", text ? text : "",
                DPlayErrorName(result));
  log->WriteLine(line);
}
