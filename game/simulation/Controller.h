#pragma once
// The base of every player controller.

class MatchServices;
class Puppet;

/// Drives one player (a batting controller drives the striker) for the match that owns it. The match
/// module creates its controllers when it loads a match and deletes them when it releases it; the
/// puppet and the match are borrowed.
class Controller {
public:
    explicit Controller(MatchServices* ownerIn) : owner(ownerIn) {}
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    virtual ~Controller() = default;

    /// One frame of play.
    virtual void Update() {}
    void SetPuppetPointer(Puppet* figure) { puppet = figure; }

    Puppet* puppet = nullptr;
    MatchServices* owner = nullptr;
};
