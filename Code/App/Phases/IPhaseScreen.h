#pragma once

// A screen of the game phase that listens to the phase's client: the phase
// detaches it when it replaces it, so that the screen, deleted later, no
// longer reaches the client or the phase.
class IPhaseScreen
{
public:
  virtual ~IPhaseScreen() = default;
  virtual void DetachFromPhase() = 0;
};
