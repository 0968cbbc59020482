#pragma once
// One player of a side and the controller bound to him.

class Controller;
class Puppet;

/// The match module keeps one holder per player of each side; both pointers are borrowed.
struct PlayerController {
    Puppet* player = nullptr;
    Controller* controller = nullptr;

    /// Nothing calls it: forwards to the bound controller.
    void Update();
};
