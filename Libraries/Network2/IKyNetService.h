#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Network2/IKyNetSessEnum.h"
#include "Platform/Com/GUID.h"

class IKyNetSession;

// A way to reach peers: lists, creates and joins sessions. The caller owns
// what it gets.
class IKyNetService
{
public:
  virtual ~IKyNetService() = default;
  // A session created or joined through this service is open.
  virtual bool HasSession() const = 0;
  // Appends one entry per session found.
  virtual void EnumSessions(ky_vector<OwnerPtr<IKyNetSessEnum>>& sessions, const GUID& application, bool all,
                            bool withPassword) = 0;
  // Null on failure.
  virtual IKyNetSession* CreateSession(const GUID& application, const char* name, const char* password) = 0;
  virtual IKyNetSession* JoinSession(const IKyNetSessEnum* session, const char* password) = 0;
};
