#pragma once
// A projection stack that records what a camera sends to GL, connected for a test's lifetime.

#include <string>
#include <vector>

#include "commonSrc/math/Frustum.h"

class RecordingStack final : public ProjectionStack {
public:
    RecordingStack() { SetCurrentProjectionStack(this); }
    ~RecordingStack() override { SetCurrentProjectionStack(nullptr); }

    void LoadIdentityProjection() override { calls.emplace_back("projection"); }
    void LoadIdentityModelView() override { calls.emplace_back("model-view"); }
    void MultiplyCurrent(const Matrix& m) override {
        calls.emplace_back("multiply");
        multiplied.push_back(m);
    }

    std::vector<std::string> calls;
    std::vector<Matrix> multiplied;
};
