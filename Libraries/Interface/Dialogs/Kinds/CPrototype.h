#pragma once

#include <string>

class CProtoInst;

// The kind of a control line of a dialog script: its keyword and the maker
// of empty instances of the kind.
class CPrototype
{
public:
  explicit CPrototype(const char* keyword) : m_keyword(keyword) {}
  virtual ~CPrototype() = default;
  CPrototype(const CPrototype&) = delete;
  CPrototype& operator=(const CPrototype&) = delete;

  // A new, empty instance of the kind, owned by the caller.
  virtual CProtoInst* CreateInstance() = 0;
  const char* GetKeyword() const { return m_keyword.c_str(); }

private:
  std::string m_keyword; // at most 31 characters
};

// The prototype of one instance class, whose keyword it carries.
template <class Inst> class TPrototype : public CPrototype
{
public:
  TPrototype() : CPrototype(Inst::kKeyword) {}
  CProtoInst* CreateInstance() override { return new Inst(this); }
};
