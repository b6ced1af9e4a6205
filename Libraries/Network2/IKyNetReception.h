#pragma once

// Told that messages wait for a local player. It is called on the transport's
// thread (the sender's thread in single play), so it must only wake the
// owner, never handle the messages itself.
class IKyNetReception
{
public:
  virtual ~IKyNetReception() = default;
  virtual void OnMessagesWaiting() = 0;
};
