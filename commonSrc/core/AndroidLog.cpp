/*
 * Writes a log line to stderr in three parts, prefix, formatted body and line feed, and adds up
 * their lengths for the result.
 */
#include "commonSrc/core/AndroidLog.h"

#include <cstdarg>
#include <cstdio>

namespace {

char PriorityLetter(int priority) {
    switch (priority) {
        case kAndroidLogVerbose:
            return 'V';
        case kAndroidLogDebug:
            return 'D';
        case kAndroidLogInfo:
            return 'I';
        case kAndroidLogWarn:
            return 'W';
        case kAndroidLogError:
            return 'E';
        default:
            return '?';
    }
}

}  // namespace

int AndroidLogPrint(int priority, const char* tag, const char* format, ...) {
    if (format == nullptr) {
        return -1;
    }
    const int prefix = std::fprintf(stderr, "%c/%s: ", PriorityLetter(priority), tag != nullptr ? tag : "");
    if (prefix < 0) {
        return prefix;
    }
    va_list args;
    va_start(args, format);
    const int body = std::vfprintf(stderr, format, args);
    va_end(args);
    if (body < 0 || std::fputc('\n', stderr) == EOF) {
        return -1;
    }
    // The 1 counts the line feed: "hi" with tag "A" at information priority is 5 + 2 + 1 = 8
    // bytes.
    return prefix + body + 1;
}
