#pragma once

class CKelmoraID;

// What an encyclopedia page is about, built by the screen that opens it and
// only read while the page is made.
class IEncParam
{
public:
  // Kind 0 an object, 1 an object seen by a player, 3 a race's share.
  explicit IEncParam(int kind) : m_kind(kind) {}
  virtual ~IEncParam() = default;

  virtual bool HasObjectId() const { return m_kind == 0 || m_kind == 1; }
  // Null when the parameter names no object.
  virtual const CKelmoraID* GetObjectId() const = 0;
  int GetKind() const { return m_kind; }

private:
  int m_kind;
};
