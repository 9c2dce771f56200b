#pragma once

#include <stdexcept>
#include <string>

namespace SimpleFSM {

/// A state or transition used out of turn (entered twice, exited while not entered).
class StateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A machine started twice or stopped while not started.
class InvalidOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// An empty context or state where one is required; the message names the parameter.
class NullArgument : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Something empty was used: an empty slot in a transition list, or a transition asked to switch
/// while it is not entered (it has no switch handler then).
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace SimpleFSM
