#pragma once

class IServerEnvironment;

// The process's server environment; not owned. Set it before a server
// thread starts and clear it after the thread has ended.
void SetServerEnvironment(IServerEnvironment* environment);
IServerEnvironment* GetServerEnvironment();

// A printf-style line in the game's log; nothing without an environment.
// Lines longer than 1,023 characters are cut.
void ServerLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// The environment's folders; an empty text without an environment.
const char* GetServerScenariosFolder();
const char* GetServerSaveGameFolder();
// One line as it stands; nothing without an environment or for null.
void ServerLogLine(const char* text);
// The interface text of the identifier; empty without an environment.
const char* GetServerInterfaceText(const char* id);
