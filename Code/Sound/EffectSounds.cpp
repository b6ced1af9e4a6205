/*
 * Holds the checks and the failure answer that both effect players use around their own holder's
 * Play.
 */
#include "Sound/EffectSounds.h"

#include "Base/CLogFile.h"
#include "Engine/Sound/CSSEndOfSampleHandler.h"
#include "Engine/Sound/CSoundHolder.h"
#include "Engine/Sound/CSoundSystemSample.h"

#include <string>

namespace EffectSounds
{
bool CanPlay(CSoundHolder& holder, const char* name, CLogFile& errors, const char* component)
{
  if (name == nullptr || *name == '\0')
    return false;
  const SmartPtr<CSoundSystemSample> samples = CSoundSystemSample::Get();
  if (!samples || !samples->IsEnabled())
    return false;
  // Loading comes last, so sounds that are switched off are neither loaded nor logged as errors.
  if (holder.Load(name))
    return true;
  errors.WriteLine((std::string(component) + ": Could not play sound " + name).c_str());
  return false;
}

void AnswerNothing(CSSEndOfSampleHandler* handler)
{
  if (handler == nullptr)
    return;
  handler->OnEndOfSample(0);
  // The handler must come from new, and the caller must not use it afterwards.
  delete handler;
}
}
