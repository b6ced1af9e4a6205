#pragma once

class IDBenvironment;

// A new proxy on the process's one database environment, owned by the
// caller (hold it in a SmartPtr and let it go when done). The first call
// creates the shared environment. The name is not used.
IDBenvironment* OpenDbEnvironment(const char* name);
// How many proxies of the shared environment are alive: 0 once every
// caller let its proxy go (and every table was closed with the last one).
int CountDbEnvironmentUsers();
