#pragma once

#include "IsoAnims/Base/CKelIsoTicker.h"

class CKelAnim;

// The placeholder of a smooth scroll: each engine tick moves its
// animation's scroll on by one step.
class CKelIsoNoAnim : public CKelIsoTicker
{
public:
  explicit CKelIsoNoAnim(CKelAnim* owner) : m_owner(owner) {}

protected:
  void Tick(int tick) override;

private:
  CKelAnim* m_owner;
};
