#pragma once
// This platform's 2D image factory.

#include "commonSrc/render/C2DImageManager.h"

class Engine;

/// The engine's 2D image factory.
class ZPL2DImageManager : public C2DImageManager {
public:
    explicit ZPL2DImageManager(Engine* engine) : engine_(engine) {}

    C2DImage* Get2DImage() override;
    void Free2DImage(C2DImage* image) override;

private:
    Engine* engine_ = nullptr;
};
