#pragma once

#include <cstdint>

class CLogFile;

// Result codes of the network transport, with the values and names of the
// session layer the game was written against, so that its log lines read
// the same.
namespace DPlayResult
{
constexpr uint32_t Make(uint32_t code) noexcept
{
  return 0x88770000u + code;
}
constexpr uint32_t kOk = 0;
constexpr uint32_t kPending = 0x8000000Au;
constexpr uint32_t kUnsupported = 0x80004001u;
constexpr uint32_t kGeneric = 0x80004005u;
constexpr uint32_t kInvalidParam = 0x80070057u;
constexpr uint32_t kAlreadyInitialized = Make(5);
constexpr uint32_t kAccessDenied = Make(10);
constexpr uint32_t kCantAddPlayer = Make(40);
constexpr uint32_t kCantCreatePlayer = Make(60);
constexpr uint32_t kCantCreateSession = Make(70);
constexpr uint32_t kInvalidPlayer = Make(150);
constexpr uint32_t kNoConnection = Make(170);
constexpr uint32_t kNoMessages = Make(190);
constexpr uint32_t kNoSessions = Make(220);
constexpr uint32_t kSendTooBig = Make(230);
constexpr uint32_t kTimeout = Make(240);
constexpr uint32_t kBusy = Make(270);
constexpr uint32_t kSessionLost = Make(310);
constexpr uint32_t kNoNewPlayers = Make(330);
constexpr uint32_t kInvalidPassword = Make(340);
constexpr uint32_t kConnectionLost = Make(360);
constexpr uint32_t kUnknownApplication = Make(1050);
constexpr uint32_t kNotLobbied = Make(1070);
constexpr uint32_t kLogonDenied = Make(2080);
}

// The symbolic name of a result; "ERROR NOT FOUND" for one it does not know.
const char* DPlayErrorName(uint32_t result) noexcept;

// Writes "<component>: <text> '<result name>'" to the log (nothing without
// one). Checks of the transport itself carry the result 0.
void ReportDPlayError(CLogFile* log, const char* component, const char* text, uint32_t result);
