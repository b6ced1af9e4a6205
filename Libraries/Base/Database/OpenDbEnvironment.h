#pragma once

class IDBenvironment;

// A new proxy on the process's one database environment, owned by the
// caller (hold it in a SmartPtr and let it go when done). The first call
// creates the shared environment. The name is not used.
IDBenvironment* OpenDbEnvironment(const char* name);
