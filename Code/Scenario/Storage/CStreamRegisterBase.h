#pragma once

#include <typeinfo>

class CKelmoraID;
class IKelScenarioObject;

// The factory of one streamable scenario class: it knows the class's stream
// class name, the identifier type of its objects and the class itself, and
// creates an empty object with a given identifier.
class CStreamRegisterBase
{
public:
  // Any identifier type is accepted (for classes without one of their own).
  static constexpr int kAnyIdType = -1;

  CStreamRegisterBase(const char* name, int idType) : m_name(name), m_idType(idType) {}
  CStreamRegisterBase(const CStreamRegisterBase&) = delete;
  CStreamRegisterBase& operator=(const CStreamRegisterBase&) = delete;
  virtual ~CStreamRegisterBase() = default;

  // A new empty object of the class with identifier *id, owned by the
  // caller; null when it cannot be made.
  virtual IKelScenarioObject* Create(const CKelmoraID* id) const = 0;
  // The most derived class of the objects that Create makes.
  virtual const std::type_info& GetClass() const = 0;

  // The stream class name: ".?AV", the class name, "@@".
  const char* GetName() const { return m_name; }
  // The type code (a row of IdTypeTable) of the class's identifiers.
  int GetIdType() const { return m_idType; }
  // True when an object of this class may carry the identifier.
  bool AcceptsId(const CKelmoraID& id) const;

private:
  const char* m_name;
  int m_idType;
};
