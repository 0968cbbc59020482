#pragma once
// The day's entry scene and the openers' walk to the crease that follows it, as the cut-scene page
// drives them in the state that starts each day of play.

/// Implemented by the walk-out and entry scenes and handed to the cut-scene page
/// (`CutScenePage::sessions`). `UpdateEntryCutscene` marks the entry finished through the page's
/// `OpeningSceneFlags::entryFinished`; `UpdateMorningSession` requests the state after the walk-in.
class SessionScenes {
public:
    virtual ~SessionScenes() = default;
    virtual void InitialiseEntryCutscene() = 0;
    virtual void UpdateEntryCutscene() = 0;
    virtual void InitialiseMorningSession() = 0;
    virtual void UpdateMorningSession() = 0;
    /// The 3D passes of the two scenes.
    virtual void RenderEntryCutscene() = 0;
    virtual void RenderMorningSession() = 0;
};
