#include "Data/Campaigns/SagaStartSave.h"

const char* SagaStartSaveName(int language)
{
  // In the table's one-byte code page, as every text of the game.
  static constexpr const char* kFrench = "D\xe9"
                                         "but Saga";
  static constexpr const char* kNames[] = {"Saga Start", kFrench, "Sagabeginn"};
  return language >= 0 && language < 3 ? kNames[language] : kNames[0];
}
