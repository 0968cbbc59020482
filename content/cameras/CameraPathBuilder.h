#pragma once
// A camera path written as a few look-at shots: where the eye is, what it looks at and how wide,
// at given times. The builder passes smoothly through every shot (a Catmull-Rom curve through the
// eyes and through the targets, easing out of the first shot and into the last) and writes a key
// on every frame, each with its field of view, because the engine steps a path from key to key.

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "content/formats/CamWriter.h"

class CameraPathBuilder {
public:
    /// `name` is the file name without ".cam".
    explicit CameraPathBuilder(std::string name, int fps = 30);

    /// A shot at `ms` (rising, the first at 0): the eye at `eye` looking at `target` with a vertical
    /// field of view of `fovDegrees`.
    CameraPathBuilder& Shot(int ms, const glm::dvec3& eye, const glm::dvec3& target, double fovDegrees);
    /// The last shot again at `ms`: the camera holds still until then.
    CameraPathBuilder& Hold(int ms);

    /// The eye, target and field of view at `ms`, clamped to the path.
    struct View {
        glm::dvec3 eye{};
        glm::dvec3 target{};
        double fov = 35.0;
    };
    [[nodiscard]] View At(double ms) const;
    /// How long the path lasts: the last shot's time.
    [[nodiscard]] int LengthMs() const;

    /// The path with one shot on every frame. False with `error` set for shots out of order or none.
    bool Build(CamPath& path, std::string& error) const;
    /// Build, then the file's bytes.
    bool Write(std::vector<std::uint8_t>& out, std::string& error) const;
    [[nodiscard]] const std::string& name() const { return name_; }

private:
    struct Key {
        int ms = 0;
        View view;
    };
    std::string name_;
    int fps_ = 30;
    std::vector<Key> keys_;
};
