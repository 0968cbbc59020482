/*
 * Passes the update on to the bound controller, if any.
 */
#include "game/simulation/PlayerController.h"

#include "game/simulation/Controller.h"

void PlayerController::Update() {
    if (controller != nullptr) controller->Update();
}
