#pragma once
// The computer batsman's draws: which shot for the region of the coming ball, whether lofted, and
// how well timed.

#include <array>
#include <cstdint>

class Engine;

/// Rows of the shot matrices: the region (1..12) of the 3 x 4 grid where the ball will arrive, 0
/// outside it. Draws are the engine clock's milliseconds modulo n; the engine is borrowed.
class CricketBattingAI {
public:
    static constexpr std::int32_t kRegionCount = 13;

    void Init(std::int32_t sets, Engine* engineIn, std::uint8_t difficultyIn);
    void CreateSetData(std::int32_t /*sets*/) {}
    /// Fills the computer's shot matrix.
    void SetupAIBattingAnimMatrix();
    /// Fills the human's first-priority matrix, which nothing reads but `GetAnimIDFirstPriorityOnly`.
    void SetupUserBattingAnimMatrix();
    /// The row of the coming ball; a region outside 0..12 counts as 0.
    void SetBattingMatrixRegion(std::int32_t region);
    /// A shot id from the region's row; the argument is kept, not used.
    [[nodiscard]] std::int32_t GetAnimID(std::int32_t ball);
    [[nodiscard]] std::int32_t GetAnimIDFirstPriorityOnly(std::int32_t column) const;
    [[nodiscard]] bool GetLofted(std::int32_t ball);
    /// A 16.16 timing quality, 65536 a clean hit.
    [[nodiscard]] std::int32_t GetShotTiming(std::int32_t ball);
    [[nodiscard]] std::int32_t GetTakeRunStatus(std::int32_t ball) {
        lastArgument = ball;
        return 0;
    }
    [[nodiscard]] std::int32_t GetSpecialParameters(std::int32_t ball) {
        lastArgument = ball;
        return 0;
    }

    Engine* engine = nullptr;
    bool lastLofted = false;
    std::int32_t lastAnimId = 0;
    std::int32_t takeRunStatus = 0;
    std::int32_t specialParameters = 0;
    std::int32_t lastShotTiming = 0;
    std::int32_t regionCopy = 0;
    std::uint8_t difficulty = 0;
    std::int32_t lastArgument = 0;
    std::int32_t matrixRegion = 0;
    std::array<std::array<std::int32_t, 3>, kRegionCount> aiShotMatrix{};
    std::array<std::array<std::int32_t, 8>, kRegionCount> userShotMatrix{};

private:
    [[nodiscard]] std::int32_t Draw(std::int32_t n) const;
};
