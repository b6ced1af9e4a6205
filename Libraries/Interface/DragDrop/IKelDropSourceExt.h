#pragma once

// The base of the extension interfaces a drop source may answer.
class IKelDropSourceExt
{
public:
  virtual ~IKelDropSourceExt() = default;
};
