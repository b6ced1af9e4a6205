#pragma once

class CKelClientCore;
class CNotifyClient;

// Keeps a listener on the client's object-changed list for its own life.
class ClientListenerRegistration
{
public:
  ClientListenerRegistration(CKelClientCore* client, CNotifyClient* listener);
  ClientListenerRegistration(const ClientListenerRegistration&) = delete;
  ClientListenerRegistration& operator=(const ClientListenerRegistration&) = delete;
  ~ClientListenerRegistration();

private:
  CKelClientCore* m_client;
  CNotifyClient* m_listener;
};
