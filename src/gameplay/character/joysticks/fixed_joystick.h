#pragma once

#include "gameplay/character/joysticks/joystick.h"

/// A stick whose background stays where the scene put it.
class FixedJoystick final : public Joystick {
public:
    using Joystick::Joystick;
};
