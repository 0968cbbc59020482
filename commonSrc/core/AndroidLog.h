#pragma once
// The platform log: one line per message on the standard error stream, tagged with its priority
// and its source, as the phone's system log shows them.

/// Message priorities, most verbose first.
enum AndroidLogPriority : int {
    kAndroidLogVerbose = 2,
    kAndroidLogDebug = 3,
    kAndroidLogInfo = 4,
    kAndroidLogWarn = 5,
    kAndroidLogError = 6,
};

/// Writes "<P>/<tag>: <message>" and a line feed, P being the priority's letter (V, D, I, W, E, or ?
/// for another value). A null tag writes an empty one. Returns the number of bytes written, or a
/// negative number when nothing could be written.
[[gnu::format(printf, 3, 4)]] int AndroidLogPrint(int priority, const char* tag, const char* format, ...);
