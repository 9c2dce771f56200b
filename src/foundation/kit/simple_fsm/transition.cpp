/*
 * Fires a transition through the switch handler it got on entry.
 */
#include "foundation/kit/simple_fsm/transition.h"

namespace SimpleFSM {

void Transition::ActivateNextState() {
    // A copy: the switch may exit this transition, which clears the stored handler mid-call.
    StateSwitchHandler handler = Context();
    if (!handler) throw NullReference("a transition that is not entered was asked to switch");
    handler(nextState);
}

}  // namespace SimpleFSM
