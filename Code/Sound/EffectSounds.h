#pragma once

class CLogFile;
class CSSEndOfSampleHandler;
class CSoundHolder;

// What the effect players share: whether a named sound can play now, and
// the answer to a handler when it cannot.
namespace EffectSounds
{
// No for an empty name, silently no while sound effects are off or missing,
// and no with the line "<component>: Could not play sound <name>" when the
// bank cannot give the sound.
bool CanPlay(CSoundHolder& holder, const char* name, CLogFile& errors, const char* component);
// Tells the handler 0 at once and deletes it (nothing without a handler).
void AnswerNothing(CSSEndOfSampleHandler* handler);
}
