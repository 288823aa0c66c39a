#pragma once

#include "units/hero/UserUnitController.h"

#include <glm/vec2.hpp>

class UserControlls;

// Reads the stick, and passes the six buttons on to the controller.
class UserUnitController::InputModule final : public Module {
public:
    InputModule();
    ~InputModule() override;

    // Also enables it.
    void Initialize(UserUnitController& controller) override;
    void Update() override;

    // Both do nothing before Initialize.
    void Enable();
    void Disable();

    // Right and forward. Its length is 1 or 0.
    glm::vec2 MoveDirection() const { return _moveDirection; }

private:
    std::unique_ptr<UserControlls> _inputActionCollection;
    glm::vec2 _moveDirection{0};
};
