/*
 * Picks the text and flag for a first visit by testing cases in order, so one free place decides
 * before an empty camp does: with freePlaces 1 campEmpty is not looked at, while with 0 an empty
 * camp still gives X005TA0514.
 */
#include "Popups/Sites/Rules/CampFirstVisit.h"

SCampFirstVisit CampFirstVisit(int freePlaces, bool offersBig, bool offersSmall, bool campEmpty)
{
  if (freePlaces == 1)
  {
    // With one place left a small offer alone gives no text; it only decides between the two texts
    // when a big one is offered too.
    if (!offersBig)
      return SCampFirstVisit{nullptr, false};
    return SCampFirstVisit{offersSmall ? "X005TA0501" : "X005TA0502", false};
  }
  if (campEmpty)
    return SCampFirstVisit{"X005TA0514", true};
  if (freePlaces == 0)
    return SCampFirstVisit{"X005TA0247", false};
  return SCampFirstVisit{nullptr, false};
}
