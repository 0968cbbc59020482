/*
 * Builds the engine's services in a fixed order and releases them in another, with each owned
 * pointer in the base class doubling as the sign that its service exists. Init stops early when
 * the renderer fails, and Shutdown copes with that half-built state because it tests for null or
 * relies on delete accepting it. The destructor runs Shutdown too, so an explicit call beforehand
 * is harmless.
 */
#include "commonSrc/core/PCEngine.h"

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/core/LogManager.h"
#include "commonSrc/core/PCFileManager.h"
#include "commonSrc/core/PCSoundManager.h"
#include "commonSrc/core/ZPLInputManager.h"
#include "commonSrc/core/ZPLTimer.h"
#include "commonSrc/extras/StringManager.h"
#include "commonSrc/render/PCOGLESRenderer.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/render/ZPL2DImageManager.h"
#include "commonSrc/resource/ResourceManager.h"

namespace {

/// Deletes an owned service and leaves its member null.
template <typename Service>
void Release(Service*& service) {
    delete service;
    service = nullptr;
}

}  // namespace

PCEngine::~PCEngine() { PCEngine::Shutdown(); }

void PCEngine::Log(const char* text) {
    // Shutdown also logs when Init never ran or the log manager is already gone; the text is then
    // dropped.
    if (logManager != nullptr) {
        logManager->Log(text);
    }
}

int PCEngine::Init() {
    frameDeltaMs = 0;
    fileManager = new PCFileManager();
    // The log manager copies the file manager pointer in its constructor, so the file manager has
    // to exist by now.
    logManager = new LogManager(this);
    logManager->SetEngineFile(engineLogFile);
    Log(" > Initilasing Engine ...\n");
    Log(" > Testing logging feature ...\n");
    Log("\t- Init Timer...\n");
    timer = new ZPLTimer();

    Log("\t- Init Rendererer...\n");
    renderer = new PCOGLESRenderer(this);
    if (!renderer->Init()) {
        Log("> ERROR: Failed to Initialise Renderer!\n");
        // The file manager, log manager, timer and renderer stay allocated here and are left for
        // Shutdown to release.
        return 0;
    }

    Log("\t- Init Resource Manager...\n");
    resourceManager = new ResourceManager(this);
    Log("\t- Init Input Manager...\n");
    inputManager = new ZPLInputManager();
    inputManager->Init();
    Log("\t- Init Sound Manager...");
    soundManager = new PCSoundManager(this);
    Log("\t- Init Texture Manager...\n");
    textureManager = new TextureManager(this);
    Log("> Engine Initialised!\n\n");
    Log("> Initalising 2D image ...\n");
    imageManager2D = new ZPL2DImageManager(this);
    Log("> Initalising Stringmanager ...\n");
    stringManager = new StringManager(this);
    Log("> Initalising Animation Manager ...\n");
    animationManager = new AnimationManager(this);
    return 1;
}

void PCEngine::Shutdown() {
    Log("\n> Shutting down engine...\n");
    if (inputManager != nullptr) {
        Log("\t- Purging input manager...\n");
        Release(inputManager);
    }
    if (timer != nullptr) {
        Log("\t- Purging timer ...\n");
        Release(timer);
    }
    if (soundManager != nullptr) {
        Log("\t- Purging sound manager...\n");
        Release(soundManager);
    }
    if (resourceManager != nullptr) {
        Log("\t- Purging resource manager...\n");
        Release(resourceManager);
    }
    if (renderer != nullptr) {
        Log("\t- Purging renderer...\n");
        renderer->Shutdown();
        Release(renderer);
    }
    // No null test is needed for these: deleting a null pointer does nothing, which covers an Init
    // that stopped at the renderer.
    Release(imageManager2D);
    Release(stringManager);
    Release(animationManager);
    // The textures are GL objects of the host's context: release them while it is still current,
    // after everything that could hold a reference.
    Release(textureManager);
    Log("> Engine shutdown successfully!\n");
    // The log manager outlives the other services so that their messages still reach it, and it
    // goes before the file manager because it holds a pointer to that one.
    Release(logManager);
    Release(fileManager);
}
