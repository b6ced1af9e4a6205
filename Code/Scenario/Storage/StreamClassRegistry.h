#pragma once

#include <vector>

class CKelmoraID;
class CStreamRegisterBase;
class IKelScenarioObject;

// The program-wide registry of streamable scenario classes: stream class
// name to factory, and a live object's class back to its name. The classes
// of the scenario library register on first use of the registry
// (StreamClassList.cpp); others register through static CStreamRegister
// instances. After start-up the registry is only read.

// False when the name is already registered (the first factory stays), or
// for a null factory or name.
bool RegisterStreamClass(CStreamRegisterBase* factory, const char* name);
// The factory of a name (exact, case-sensitive), or null.
CStreamRegisterBase* FindStreamClass(const char* name);
// *out = a new empty object of the named class with that identifier. False,
// and *out unchanged, when out is null or *out already set, the name is
// unknown, or the identifier is not one of the class's type.
bool CreateStreamObject(const char* name, const CKelmoraID* id, IKelScenarioObject** out);
// Copies the stream class name of the object's most derived class into the
// buffer (at least 256 bytes), which is emptied first; false for null or an
// unregistered class.
bool GetStreamClassName(char* buffer, const IKelScenarioObject* object);
// Every registered class, in the order of registration.
std::vector<const CStreamRegisterBase*> ListStreamClasses();
// The factory of the object's most derived class, or null.
const CStreamRegisterBase* FindStreamClassOf(const IKelScenarioObject* object);
