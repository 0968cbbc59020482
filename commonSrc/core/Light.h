#pragma once
// A light record that the game never uses: lighting stays off.

#include <cstdint>

class Light {
public:
    int Initialise() { return 1; }
    void SetProperty(std::int16_t /*property*/, int /*value1*/, int* /*values*/) {}
    void Activate(std::int16_t lightId) { id = lightId; }
    void Deactivate(std::int16_t /*lightId*/) {}

    std::int16_t id = 0;  ///< The id of the last `Activate`.
};
