#pragma once

class CKelmoraID;

// The root of every record of the global data and of every scenario object.
class IKelObject
{
public:
  virtual ~IKelObject() = default;
  virtual const CKelmoraID* GetId() const = 0;
};
