/*
 * Captures stderr around two log calls and checks the exact text, where priority 99 gives the
 * letter ? and a null tag leaves nothing before the colon.
 */
#include <gtest/gtest.h>

#include <string>

#include "commonSrc/core/AndroidLog.h"

namespace {

TEST(AndroidLog, WritesOneTaggedLinePerMessage) {
    testing::internal::CaptureStderr();
    const int written = AndroidLogPrint(kAndroidLogWarn, "Loading", "freed %d images", 3);
    AndroidLogPrint(99, nullptr, "odd");
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(output, "W/Loading: freed 3 images\n?/: odd\n");
    EXPECT_EQ(written, static_cast<int>(std::string("W/Loading: freed 3 images\n").size()));
}

}  // namespace
