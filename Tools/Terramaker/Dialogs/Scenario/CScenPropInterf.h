#pragma once

#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

namespace terramaker
{
// The scenario's name, description, creator and level limits.
class CScenPropInterf : public CScenBaseInterf
{
public:
  static constexpr int kNameLimit = 64;
  static constexpr int kDescriptionLimit = 254;
  static constexpr int kCreatorLimit = 20;

  explicit CScenPropInterf(IDialogHost* host);

private:
  void OnOk();
};
}
