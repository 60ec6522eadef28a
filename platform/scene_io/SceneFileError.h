#pragma once
#include <stdexcept>

// A scene or template file that cannot be used: the message names the file, the
// object path, the component and the field.
class SceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
