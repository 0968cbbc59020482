#pragma once
// The ground a match is played in.

#include <cstdint>
#include <memory>

class Engine;
class Model;

/// Render calls since the stadium's texture animation last advanced; it lives for the process.
extern std::int32_t _slowDoenUvAnim;  // NOLINT(bugprone-reserved-identifier)

/// The stadium: one model drawn behind every 3D page, and a slot for a crowd model that nothing
/// fills. Every venue plays in the same ground. The match module owns one, made by its content
/// loading; the caller selects the stadium archive around `LoadStadium`.
///
/// Loading adds the model to the renderer's scene lists, so drawing the stadium draws every model
/// in those lists; the owner empties them (`Renderer::FreeResources`) when it deletes the stadium.
/// A model that fails to load stays empty and draws nothing.
class Stadium {
public:
    /// The ground's animations advance once the counter passes kUvAnimCalls, by a third of that
    /// frame's time.
    static constexpr std::int32_t kUvAnimCalls = 2;
    static constexpr std::int32_t kUvAnimSlowdown = 3;

    Stadium() = default;
    Stadium(const Stadium&) = delete;
    Stadium& operator=(const Stadium&) = delete;
    ~Stadium();

    /// Loads the ground (unless loaded), lists it with the renderer and registers the fly-over camera
    /// tracks. The venue and the flag do not change what is loaded.
    void LoadStadium(int stadiumId, Engine* engine, bool flag);
    /// Draws every model of the renderer's lists, advancing the ground's animations on every third
    /// call; nothing at all without a ground.
    void RenderStadium(Engine* engine);
    /// Deletes both models.
    void DeleteStadium();

    std::unique_ptr<Model> stadiumModel;
    std::unique_ptr<Model> crowdModel;  ///< Nothing creates it.
};
